"""Checks that every label of the screen fits its box, with the advance widths of the font the
game draws with (DejaVu Sans, read straight from its cmap and hmtx tables). Lines are broken at
spaces as the game breaks them; a label that needs more width or lines than its box has is
reported with its path."""
import os
import struct

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
LINE = 1.164  # DejaVu Sans's line skip, in em


class Font:
    def __init__(self, path):
        data = open(path, "rb").read()
        n = struct.unpack(">H", data[4:6])[0]
        tables = {}
        for i in range(n):
            tag, _, off, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
            tables[tag.decode()] = (off, length)
        head = tables["head"][0]
        self.upem = struct.unpack(">H", data[head + 18:head + 20])[0]
        hhea = tables["hhea"][0]
        n_metrics = struct.unpack(">H", data[hhea + 34:hhea + 36])[0]
        hmtx = tables["hmtx"][0]
        self.adv = [struct.unpack(">H", data[hmtx + 4 * i:hmtx + 4 * i + 2])[0] for i in range(n_metrics)]
        self.cmap = self._cmap(data, tables["cmap"][0])

    @staticmethod
    def _cmap(data, base):
        count = struct.unpack(">H", data[base + 2:base + 4])[0]
        for i in range(count):
            pid, eid, off = struct.unpack(">HHI", data[base + 4 + 8 * i:base + 12 + 8 * i])
            sub = base + off
            if struct.unpack(">H", data[sub:sub + 2])[0] == 4 and pid in (0, 3):
                segs = struct.unpack(">H", data[sub + 6:sub + 8])[0] // 2
                arr = lambda k: struct.unpack(">%dH" % segs, data[sub + 14 + k * 2 * segs + (2 if k else 0):
                                                                  sub + 14 + (k + 1) * 2 * segs + (2 if k else 0)])
                ends, starts, deltas, ranges = arr(0), arr(1), arr(2), arr(3)
                ro = sub + 16 + 6 * segs
                m = {}
                for s in range(segs):
                    for c in range(starts[s], ends[s] + 1):
                        if c == 0xFFFF:
                            continue
                        if ranges[s] == 0:
                            g = (c + deltas[s]) & 0xFFFF
                        else:
                            at = ro + 2 * s + ranges[s] + 2 * (c - starts[s])
                            g = struct.unpack(">H", data[at:at + 2])[0]
                            g = (g + deltas[s]) & 0xFFFF if g else 0
                        m[c] = g
                return m
        return {}

    def has(self, ch):
        return self.cmap.get(ord(ch), 0) != 0

    def width(self, s, px):
        total = 0
        for ch in s:
            g = self.cmap.get(ord(ch), 0)
            total += self.adv[min(g, len(self.adv) - 1)]
        return total * px / self.upem


def lines_needed(font, s, px, width):
    n = 0
    for para in s.split("\n"):
        n += 1
        line = ""
        for word in para.split(" "):
            trial = (line + " " + word) if line else word
            if line and font.width(trial, px) > width:
                n += 1
                line = word
            else:
                line = trial
    return n


def check(root):
    """Problems with the labels under `root` (a scene object), as readable lines."""
    if not os.path.exists(FONT):
        return []
    font = Font(FONT)
    out = []

    def walk(o, path):
        here = path + "/" + o["name"]
        size = o.get("rect", {}).get("sizeDelta")
        for c in o.get("components", []):
            if c.get("type") != "Text" or not c.get("text") or not size or size[0] <= 0:
                continue
            s, px = c["text"], c.get("fontSize", 36)
            missing = [ch for ch in s if not ch.isspace() and not font.has(ch)]
            if missing:
                out.append("%s: the font has no %s" % (here, "".join(missing)))
            if c.get("wrap", True):
                n = lines_needed(font, s, px, size[0])
                if n * px * LINE > size[1] + px * 0.2:
                    out.append("%s: %d lines of %d px do not fit %d px" % (here, n, px, size[1]))
            else:
                w = max(font.width(line, px) for line in s.split("\n"))
                if w > size[0]:
                    out.append("%s: %.0f px wide in a %d px box" % (here, w, size[0]))
        for ch in o.get("children", []):
            walk(ch, here)

    walk(root, "")
    return out
