#!/usr/bin/env python3
"""Save soak: kills the game with SIGKILL while it saves, over and over, then checks the store.

    tools/soak/save_soak.py [--kills 1000] [--game build/homeday] [--seed 1]

Each run plays the first level headless (the game's own saves) while a driver script writes a
burst of preferences every frame and prints each frame once it has ended, so once its writes are
committed. The run is killed at a random moment; the next run starts on the same data folder,
as a player's next start would. After every kill the store must open cleanly (integrity ok,
nothing set aside), hold both keys of a frame or neither (one transaction a frame), and hold at
least the last frame printed before the kill (no completed write lost). Not part of ./test: a
thousand kills take several minutes.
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


def script(run):
    lines = ["set MenuScript.levelToLoad 0", "start GamePlay"]
    for k in range(1, FRAMES + 1):
        lines += [f'set prefs Soak "{run}:{k}"', f"set prefs Soak_Count {k}",
                  *(f"set prefs Soak_Fill{j} {run * 1000 + k}" for j in range(8)),
                  f'set prefs Soak_Check "{run}:{k}"', "frames 1", "print Time.frameCount"]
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


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--kills", type=int, default=1000)
    ap.add_argument("--game", default=os.path.join(ROOT, "build", "homeday"))
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--max-delay", type=float, default=1.0, help="longest a run plays before its kill, in seconds")
    a = ap.parse_args()
    rng = random.Random(a.seed)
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
