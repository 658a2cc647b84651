"""Builds every model and writes assets/models/NAME.glb (or under the folder given after `--`).
Run with Blender, headless:  blender -b --factory-startup -P tools/models/build_models.py [-- OUT]
Only the names given after the folder are built, if any."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import blend  # noqa: E402
import catalogue  # noqa: E402


def main(argv):
    args = argv[argv.index("--") + 1:] if "--" in argv else []
    root = os.path.abspath(args[0]) if args else os.path.join(blend.palette.TOOLS, "..", "assets")
    only = set(args[1:])
    folder = os.path.join(root, "models")
    os.makedirs(folder, exist_ok=True)
    for name, build in catalogue.models():
        if only and name not in only:
            continue
        blend.reset()
        build()
        blend.export(os.path.join(folder, name + ".glb"))
        print("wrote models/%s.glb" % name)


main(sys.argv)
