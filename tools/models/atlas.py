"""Where a static model's parts find their wood grain, weave and tiles: the engine draws a model
with one texture, so the house's patterns sit side by side in one picture it makes itself
("model_atlas", src/engine/render/texture_generator.cpp, the same layout as REGIONS here) and each
face's UVs fall in the region of its material's pattern, spread over the part as the scene's box
spread the pattern over each face. A material without a pattern samples the white region.
Nothing here needs Blender."""
import re

import palette

MATERIAL = "model_atlas"  # the scene material that carries the picture (white, so the vertex colours show)

# pattern -> (x0, y0, x1, y1) as fractions of the picture, top row first, and how many times the
# pattern repeats across the region
REGIONS = {
    "wood": ((0.0, 0.0, 0.5, 0.5), 1),
    "fabric": ((0.5, 0.0, 1.0, 0.5), 2),
    "checker": ((0.0, 0.5, 0.5, 0.75), 4),
    "grass": ((0.0, 0.75, 0.5, 1.0), 1),  # leaves
    "tiles": ((0.5, 0.5, 1.0, 0.75), 2),
    None: ((0.5, 0.75, 1.0, 1.0), 1),
}
SIZE = 512  # pixels a side, as the engine makes it
INSET = 3.0 / SIZE  # kept off a region's edge, so filtering does not take the next one's colour


def pattern(material):
    """(pattern, (scale u, scale v)) of an engine material, the pattern None where it has none in
    the atlas."""
    entry = palette.HOUSE.get(material)
    if not entry or isinstance(entry, str) or len(entry) < 2 or entry[1] not in REGIONS:
        return None, (1, 1)
    return entry[1], tuple(entry[2] or (1, 1))


def uv(material, a, b):
    """Blender UV of the point (a, b), each 0..1 across the part's face, for a part in `material`."""
    name, scale = pattern(material)
    (x0, y0, x1, y1), repeats = REGIONS[name]
    if name is None:
        a = b = 0.5
    # the material's own scale: the share of the region's repeats a face spans
    fa, fb = min(1.0, scale[0] / repeats), min(1.0, scale[1] / repeats)
    x = x0 + INSET + a * fa * (x1 - x0 - 2 * INSET)
    y = y0 + INSET + b * fb * (y1 - y0 - 2 * INSET)
    return (x, 1.0 - y)  # Blender counts v from the bottom of the picture


def face_uvs(corners, material, raw=False):
    """UVs for one polygon from its corners' places in their part's box, each (offset from the
    box's low corner, the box's extent): projected along the axis the face looks down, the part's
    longer other side along u, so grain runs the length of a board. `raw`: 0..1 across the face."""
    pts = [c[0] for c in corners]
    ext = corners[0][1]
    n = [0.0, 0.0, 0.0]
    for i, p in enumerate(pts):  # Newell's normal, in the part's own axes
        q = pts[(i + 1) % len(pts)]
        n[0] += (p[1] - q[1]) * (p[2] + q[2])
        n[1] += (p[2] - q[2]) * (p[0] + q[0])
        n[2] += (p[0] - q[0]) * (p[1] + q[1])
    axis = max(range(3), key=lambda k: abs(n[k]))
    ua, va = [k for k in range(3) if k != axis]
    if ext[va] > ext[ua]:
        ua, va = va, ua
    spread = [(p[ua] / max(ext[ua], 1e-6), p[va] / max(ext[va], 1e-6)) for p in pts]
    if raw:  # 0..1 across the face, for a part drawn in a textured material of its own
        return spread
    return [uv(material, a, b) for a, b in spread]


def engine_layout(source):
    """The regions as texture_generator.cpp lays them out: [(x0, y0, x1, y1, repeats, pattern)]."""
    body = source[source.index("kAtlas[] = {"):]
    body = body[:body.index("};")]
    rows = re.findall(r"\{([\d.]+)f, ([\d.]+)f, ([\d.]+)f, ([\d.]+)f, (\d+), TexturePattern::(\w+), (true|false)\}",
                      body)
    return [(float(a), float(b), float(c), float(d), int(r), None if plain == "true" else p.lower())
            for a, b, c, d, r, p, plain in rows]
