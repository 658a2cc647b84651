#!/usr/bin/env python3
"""Checks that the house's modelled things find their patterns in the engine's model atlas, no
Blender needed: the regions tools/models/atlas.py puts UVs in are the ones the engine's
generator paints (texture_generator.cpp), and every face of a committed model (assets/models)
samples the region of its own material's pattern, clear of the region's edge. A part that lost
its UVs, or a region moved on one side only, would show another material's grain.
Exits 1 naming the model and the material."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atlas  # noqa: E402
from gltf_read import Glb  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MODELS = os.path.join(ROOT, "assets", "models")
GENERATOR = os.path.join(ROOT, "src", "engine", "render", "texture_generator.cpp")


def check_layout():
    engine = atlas.engine_layout(open(GENERATOR).read())
    ours = [box + (repeats, name) for name, (box, repeats) in atlas.REGIONS.items()]
    if sorted(engine, key=str) != sorted(ours, key=str):
        return ["the atlas regions differ: texture_generator.cpp has %s, atlas.py %s" % (engine, ours)]
    return []


def atlas_models():
    """The models a scene draws in the atlas material: the furniture and the things, not the
    figures, the first-person arm or the kept parts drawn in a material of their own."""
    import figures
    import furniture
    import things
    names = set(things.MODELS) | set(furniture.models(set(things.MODELS) | furniture.KEPT))
    return names - furniture.WHITE - set(figures.NAMES)


def check_model(name):
    g = Glb(os.path.join(MODELS, name + ".glb"))
    bad = []
    for mesh in g.json["meshes"]:
        for p in mesh["primitives"]:
            material = g.json["materials"][p["material"]]["name"]
            if "TEXCOORD_0" not in p["attributes"]:
                bad.append("%s: the %s part has no UVs" % (name, material))
                continue
            (x0, y0, x1, y1), _ = atlas.REGIONS[atlas.pattern(material)[0]]
            slack = atlas.INSET * 0.5
            for u, v in g.accessor(p["attributes"]["TEXCOORD_0"]):  # glTF counts v from the top, as the atlas
                if not (x0 + slack <= u <= x1 - slack and y0 + slack <= v <= y1 - slack):
                    bad.append("%s: the %s part samples (%.3f, %.3f), outside its region %s"
                               % (name, material, u, v, (x0, y0, x1, y1)))
                    break
    return bad


def main():
    bad = check_layout()
    names = sorted(atlas_models())
    for name in names:
        bad += check_model(name)
    for b in bad:
        print(b)
    if not bad:
        print("%d models sample their materials' regions of the atlas" % len(names))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
