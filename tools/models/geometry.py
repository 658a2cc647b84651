"""Meshes built in plain Python, in the game's own axes (+X right, +Y up, +Z forward, metres),
so a model's parts can sit exactly where the house generator puts its shapes. `blend.py` turns
them into Blender objects; nothing here needs Blender."""
import math


class Mesh:
    """Vertices, faces (tuples of vertex indices, wound outwards as seen from outside in the
    game's left-handed axes: clockwise), optional per-vertex UVs and joint weights."""

    def __init__(self, verts=None, faces=None, uvs=None, weights=None, normals=None):
        self.local = None  # per vertex, (offset from its part's box corner, the box's extent), for atlas UVs
        self.verts = verts or []
        self.faces = faces or []
        self.uvs = uvs
        self.weights = weights
        self.normals = normals  # per vertex, where the shape knows them exactly; else smooth

    def add(self, other):
        base = len(self.verts)
        if other.uvs is not None or self.uvs is not None:
            self.uvs = (self.uvs or [(0, 0)] * base) + (other.uvs or [(0, 0)] * len(other.verts))
        if other.normals is not None or self.normals is not None:
            self.normals = (self.normals or [None] * base) + (other.normals or [None] * len(other.verts))
        if other.local is not None or self.local is not None:
            self.local = (self.local or [None] * base) + (other.local or [None] * len(other.verts))
        if other.weights is not None or self.weights is not None:
            self.weights = (self.weights or [{}] * base) + (other.weights or [{}] * len(other.verts))
        self.verts += other.verts
        self.faces += [tuple(i + base for i in f) for f in other.faces]
        return self

    def boxed(self):
        """Notes each vertex's place in the mesh's own box as it stands now (a part before it is
        turned and moved), which a face's atlas UVs are spread over."""
        if self.local is None and self.verts:
            lo = [min(v[k] for v in self.verts) for k in range(3)]
            ext = tuple(max(v[k] for v in self.verts) - lo[k] for k in range(3))
            self.local = [(sub(v, lo), ext) for v in self.verts]
        return self

    def map(self, fn):
        self.verts = [fn(v) for v in self.verts]
        return self

    def place(self, pos=(0, 0, 0), rot=None, scale=(1, 1, 1)):
        """Scaled, turned by game Euler angles (about Z, then X, then Y) and moved, like a scene part."""
        sx, sy, sz = scale
        if self.normals is not None:
            self.normals = [None if n is None else norm(turn((n[0] / sx, n[1] / sy, n[2] / sz), rot))
                            for n in self.normals]
        return self.map(lambda v: add(turn((v[0] * sx, v[1] * sy, v[2] * sz), rot), pos))

    def weigh(self, fn):
        """Joint weights for every vertex from its position: fn(v) -> {joint: weight}."""
        self.weights = [fn(v) for v in self.verts]
        return self

    def tris(self):
        return sum(len(f) - 2 for f in self.faces)


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def scale(a, k):
    return (a[0] * k, a[1] * k, a[2] * k)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(dot(a, a))


def norm(a):
    n = length(a)
    return scale(a, 1.0 / n) if n > 1e-12 else (0.0, 1.0, 0.0)


def lerp(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def turn(v, deg):
    """`v` turned as the engine turns by Euler angles: about Z, then X, then Y."""
    if not deg:
        return v
    x, y, z = v
    rx, ry, rz = (math.radians(a) for a in deg)
    x, y = x * math.cos(rz) - y * math.sin(rz), x * math.sin(rz) + y * math.cos(rz)
    y, z = y * math.cos(rx) - z * math.sin(rx), y * math.sin(rx) + z * math.cos(rx)
    x, z = x * math.cos(ry) + z * math.sin(ry), -x * math.sin(ry) + z * math.cos(ry)
    return (x, y, z)


# Shapes ------------------------------------------------------------------------------------------

def lathe(profile, segments=20, uv_scale=None):
    """A surface of revolution about +Y: `profile` is (radius, y) from bottom to top; a radius of 0
    closes the end in a point. UVs, if asked, run around (u) and up the profile (v) in metres / uv_scale."""
    verts, faces, uvs = [], [], []
    rings = []
    run = 0.0
    prev = None
    for r, y in profile:
        if prev:
            run += math.hypot(r - prev[0], y - prev[1])
        prev = (r, y)
        if r <= 1e-9:
            rings.append([len(verts)])
            verts.append((0.0, y, 0.0))
            uvs.append((0.5, run))
            continue
        ring = []
        for k in range(segments + (1 if uv_scale else 0)):
            a = 2 * math.pi * k / segments
            ring.append(len(verts))
            verts.append((r * math.sin(a), y, r * math.cos(a)))
            uvs.append((k / segments * 2 * math.pi * r, run))
        rings.append(ring)
    for lo, hi in zip(rings, rings[1:]):
        if len(lo) == 1 and len(hi) == 1:
            continue
        if len(lo) == 1:
            n = len(hi)
            for k in range(segments):
                faces.append((lo[0], hi[(k + 1) % n], hi[k]))
        elif len(hi) == 1:
            n = len(lo)
            for k in range(segments):
                faces.append((lo[k], lo[(k + 1) % n], hi[0]))
        else:
            n = len(lo)
            for k in range(segments):
                faces.append((lo[k], lo[(k + 1) % n], hi[(k + 1) % n], hi[k]))
    m = Mesh(verts, [tuple(reversed(f)) for f in faces])
    if uv_scale:
        m.uvs = [(u / uv_scale, v / uv_scale) for u, v in uvs]
    return m


def ellipsoid(size, segments=16, rings=10, uv_scale=None):
    """An ellipsoid `size` across (x, y, z), centred on the origin."""
    prof = []
    for i in range(rings + 1):
        a = math.pi * i / rings
        prof.append((math.sin(a) * 0.5, -math.cos(a) * 0.5))
    return lathe(prof, segments, uv_scale).place(scale=size)


def capsule(length_, radius, segments=16, cap_rings=4, uv_scale=None, radius_top=None):
    """Upright, centred, `length_` tall overall (caps included)."""
    rt = radius if radius_top is None else radius_top
    h0, h1 = -length_ / 2 + radius, length_ / 2 - rt
    prof = []
    for i in range(cap_rings + 1):
        a = math.pi / 2 * i / cap_rings
        prof.append((math.sin(a) * radius, h0 - math.cos(a) * radius))
    for i in range(cap_rings + 1):
        a = math.pi / 2 * i / cap_rings
        prof.append((math.cos(a) * rt, h1 + math.sin(a) * rt))
    return lathe(prof, segments, uv_scale)


def rounded_cylinder(diameter, height, round_, segments=24, steps=3, top=None, bottom=True):
    """An upright cylinder from y = -height/2 to height/2 with rims rounded by `round_` metres;
    `top`: the top's diameter if it narrows (a frustum)."""
    r0 = diameter / 2
    r1 = (top if top is not None else diameter) / 2
    h = height / 2
    rr = min(round_, r0 * 0.9, r1 * 0.9, h * 0.9)
    prof = [(0.0, -h)] if bottom else []
    if bottom:
        for i in range(steps + 1):
            a = math.pi / 2 * i / steps
            prof.append((r0 - rr + math.sin(a) * rr, -h + rr - math.cos(a) * rr))
    else:
        prof.append((r0, -h))
    for i in range(steps + 1):
        a = math.pi / 2 * i / steps
        prof.append((r1 - rr + math.cos(a) * rr, h - rr + math.sin(a) * rr))
    prof.append((0.0, h))
    return lathe(prof, segments)


def rounded_box(size, round_, steps=2):
    """A box `size` across, centred, its edges and corners rounded by `round_` metres: a cube grid
    whose points are pushed out from an inner box, so the flats stay flat."""
    hx, hy, hz = (s / 2 for s in size)
    r = min(round_, hx * 0.95, hy * 0.95, hz * 0.95)
    inner = (hx - r, hy - r, hz - r)

    def coords(h, ri):
        # -h .. h with `steps` points in each rounded band
        out = []
        for i in range(steps + 1):
            a = math.pi / 2 * (1 - i / steps)
            out.append(-ri - math.sin(a) * (h - ri))
        for i in range(steps + 1):
            a = math.pi / 2 * i / steps
            out.append(ri + math.sin(a) * (h - ri))
        return out

    cx, cy, cz = coords(hx, inner[0]), coords(hy, inner[1]), coords(hz, inner[2])
    verts, faces, normals = [], [], []
    index = {}

    def vert(p, flat):
        key = tuple(round(c, 7) for c in p)
        if key not in index:
            q = []
            for c, i in zip(p, inner):
                q.append(max(-i, min(i, c)))
            d = sub(p, tuple(q))
            n = length(d)
            out = add(tuple(q), scale(d, r / n)) if n > 1e-12 else p
            index[key] = len(verts)
            verts.append(out)
            normals.append(scale(d, 1 / n) if n > 1e-12 else flat)
        return index[key]

    # Six faces: (axis, sign); the grid on the other two axes, wound outwards.
    for axis in range(3):
        a1, a2 = [(1, 2), (2, 0), (0, 1)][axis]
        grid = {0: cx, 1: cy, 2: cz}
        h = (hx, hy, hz)[axis]
        for sign in (-1, 1):
            g1, g2 = grid[a1], grid[a2]
            for i in range(len(g1) - 1):
                for j in range(len(g2) - 1):
                    quad = []
                    for di, dj in ((0, 0), (1, 0), (1, 1), (0, 1)):
                        p = [0.0, 0.0, 0.0]
                        p[axis] = sign * h
                        p[a1] = g1[i + di]
                        p[a2] = g2[j + dj]
                        flat = [0.0, 0.0, 0.0]
                        flat[axis] = float(sign)
                        quad.append(vert(tuple(p), tuple(flat)))
                    if len(set(quad)) < 3:
                        continue
                    face = tuple(reversed(quad)) if sign > 0 else tuple(quad)
                    faces.append(tuple(dict.fromkeys(face)))
    return Mesh(verts, faces, normals=normals)


def tube(points, radius, segments=10, closed_ends=True, radii=None, uv_scale=None):
    """A round tube through `points` (a handle, a spout, a limb); `radii` per point if it tapers.
    UVs, if asked, run around (u) and along (v) in metres / uv_scale."""
    verts, faces, uvs = [], [], []
    n = len(points)
    radii = radii or [radius] * n
    ring_n = segments + (1 if uv_scale else 0)
    # frames by parallel transport
    t0 = norm(sub(points[1], points[0]))
    ref = (0, 0, 1) if abs(t0[2]) < 0.9 else (1, 0, 0)
    u = norm(cross(t0, ref))
    rings = []
    run = 0.0
    for i, p in enumerate(points):
        if i:
            run += length(sub(p, points[i - 1]))
        t = norm(sub(points[min(i + 1, n - 1)], points[max(i - 1, 0)]))
        u = norm(sub(u, scale(t, dot(u, t))))
        w = cross(t, u)
        ring = []
        for k in range(ring_n):
            a = 2 * math.pi * k / segments
            ring.append(len(verts))
            verts.append(add(p, add(scale(u, math.cos(a) * radii[i]), scale(w, math.sin(a) * radii[i]))))
            uvs.append((k / segments * 2 * math.pi * radii[i], run))
        rings.append(ring)
    for lo, hi in zip(rings, rings[1:]):
        for k in range(segments):
            k2 = k + 1 if uv_scale else (k + 1) % segments
            faces.append((lo[k], hi[k], hi[k2], lo[k2]))
    m = Mesh(verts, faces)
    if closed_ends:
        m.faces.append(tuple(rings[0][:segments]))
        m.faces.append(tuple(reversed(rings[-1][:segments])))
    if uv_scale:
        m.uvs = [(a / uv_scale, b / uv_scale) for a, b in uvs]
    return m


def torus(major, minor, segments=24, sides=10):
    """A ring about +Y."""
    verts, faces = [], []
    for i in range(segments):
        a = 2 * math.pi * i / segments
        for j in range(sides):
            b = 2 * math.pi * j / sides
            r = major + minor * math.cos(b)
            verts.append((r * math.sin(a), minor * math.sin(b), r * math.cos(a)))
    for i in range(segments):
        for j in range(sides):
            i2, j2 = (i + 1) % segments, (j + 1) % sides
            faces.append((i * sides + j, i2 * sides + j, i2 * sides + j2, i * sides + j2))
    return Mesh(verts, [tuple(reversed(f)) for f in faces])


def face_normal(m, f):
    """The outward normal of a face as the game winds it (clockwise seen from outside, left-handed)."""
    p = [m.verts[i] for i in f]
    n = (0.0, 0.0, 0.0)
    for i in range(len(p)):
        n = add(n, cross(p[i], p[(i + 1) % len(p)]))
    return scale(n, -1)  # left-handed: clockwise winding gives -(right-hand normal)


def check_outward(m, centre):
    """How many faces point towards `centre` (a test for the shapes' winding)."""
    bad = 0
    for f in m.faces:
        mid = scale(tuple(sum(m.verts[i][k] for i in f) for k in range(3)), 1.0 / len(f))
        if dot(face_normal(m, f), sub(mid, centre)) < 0:
            bad += 1
    return bad


# Rotations as 3 x 3 matrices (rows), matching `turn` -----------------------------------------------

def matrix(deg):
    """The matrix of `turn(v, deg)`: M v = turn(v, deg)."""
    cols = [turn(e, deg) for e in ((1, 0, 0), (0, 1, 0), (0, 0, 1))]
    return [[cols[j][i] for j in range(3)] for i in range(3)]


def mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def apply(m, v):
    return tuple(sum(m[i][k] * v[k] for k in range(3)) for i in range(3))


def transpose(m):
    return [[m[j][i] for j in range(3)] for i in range(3)]


IDENTITY = [[1, 0, 0], [0, 1, 0], [0, 0, 1]]
