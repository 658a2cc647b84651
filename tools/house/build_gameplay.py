#!/usr/bin/env python3
"""Writes the gameplay scene: assets/scenes/GamePlay.json, its prefabs under
assets/scenes/prefabs/{house,props,family,levels}, the clips in assets/anim and the house's
materials. The written files are committed; run this again after changing the house."""
import sys

sys.dont_write_bytecode = True  # keep the source folder clean

import clips
import family
import gameplay
import levels
import materials
import props
import rooms
import scene


def main():
    materials.write_all()
    props.write_all()
    family.write_all()
    rooms.write_all()
    clips.write_props()
    records = levels.write_all()
    gameplay.write_scene(records)
    check_materials()
    print("wrote %d files" % len(scene.written))


def check_materials():
    """Every material a written file names must be one of ours (or the screen's)."""
    import json
    import os
    known = materials.names()
    missing = set()

    def walk(v):
        if isinstance(v, dict):
            if v.get("type") == "MeshRenderer" and "material" in v and v["material"] not in known:
                missing.add(v["material"])
            for x in v.values():
                walk(x)
        elif isinstance(v, list):
            for x in v:
                walk(x)
    for path in scene.written:
        if path.endswith(".json") and path.startswith("scenes"):
            with open(os.path.join(scene.ASSETS, path)) as f:
                walk(json.load(f))
    if missing:
        sys.exit("unknown materials: " + ", ".join(sorted(missing)))


if __name__ == "__main__":
    main()
