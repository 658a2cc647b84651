#!/usr/bin/env python3
"""Checks that the committed models (assets/models/*.glb) are what tools/models writes today:
builds them all with Blender into a temporary folder and compares them file by file. Blender's
export is deterministic, so a file that differs was edited by hand or its script changed without
a rebuild. Exits 77 (skipped) where Blender, or the numpy its glTF exporter needs, is missing.
Rebuild with:  blender -b --factory-startup -P tools/models/build_models.py"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SKIP = 77


def blender_env():
    """The environment without this interpreter's own folders on PATH: Blender's embedded Python
    takes its home from the first python3 it finds there, and a private one (a pyenv, a venv) has
    none of the system's packages (numpy, which the glTF exporter needs)."""
    own = {os.path.realpath(p) for p in (sys.prefix, sys.base_prefix) if os.path.realpath(p) != "/usr"}
    keep = [d for d in os.environ.get("PATH", "").split(os.pathsep)
            if not any(os.path.realpath(d).startswith(o + os.sep) for o in own) and "pyenv" not in d]
    env = dict(os.environ, PATH=os.pathsep.join(keep))
    return env


def main():
    blender = shutil.which("blender")
    if not blender:
        print("blender is not installed: the models are not rebuilt here (apt-get install blender python3-numpy)")
        return SKIP
    committed = os.path.join(ROOT, "assets", "models")
    with tempfile.TemporaryDirectory(prefix="homeday-models-") as tmp:
        run = subprocess.run([blender, "-b", "--factory-startup", "-P",
                              os.path.join(ROOT, "tools", "models", "build_models.py"), "--", tmp],
                             capture_output=True, text=True, env=blender_env())
        if "No module named 'numpy'" in run.stdout + run.stderr:
            print("Blender's glTF exporter needs numpy (apt-get install python3-numpy): not rebuilt here")
            return SKIP
        fresh = os.path.join(tmp, "models")
        if run.returncode != 0 or not os.path.isdir(fresh) or "Traceback" in run.stdout + run.stderr:
            print("building the models failed:\n%s%s" % (run.stdout[-4000:], run.stderr[-4000:]))
            return 1
        bad = []
        for name in sorted(set(os.listdir(fresh)) | set(os.listdir(committed))):
            new, old = os.path.join(fresh, name), os.path.join(committed, name)
            if not os.path.exists(old):
                bad.append(name + " (not committed)")
            elif not os.path.exists(new):
                bad.append(name + " (no longer built)")
            elif not filecmp.cmp(old, new, shallow=False):
                bad.append(name)
    if bad:
        print("committed models differ from what tools/models builds now; rebuild them and commit the result:")
        for name in bad:
            print("  assets/models/" + name)
        return 1
    print("committed models match tools/models")
    return 0


if __name__ == "__main__":
    sys.exit(main())
