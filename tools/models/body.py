"""A figure's skin, clothes and face as meshes weighted to its joints (skeleton.py): limbs are
single tubes that bend smoothly at elbows and knees, the torso one rounded surface, the head a
ball with eyes, brows, a mouth and hair big enough to read across a room."""
import math

import geometry as g

UV = 0.3  # a tiling cloth texture repeats every 30 cm


def rigid(skel, joint, mesh):
    skel.to_world(joint, mesh)
    mesh.weights = [{joint: 1.0}] * len(mesh.verts)
    return mesh


def smooth(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def chain(skel, joints, radii, per_segment=4, blend=0.5, segments=10, start=0.0, stop=1.0, uv=True, bulge=0.0):
    """A tube along a chain of joints (shoulder, elbow, wrist): `radii` at each joint, from
    `start` to `stop` of the chain's length; each ring weighted to its segment's joint, blended
    over `blend` of the local radius around each inner joint. `bulge`: each segment fuller in its
    middle by that share, so a chubby limb narrows into soft creases at its joints."""
    pts = [skel.joints[j].pos for j in joints]
    seg_len = [g.length(g.sub(b, a)) for a, b in zip(pts, pts[1:])]
    total = sum(seg_len)
    samples = []
    n = per_segment * (len(pts) - 1)
    for i in range(n + 1):
        d = total * (start + (stop - start) * i / n)
        k, acc = 0, 0.0
        while k < len(seg_len) - 1 and acc + seg_len[k] < d:
            acc += seg_len[k]
            k += 1
        t = (d - acc) / seg_len[k]
        p = g.lerp(pts[k], pts[k + 1], t)
        r = radii[k] + (radii[k + 1] - radii[k]) * t
        if bulge:
            r *= 1 + bulge * max(0.0, math.sin(math.pi * t)) ** 0.8
        samples.append((p, r, k, d - acc, seg_len[k]))
    mesh = g.tube([s[0] for s in samples], 0, segments, True, [s[1] for s in samples], UV if uv else None)
    ring = segments + (1 if uv else 0)
    weights = []
    for p, r, k, along, seg in samples:
        w = {}
        width = max(r * blend * 2, 1e-4)
        # into the next joint near the segment's end, out of the previous one near its start
        nxt = smooth((along - (seg - width / 2)) / width) if k + 1 < len(joints) - 1 else 0.0
        prv = 1 - smooth((along + width / 2) / width) if k > 0 else 0.0
        own = 1.0 - nxt - prv
        w[joints[k]] = own
        if nxt:
            w[joints[k + 1]] = nxt
        if prv:
            w[joints[k - 1]] = w.get(joints[k - 1], 0) + prv
        weights += [w] * ring
    mesh.weights = weights
    return mesh


def by_height(mesh, bands):
    """Weights from the height of each vertex: `bands` (y, joint) from the bottom up; linear between."""
    def f(v):
        y = v[1]
        if y <= bands[0][0]:
            return {bands[0][1]: 1.0}
        for (y0, j0), (y1, j1) in zip(bands, bands[1:]):
            if y <= y1:
                t = smooth((y - y0) / (y1 - y0))
                return {j0: 1 - t, j1: t} if j0 != j1 else {j0: 1.0}
        return {bands[-1][1]: 1.0}
    return mesh.weigh(f)


def torso(b, lo, hi, widths, material, bands, depth=None, segments=18):
    """A rounded trunk from height lo to hi: `widths` (fraction of the height, half-width)."""
    prof = [(w, lo + (hi - lo) * f) for f, w in widths]
    m = g.lathe(prof, segments, UV)
    d = depth or (b.torso_d / b.torso_w)
    m.place(scale=(1, 1, d))
    return by_height(m, bands)


def hand(skel, side, b, material, chubby=False):
    """A mitten of a hand with a thumb, palm towards the body at rest; `chubby`: a baby's, round
    and soft, a little bigger again."""
    x = -1 if side == "L" else 1
    hs = 0.072 * b.h * (b.head_r / (0.08 * b.h)) ** (0.55 if chubby else 0.3)  # children's and the baby's bigger
    fat = 1.35 if chubby else 1.0
    palm = g.ellipsoid((hs * 0.42 * fat, hs * 0.62, hs * 0.78), 12 if chubby else 10, 6 if chubby else 5).place(
        (0, -hs * 0.3, 0))
    fingers = g.ellipsoid((hs * 0.36 * fat, hs * 0.6 * (0.85 if chubby else 1), hs * 0.74), 10, 5).place(
        (x * -0.004 * b.h, -hs * (0.62 if chubby else 0.72), 0), rot=(0, 0, -x * 8))
    palm.add(fingers)
    rigid(skel, "Hand_" + side, palm)
    thumb = g.capsule(hs * 0.5, hs * 0.13 * fat, 8, 2).place((0, -hs * 0.2, 0), rot=(-25, 0, 0))
    rigid(skel, "Thumb_" + side, thumb)
    return [("Hand_" + side, palm, material, None), ("Thumb_" + side, thumb, material, None)]


def shoe(skel, side, b, material, chubby=False):
    fh = b.foot_h
    if chubby:
        # a baby's foot in her suit: a soft round bun, fuller at the toes, no sole to stand on
        m = g.ellipsoid((0.1 * b.h, fh * 1.6, 0.17 * b.h), 14, 7).place((0, -fh * 0.3, 0.03 * b.h))
        m.map(lambda v: (v[0] * (1 + 0.12 * max(0.0, v[2] - 0.03 * b.h) / (0.085 * b.h)), v[1], v[2]))
        m.normals = None
        return ("Shoe_" + side, rigid(skel, "Foot_" + side, m), material, None)
    m = g.ellipsoid((0.075 * b.h, fh * 1.25, 0.15 * b.h), 12, 6).place((0, -fh * 0.35, 0.035 * b.h))
    # a flat sole
    m.map(lambda v: (v[0], max(v[1], -fh * 0.92), v[2]))
    m.normals = None
    return ("Shoe_" + side, rigid(skel, "Foot_" + side, m), material, None)


def cap(radii, cut, rows=7, segments=18, bulge=1.0):
    """A shell over the top of an ellipsoid of `radii` (x, y, z): down to polar angle cut(azimuth)
    (degrees; azimuth 0 at the front, +Z). Hair is a cap like this over the skull."""
    verts, faces = [(0.0, radii[1], 0.0)], []
    for i in range(1, rows + 1):
        for k in range(segments):
            az = 2 * math.pi * k / segments
            th = math.radians(cut(math.degrees(az))) * i / rows
            verts.append((radii[0] * math.sin(th) * math.sin(az), radii[1] * math.cos(th),
                          radii[2] * math.sin(th) * math.cos(az)))
    for k in range(segments):
        faces.append((0, 1 + (k + 1) % segments, 1 + k))
    for i in range(rows - 1):
        a, c = 1 + i * segments, 1 + (i + 1) * segments
        for k in range(segments):
            k2 = (k + 1) % segments
            faces.append((a + k, a + k2, c + k2, c + k))
    return g.Mesh(verts, faces)


def hairline(front, side, back):
    """Where hair stops, by azimuth: `front` over the brows, `side` at the ears, `back` at the nape."""
    def f(az):
        a = math.radians(az)
        c = math.cos(a)
        return (front * (1 + c) / 2 + back * (1 - c) / 2) * (1 - 0.35 * math.sin(a) ** 2) + side * 0.35 * math.sin(a) ** 2
    return f


def hair(style, r, material, tint):
    """The hair of a style, in the head's axes with the skull's middle at (0, 0, 0)."""
    parts = []

    def add(name, mesh, own=None):
        parts.append((name, mesh, own))

    if style == "baby":
        add("Hair", cap((r * 1.0, r * 1.02, r * 1.0), hairline(42, 55, 80), 5, 16).place((0, 0.02 * r, -0.02 * r)))
        add("Curl", g.tube(g_curl(r), 0, 8, True, [0.12 * r, 0.11 * r, 0.09 * r, 0.07 * r, 0.05 * r]))
        return parts
    add("Hair", cap((r * 1.06, r * 1.1, r * 1.08), hairline({"short": 58, "ponytail": 60, "pigtails": 60, "long": 62}[style],
                                                               {"short": 82, "ponytail": 95, "pigtails": 95, "long": 110}[style],
                                                               {"short": 112, "ponytail": 118, "pigtails": 118, "long": 130}[style])))
    if style == "short":
        add("Quiff", g.ellipsoid((r * 1.1, r * 0.5, r * 0.85), 14, 7).place((0.1 * r, 0.82 * r, 0.35 * r), rot=(15, 0, -10)))
    elif style == "pigtails":
        # two bunches at the sides, as the menu portraits draw her
        add("Fringe", g.ellipsoid((r * 1.35, r * 0.46, r * 0.75), 12, 5).place((-0.12 * r, 0.7 * r, 0.5 * r), rot=(20, 0, 12)))
        for s, side in ((-1, "L"), (1, "R")):
            add("Bunch_" + side, g.ellipsoid((r * 0.5, r * 0.78, r * 0.55), 10, 5).place(
                (s * 1.12 * r, -0.12 * r, -0.2 * r), rot=(0, 0, s * 18)))
            add("Tie_" + side, g.torus(0.16 * r, 0.07 * r, 8, 4).place((s * 0.98 * r, 0.14 * r, -0.16 * r),
                                                                        rot=(0, 0, s * 70)), "plastic_red")
    elif style == "ponytail":
        add("Fringe", g.ellipsoid((r * 1.35, r * 0.46, r * 0.75), 14, 7).place((-0.12 * r, 0.7 * r, 0.5 * r), rot=(20, 0, 12)))
        add("Ponytail", g.tube([(0, 0.45 * r, -1.0 * r), (0, 0.25 * r, -1.35 * r), (0, -0.2 * r, -1.45 * r),
                                (0, -0.7 * r, -1.3 * r)], 0, 10, True, [0.3 * r, 0.34 * r, 0.28 * r, 0.08 * r]))
    elif style == "long":
        add("Fringe", g.ellipsoid((r * 1.6, r * 0.5, r * 0.75), 14, 7).place((0.15 * r, 0.7 * r, 0.52 * r), rot=(20, 0, -14)))
        add("Back_Hair", g.ellipsoid((r * 2.1, r * 2.3, r * 1.2), 14, 7).place((0, -0.45 * r, -0.45 * r)))
        for s, side in ((-1, "L"), (1, "R")):
            add("Lock_" + side, g.tube([(s * 0.98 * r, 0.35 * r, 0.15 * r), (s * 1.02 * r, -0.3 * r, 0.05 * r),
                                        (s * 0.92 * r, -0.95 * r, -0.1 * r)], 0, 8, True, [0.2 * r, 0.22 * r, 0.14 * r]))
    return parts


def g_curl(r):
    pts = []
    for i in range(5):
        a = math.radians(-30 + i * 70)
        rr = 0.22 * r * (1 - i * 0.15)
        pts.append((rr * math.sin(a), 1.0 * r + 0.1 * r + rr * (1 - math.cos(a)) * 0.6 + i * 0.03 * r, 0.25 * r + rr * math.cos(a) * 0.5))
    return pts


def on_skull(r, x, y, lift=0.0):
    """The point of the skull's front at (x, y) from its middle, raised `lift` off it."""
    rx, ry, rz = 0.95 * r, 1.0 * r, 0.93 * r
    q = 1 - (x / rx) ** 2 - (y / ry) ** 2
    return (x, y, rz * math.sqrt(max(q, 0.02)) + lift)


MOUTH_OPEN = 8.0  # how far a clip stretches the mouth's joint to open it wide


def face(skel, b, skin, hair_material, style, hair_tint=None, lashes=False):
    """Head and face, weighted to Head (the eyes to their own joints, so a clip can close them)."""
    r = b.head_r
    centre = (0, r * 0.92, 0)
    out = []

    def put(name, mesh, material, joint="Head", tint=None, at=None):
        if joint == "Head":
            mesh.place(centre)
        else:
            mesh.place(at)
        out.append((name, rigid(skel, joint, mesh), material, tint))

    put("Skull", g.ellipsoid((r * 1.9, r * 2.0, r * 1.86), 16, 10).map(
        lambda v: (v[0] * (1 - 0.12 * max(0, -v[1] / r - 0.2)), v[1], v[2])), skin)
    for s, side in ((-1, "L"), (1, "R")):
        eye = "Eye_" + side
        put("Eye_White_" + side, g.ellipsoid((0.36 * r, 0.46 * r, 0.2 * r), 10, 6), "eye_white", eye, at=(0, -0.02 * r, -0.02 * r))
        put("Pupil_" + side, g.ellipsoid((0.22 * r, 0.29 * r, 0.1 * r), 8, 5), "eyes", eye, at=(0, -0.05 * r, 0.07 * r))
        put("Sparkle_" + side, g.ellipsoid((0.07 * r, 0.08 * r, 0.04 * r), 6, 4), "eye_white", eye, at=(s * 0.05 * r, 0.03 * r, 0.12 * r))
        brow = [on_skull(r, s * (0.18 + 0.16 * k) * r, (0.45 + 0.05 * math.sin(k * math.pi / 2 + 0.4)) * r, 0.03 * r)
                for k in range(3)]
        put("Brow_" + side, g.tube(brow, 0, 6, True, [0.045 * r, 0.05 * r, 0.035 * r]), hair_material, tint=hair_tint)
        put("Ear_" + side, g.ellipsoid((0.2 * r, 0.38 * r, 0.22 * r), 8, 5).place((s * 0.93 * r, 0.0, -0.05 * r)), skin)
        put("Cheek_" + side, g.ellipsoid((0.26 * r, 0.15 * r, 0.07 * r), 8, 4).place(on_skull(r, s * 0.52 * r, -0.22 * r, -0.01 * r),
                                                                                          rot=(0, s * 35, 0)), "blush")
        if lashes:
            put("Lash_" + side, g.tube([(s * 0.14 * r, 0.24 * r, 0.08 * r), (s * 0.2 * r, 0.27 * r, 0.06 * r)], 0, 5, True,
                                       [0.03 * r, 0.015 * r]), "eyes", eye, at=(0, 0, 0))
    smile = [on_skull(r, 0.24 * r * math.cos(a), -0.3 * r + 0.12 * r * math.sin(a), 0.035 * r)
             for a in (math.radians(d) for d in (195, 228, 270, 312, 345))]
    put("Smile", g.tube(smile, 0, 6, True, [0.035 * r, 0.05 * r, 0.055 * r, 0.05 * r, 0.035 * r]), "lips")
    # the open mouth, filling the smile's curve: made shut, a sliver inside the skull, and opened
    # out of it by its joint's stretch (MOUTH_OPEN) down and forwards
    k = 1 / MOUTH_OPEN
    put("Mouth_Open", g.ellipsoid((0.4 * r, 0.2 * r * k, 0.12 * r * k), 8, 3), "eyes", "Mouth",
        at=(0, -0.07 * r * k, 0.075 * r * k))
    put("Nose", g.ellipsoid((0.2 * r, 0.17 * r, 0.16 * r), 8, 5).place(on_skull(r, 0, -0.1 * r, -0.02 * r)), skin)
    for name, mesh, own in hair(style, r, hair_material, hair_tint):
        put(name, mesh, own or hair_material, tint=None if own else hair_tint)
    return out
