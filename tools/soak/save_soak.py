#!/usr/bin/env python3
"""Save soak: kills the game with SIGKILL while it saves, over and over, then checks the store.

    tools/soak/save_soak.py [--kills 1000] [--game build/homeday] [--seed 1] [--two-copies]

Each run plays the first level headless (the game's own saves) while a driver script writes a
burst of preferences every frame and prints each frame once it has ended, so once its writes are
committed. The run is killed at a random moment; the next run starts on the same data folder,
as a player's next start would. After every kill the store must open cleanly (integrity ok,
nothing set aside), hold both keys of a frame or neither (one transaction a frame), and hold at
least the last frame printed before the kill (no completed write lost). Not part of ./test: a
thousand kills take several minutes.

With --two-copies each round starts two players on the same data folder, the second a random
moment after the first, and kills them at random moments in a random order (the one without the
lock often outlives the one with it). The copy that holds the folder (the one that does not log
that the store is in use by another copy) is the only writer: the store must hold its frames,
whole, up to the last one it printed, and nothing of the other copy (no stale write).
"""
import argparse
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FRAMES = 5000


def script(run, copy=None):
    """`copy` (0 or 1) tags the values of one of two copies: "run:copy:frame"."""
    tag = f"{run}" if copy is None else f"{run}:{copy}"
    lines = ["set MenuScript.levelToLoad 0", "start GamePlay"]
    for k in range(1, FRAMES + 1):
        lines += [f'set prefs Soak "{tag}:{k}"', f"set prefs Soak_Count {k}",
                  *(f"set prefs Soak_Fill{j} {run * 1000 + k}" for j in range(8)),
                  f'set prefs Soak_Check "{tag}:{k}"', "frames 1", "print Time.frameCount"]
    return "\n".join(lines) + "\n"


def check(data, run, printed):
    """Problems with the store after run `run` was killed having printed `printed` frames."""
    problems = []
    aside = [f for f in os.listdir(data) if ".damaged-" in f]
    if aside:
        problems.append(f"set aside: {aside}")
    db = sqlite3.connect(f"file:{os.path.join(data, 'prefs.db')}?mode=ro", uri=True)
    try:
        verdict = db.execute("PRAGMA integrity_check").fetchone()[0]
        if verdict != "ok":
            problems.append(f"integrity: {verdict}")
        rows = dict(db.execute("SELECT key, value FROM prefs WHERE key IN ('Soak', 'Soak_Check')").fetchall())
    finally:
        db.close()
    soak, check_ = rows.get("Soak"), rows.get("Soak_Check")
    if soak != check_:
        problems.append(f"half a frame: Soak={soak} Soak_Check={check_}")
    if printed:
        stored_run, stored_k = (int(x) for x in soak.split(":")) if soak else (-1, 0)
        if stored_run != run or stored_k < printed:
            problems.append(f"lost writes: frame {printed} of run {run} was complete, the store holds {soak}")
    return problems


def store_rows(data):
    db = sqlite3.connect(f"file:{os.path.join(data, 'prefs.db')}?mode=ro", uri=True)
    try:
        verdict = db.execute("PRAGMA integrity_check").fetchone()[0]
        rows = dict(db.execute("SELECT key, value FROM prefs WHERE key IN ('Soak', 'Soak_Check')").fetchall())
    finally:
        db.close()
    return verdict, rows


def check_two(data, run, printed, readers):
    """Problems after round `run`: printed[c] frames each, readers: the copies that logged the store in use."""
    problems = []
    aside = [f for f in os.listdir(data) if ".damaged-" in f]
    if aside:
        problems.append(f"set aside: {aside}")
    started = [c for c in (0, 1) if printed[c]]
    holders = [c for c in started if c not in readers]
    if len(holders) > 1:
        problems.append("two writers: neither copy was told the store is in use")
    if not os.path.exists(os.path.join(data, "prefs.db")):
        return problems
    verdict, rows = store_rows(data)
    if verdict != "ok":
        problems.append(f"integrity: {verdict}")
    soak, check_ = rows.get("Soak"), rows.get("Soak_Check")
    if soak != check_:
        problems.append(f"half a frame: Soak={soak} Soak_Check={check_}")
    parts = soak.split(":") if soak else []
    stored_run, stored_copy, stored_k = (int(x) for x in parts) if len(parts) == 3 else (-1, -1, 0)
    for c in readers:
        if stored_run == run and stored_copy == c:
            problems.append(f"stale write: the store holds {soak}, from the copy without the lock")
    if len(holders) == 1:
        h = holders[0]
        if stored_run != run or stored_copy != h or stored_k < printed[h]:
            problems.append(f"lost writes: frame {printed[h]} of the lock holder (copy {h}) was complete, "
                            f"the store holds {soak}")
    return problems


def two_copies(a, rng):
    """Two players on one folder, killed at random moments; returns the process's exit code."""
    damaged = lost = stale = completed = both = 0
    started = time.time()
    with tempfile.TemporaryDirectory(prefix="homeday-soak-") as tmp:
        data = os.path.join(tmp, "data")
        os.mkdir(data, 0o700)
        env = dict(os.environ, XDG_STATE_HOME=os.path.join(tmp, "state"))
        for run in range(a.kills):
            procs = []
            for c in (0, 1):
                path = os.path.join(tmp, f"soak{c}.hds")
                with open(path, "w") as f:
                    f.write(script(run, c))
                if c == 1:
                    time.sleep(rng.uniform(0, 0.3))
                procs.append(subprocess.Popen([a.game, "--headless", "--script", path, "--data-dir", data],
                                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env))
            # Kill times of each, in a random order: the second copy often outlives the first.
            deadlines = sorted((rng.uniform(0.05, a.max_delay), c) for c in (0, 1))
            begun = time.time()
            for at, c in deadlines:
                time.sleep(max(0.0, at - (time.time() - begun)))
                procs[c].send_signal(signal.SIGKILL)
            printed, readers = [0, 0], []
            for c, p in enumerate(procs):
                out, err = p.communicate()
                printed[c] = sum(1 for line in out.decode(errors="replace").splitlines() if "frameCount" in line)
                if "in use by another running copy" in err.decode(errors="replace"):
                    readers.append(c)
            completed += sum(printed)
            both += len(readers) == 1
            problems = check_two(data, run, printed, readers)
            if problems:
                print(f"round {run + 1}: " + "; ".join(problems), flush=True)
                damaged += any(p.startswith(("set aside", "integrity", "half", "two writers")) for p in problems)
                lost += any(p.startswith("lost") for p in problems)
                stale += any(p.startswith("stale") for p in problems)
            if (run + 1) % 50 == 0:
                print(f"{run + 1} rounds, {both} with both copies up, {damaged} damaged stores or two writers, "
                      f"{lost} with lost writes, {stale} with stale writes, {time.time() - started:.0f} s", flush=True)
    print(f"result: {a.kills} rounds of two copies ({both} with both up at once, so one of them read only), "
          f"{damaged} damaged stores or two writers, {lost} rounds with lost completed writes of the lock holder, "
          f"{stale} rounds with a write of the copy without the lock ({completed} completed frames printed), "
          f"{time.time() - started:.0f} s")
    return 1 if damaged or lost or stale else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--kills", type=int, default=1000)
    ap.add_argument("--game", default=os.path.join(ROOT, "build", "homeday"))
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--max-delay", type=float, default=1.0, help="longest a run plays before its kill, in seconds")
    ap.add_argument("--two-copies", action="store_true", help="two players on one data folder each round")
    a = ap.parse_args()
    rng = random.Random(a.seed)
    if a.two_copies:
        return two_copies(a, rng)
    damaged = lost = completed = 0
    started = time.time()
    with tempfile.TemporaryDirectory(prefix="homeday-soak-") as tmp:
        data = os.path.join(tmp, "data")
        os.mkdir(data, 0o700)
        env = dict(os.environ, XDG_STATE_HOME=os.path.join(tmp, "state"))
        for run in range(a.kills):
            path = os.path.join(tmp, "soak.hds")
            with open(path, "w") as f:
                f.write(script(run))
            p = subprocess.Popen([a.game, "--headless", "--script", path, "--data-dir", data],
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
            time.sleep(rng.uniform(0.05, a.max_delay))
            p.send_signal(signal.SIGKILL)
            out, _ = p.communicate()
            printed = sum(1 for line in out.decode(errors="replace").splitlines() if "frameCount" in line)
            completed += printed
            problems = check(data, run, printed)
            if problems:
                print(f"kill {run + 1}: " + "; ".join(problems), flush=True)
                damaged += any(p.startswith(("set aside", "integrity", "half")) for p in problems)
                lost += any(p.startswith("lost") for p in problems)
            if (run + 1) % 100 == 0:
                print(f"{run + 1} kills, {damaged} damaged stores, {lost} runs with lost writes, "
                      f"{completed} completed frames checked, {time.time() - started:.0f} s", flush=True)
    print(f"result: {a.kills} kills, {damaged} damaged stores, {lost} runs with lost completed writes "
          f"({completed} completed frames checked)")
    return 1 if damaged or lost else 0


if __name__ == "__main__":
    sys.exit(main())
