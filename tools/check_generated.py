#!/usr/bin/env python3
"""Checks that a generator's committed output is what it writes today: copies tools/ and assets/
into a temporary folder, runs the generator there and compares every file of the copy's assets
with the committed ones. Exits 1 naming each file that differs or is new, 0 when none does.
Usage: tools/check_generated.py tools/menu/build_menu.py [more generators]"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def differing(committed, fresh):
    """Files that differ between the committed assets and the fresh ones, relative paths."""
    out = []
    for folder, _, files in os.walk(fresh):
        for name in files:
            rel = os.path.relpath(os.path.join(folder, name), fresh)
            old = os.path.join(committed, rel)
            if not os.path.exists(old):
                out.append(rel + " (not committed)")
            elif not filecmp.cmp(old, os.path.join(fresh, rel), shallow=False):
                out.append(rel)
    for folder, _, files in os.walk(committed):
        for name in files:
            rel = os.path.relpath(os.path.join(folder, name), committed)
            if not os.path.exists(os.path.join(fresh, rel)):
                out.append(rel + " (no longer written)")
    return sorted(out)


def main(generators):
    if not generators:
        print(__doc__)
        return 2
    with tempfile.TemporaryDirectory(prefix="homeday-generated-") as tmp:
        for part in ("tools", "assets"):
            shutil.copytree(os.path.join(ROOT, part), os.path.join(tmp, part),
                            ignore=shutil.ignore_patterns("__pycache__"))
        for gen in generators:
            run = subprocess.run([sys.executable, os.path.join(tmp, gen)], capture_output=True, text=True)
            if run.returncode != 0:
                print("%s failed:\n%s%s" % (gen, run.stdout, run.stderr))
                return 1
        changed = differing(os.path.join(ROOT, "assets"), os.path.join(tmp, "assets"))
    if changed:
        print("committed output differs from what %s writes now; run it and commit the result:" % " ".join(generators))
        for rel in changed:
            print("  assets/" + rel)
        return 1
    print("committed output matches %s" % " ".join(generators))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
