"""The quoted includes of the C++ files below a folder, for the include checks."""
import os
import re

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"([^"]+)"', re.M)


def includes(folder):
    """Each `#include "..."` of the .h and .cpp files below `folder`, in file order:
    (file path, line number, the included name)."""
    for root, _, files in os.walk(folder):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for m in INCLUDE.finditer(text):
                yield path, text.count("\n", 0, m.start()) + 1, m.group(1)
