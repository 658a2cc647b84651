#!/usr/bin/env python3
"""Checks that the desktop front end reads the scene only through the draw list: no file of
src/desktop/ includes a header of src/engine/ that declares a component (a class deriving from
Component, or Component and Object themselves). Prints each such include line; exits 1 when
there is one, 0 when none.
Usage: tools/check_desktop_seam.py [src folder]"""
import os
import re
import sys

CLASS = re.compile(r"^\s*class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+)", re.M)
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"([^"]+)"', re.M)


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
    desktop = os.path.join(src, "desktop")
    for root, _, files in os.walk(desktop):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for m in INCLUDE.finditer(text):
                target = os.path.normpath(os.path.join(src, m.group(1)))
                if target in headers:
                    line = text.count("\n", 0, m.start()) + 1
                    print(f"{os.path.relpath(path, src)}:{line}: includes {m.group(1)} "
                          f"({', '.join(sorted(headers[target]))}); read it from the draw list instead")
                    found += 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
