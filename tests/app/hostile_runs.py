#!/usr/bin/env python3
"""The real game started in hostile surroundings: a second copy on the same data folder, a
file-size limit, a temporary folder that is not there or not a folder, a FIFO given as the
script. Each case says how the run must end and what it must say.

    hostile_runs.py HOMEDAY
"""
import os
import resource
import sqlite3
import subprocess
import sys
import tempfile

GAME = sys.argv[1]
LIMIT = 60  # seconds: a guard against a run that hangs, not a measure of speed


def run(args, env=None, preexec=None, script=None, tmp=None):
    if script is not None:
        path = os.path.join(tmp, "case.hds")
        with open(path, "w") as f:
            f.write(script)
        args = ["--headless", "--script", path] + args
    p = subprocess.run([GAME] + args, env=env, preexec_fn=preexec, capture_output=True, text=True, timeout=LIMIT)
    return p.returncode, p.stdout + p.stderr


def coins(data):
    db = sqlite3.connect(f"file:{os.path.join(data, 'prefs.db')}?mode=ro", uri=True)
    try:
        row = db.execute("SELECT value FROM prefs WHERE key = 'Coins'").fetchone()
    finally:
        db.close()
    return row[0] if row else None


def second_copy(tmp, env):
    """The first copy holds the folder: the second reads it, shows the notice, writes nothing."""
    data = os.path.join(tmp, "data")
    first_script = os.path.join(tmp, "first.hds")
    with open(first_script, "w") as f:
        f.write("start Menu\nwait 0.1\nexpect /Menu_Canvas/Main_Panel/Save_Notice.active == false\n"
                "set prefs Coins 500\nwait 0.1\nprint Time.frameCount\n" + "wait 3600\n" * 1000)  # killed long before
    first = subprocess.Popen([GAME, "--headless", "--script", first_script, "--data-dir", data],
                             env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    try:
        line = first.stdout.readline()
        if "frameCount" not in line:
            return [f"the first copy did not start: {line!r}"]
        rc, out = run(["--data-dir", data], env=env, tmp=tmp, script=(
            "start Menu\nwait 0.1\n"
            'expect log "is in use by another running copy of the game"\n'
            "expect /Menu_Canvas/Main_Panel/Save_Notice.active == true\n"
            "expect prefs Coins == 500\n"
            "set prefs Coins 600\nwait 0.5\n"))
        problems = [] if rc == 0 else [f"the second copy exited {rc}: {out}"]
        if coins(data) != 500:
            problems.append(f"the second copy wrote: Coins is {coins(data)}")
        return problems
    finally:
        first.kill()
        first.wait()


def file_size_limit(tmp, env):
    """Writes past `ulimit -f` fail as on a full disk; the game plays on and says why."""
    lines = ["start Menu"] + [f'set prefs Big{i} "{"x" * 2000}"\nwait 0.02' for i in range(200)]
    limit = lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (256 * 1024, 256 * 1024))
    rc, out = run([], env=env, preexec=limit, tmp=tmp, script="\n".join(lines) + "\n")
    problems = [] if rc == 0 else [f"exited {rc} (153 is SIGXFSZ): {out[-500:]}"]
    if "file-size limit (ulimit -f)" not in out:
        problems.append(f"the limit is not named: {out[-500:]}")
    return problems


def temp_folder(kind):
    def case(tmp, env):
        tmpdir = os.path.join(tmp, "no-such-folder")
        if kind == "a file":
            tmpdir = os.path.join(tmp, "a-file")
            open(tmpdir, "w").close()
        rc, out = run([], env=dict(env, TMPDIR=tmpdir), tmp=tmp, script="start Menu\n")
        problems = [] if rc == 2 else [f"exited {rc}, not 2: {out}"]
        if f"TMPDIR={tmpdir}" not in out:
            problems.append(f"no clear error: {out}")
        return problems
    return case


def fifo_script(tmp, env):
    fifo = os.path.join(tmp, "script.fifo")
    os.mkfifo(fifo)
    rc, out = run(["--headless", "--script", fifo], env=env)
    problems = [] if rc == 2 else [f"exited {rc}, not 2: {out}"]
    if "a FIFO" not in out:
        problems.append(f"no clear error: {out}")
    return problems


CASES = [
    ("a second copy on the same data folder", second_copy),
    ("a file-size limit", file_size_limit),
    ("TMPDIR names no folder", temp_folder("missing")),
    ("TMPDIR names a file", temp_folder("a file")),
    ("--script given a FIFO", fifo_script),
]


def main():
    failed = 0
    for what, case in CASES:
        with tempfile.TemporaryDirectory(prefix="homeday-hostile-") as tmp:
            env = dict(os.environ, XDG_STATE_HOME=os.path.join(tmp, "state"), XDG_CACHE_HOME=os.path.join(tmp, "cache"))
            try:
                problems = case(tmp, env)
            except subprocess.TimeoutExpired:
                problems = [f"still running after {LIMIT} s"]
            print(("FAIL " if problems else "ok   ") + what)
            for p in problems:
                print("     " + p)
            failed += bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
