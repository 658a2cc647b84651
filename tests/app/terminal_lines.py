#!/usr/bin/env python3
"""The terminal shows the game's warnings and errors; its diagnostic lines (such as the advert
manager's "shooooow banner") go only to the log file, unless --verbose asks for every line.

    terminal_lines.py HOMEDAY
"""
import os
import subprocess
import sys
import tempfile

GAME = sys.argv[1]
LIMIT = 60  # seconds: a guard against a run that hangs, not a measure of speed
SCRIPT = """start Splash
until SplashScr.Skipe_Btn.active == true
tap /Splash_UI/Skip_Btn
until scene Menu within 11
frames 2
expect log "shooooow banner"
set Ads_Manager.videoCondition 6
call Ads_Manager.Get_Reward
"""
DIAGNOSTIC = "shooooow banner"
WARNING = "reward 6 not paid"  # the level's reward, with no level to pay it

problems = []
with tempfile.TemporaryDirectory() as tmp:
    script = os.path.join(tmp, "lines.hds")
    with open(script, "w") as f:
        f.write(SCRIPT)
    for verbose in (False, True):
        state = os.path.join(tmp, "state-%d" % verbose)
        env = dict(os.environ, XDG_STATE_HOME=state)
        args = [GAME, "--headless", "--script", script] + (["--verbose"] if verbose else [])
        p = subprocess.run(args, env=env, capture_output=True, text=True, timeout=LIMIT)
        name = "with --verbose" if verbose else "by default"
        if p.returncode != 0:
            problems.append(f"{name}: exit {p.returncode}\n{p.stdout}{p.stderr}")
            continue
        with open(os.path.join(state, "homeday", "homeday.log")) as f:
            log = f.read()
        for text in (DIAGNOSTIC, WARNING):
            if text not in log:
                problems.append(f"{name}: the log file lacks {text!r}")
        if WARNING not in p.stderr:
            problems.append(f"{name}: the terminal lacks the warning {WARNING!r}")
        if (DIAGNOSTIC in p.stderr) != verbose:
            problems.append(f"{name}: the terminal {'lacks' if verbose else 'shows'} {DIAGNOSTIC!r}")

for p in problems:
    print(p)
sys.exit(1 if problems else 0)
