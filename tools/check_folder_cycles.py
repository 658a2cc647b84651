#!/usr/bin/env python3
"""Checks that the folders under src/ do not include each other in circles: reads every
`#include "folder/..."` of src/<folder>/, and prints each group of folders that reach each other,
with one include line per arrow of the group. Exits 1 when there is a group, 0 when none.
Usage: tools/check_folder_cycles.py [src folder]"""
import os
import sys

from source_includes import includes


def target_folder(src, here, include):
    """The src/ folder an include names: as the compiler finds it, beside the including file
    first (engine/engine.cpp's "audio/audio_system.h" is engine/audio/), then from src/."""
    beside = os.path.join(here, include)
    path = beside if os.path.exists(beside) else os.path.join(src, include)
    rel = os.path.relpath(os.path.normpath(path), src)
    return None if rel.startswith("..") or os.sep not in rel else rel.split(os.sep)[0]


def arrows(src):
    """{(from, to): first 'file:line' that makes the arrow} over the folders of src."""
    folders = {f for f in os.listdir(src) if os.path.isdir(os.path.join(src, f))}
    out = {}
    for folder in sorted(folders):
        for path, line, name in includes(os.path.join(src, folder)):
            to = target_folder(src, os.path.dirname(path), name)
            if to in folders and to != folder and (folder, to) not in out:
                out[(folder, to)] = f"{os.path.relpath(path, src)}:{line}"
    return out


def circles(edges):
    """The strongly connected groups of more than one folder (Tarjan), each sorted."""
    graph = {}
    for a, b in edges:
        graph.setdefault(a, []).append(b)
        graph.setdefault(b, [])
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in graph[v]:
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return sorted(groups)


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    src = argv[1] if len(argv) > 1 else os.path.join(root, "src")
    edges = arrows(src)
    groups = circles(edges)
    for group in groups:
        print("folders in a circle: " + ", ".join(group))
        for (a, b), where in sorted(edges.items()):
            if a in group and b in group:
                print(f"  {a} -> {b}  ({where})")
    return 1 if groups else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
