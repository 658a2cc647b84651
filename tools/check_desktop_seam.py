#!/usr/bin/env python3
"""Checks that the desktop front end reads the scene only through the draw list: no file of
src/desktop/ includes a header of src/engine/ that declares a component (a class deriving from
Component, or Component and Object themselves). Prints each such include line; exits 1 when
there is one, 0 when none.
Usage: tools/check_desktop_seam.py [src folder]"""
import os
import re
import sys

from source_includes import includes

CLASS = re.compile(r"^\s*class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+)", re.M)


def component_headers(engine):
    """{path relative to src/: [component classes it declares]} over the engine's headers."""
    bases, declared_in = {}, {}
    for root, _, files in os.walk(engine):
        for name in files:
            if not name.endswith(".h"):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8") as f:
                for cls, base in CLASS.findall(f.read()):
                    bases[cls] = base
                    declared_in[cls] = path

    def is_component(cls, seen=()):
        if cls in ("Component", "Object"):
            return True
        return cls in bases and cls not in seen and is_component(bases[cls], seen + (cls,))

    out = {}
    for cls, path in declared_in.items():
        if is_component(cls):
            out.setdefault(os.path.normpath(path), []).append(cls)
    for own in ("component.h", "object.h"):
        out.setdefault(os.path.normpath(os.path.join(engine, own)), []).append(own[:-2])
    return out


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    src = os.path.normpath(src)
    headers = component_headers(os.path.join(src, "engine"))
    found = 0
    for path, line, name in includes(os.path.join(src, "desktop")):
        target = os.path.normpath(os.path.join(src, name))
        if target in headers:
            print(f"{os.path.relpath(path, src)}:{line}: includes {name} "
                  f"({', '.join(sorted(headers[target]))}); read it from the draw list instead")
            found += 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
