"""A model's parts in the words the house generator uses (`part(name, pos, size, material, prim)`),
with the shapes rounded: a prop keeps the sizes and places of the scene shapes it replaces, and a
box gets soft edges, a cylinder rounded rims. A part is (name, Mesh, material, tint)."""
import geometry as g

SOFT = 0.012  # metres of rounding on an edge where no other is asked for


def detail(size):
    """Segments around a round part of this size: enough to read smooth at its usual distance."""
    d = max(size)
    return 8 if d < 0.03 else 10 if d < 0.1 else 14 if d < 0.3 else 18 if d < 0.8 else 24


def part(name, pos, size, material, prim="box", rot=None, round_=None, segments=None, tint=None):
    """`size` as the house generator gives it: the extent in metres (cylinders: diameter, height, diameter)."""
    sx, sy, sz = size
    r = SOFT if round_ is None else round_
    segments = segments or detail(size)
    if prim == "box":
        r = min(r, min(size) * 0.45)
        mesh = g.rounded_box(size, r, steps=1 if r < 0.008 or max(size) < 0.3 and r < 0.02 else 2 if r < 0.04 else 3)
    elif prim == "sphere":
        mesh = g.ellipsoid(size, segments, max(5, segments // 2 + 1))
    elif prim in ("cylinder", "frustum"):
        d = max(sx, sz)
        top = d * 0.6 if prim == "frustum" else None
        mesh = g.rounded_cylinder(d, sy, min(r, d * 0.3, sy * 0.3), segments, top=top)
        mesh.place(scale=(sx / d, 1, sz / d))
    elif prim == "capsule":
        # the engine's capsule, 2 high and 0.5 round, scaled as the scene scales it
        mesh = g.capsule(2.0, 0.5, segments, 4)
        mesh.place(scale=(sx, sy / 2, sz))
    else:
        raise ValueError("no shape %r for %s" % (prim, name))
    mesh.boxed().place(pos, rot)
    return (name, mesh, material, tint)


def shape(name, mesh, material, pos=(0, 0, 0), rot=None, scale=(1, 1, 1), tint=None):
    """A part of a mesh built by hand (a lathe, a tube, a ring)."""
    return (name, mesh.place(scale=scale).boxed().place(pos, rot), material, tint)


def lathe(name, profile, material, pos=(0, 0, 0), rot=None, segments=24, scale=(1, 1, 1)):
    return shape(name, g.lathe(profile, segments), material, pos, rot, scale)


def tube(name, points, radius, material, segments=10):
    return (name, g.tube(points, radius, segments).boxed(), material, None)


def arc(centre, radius, a0, a1, steps=12, plane="xy"):
    """Points on an arc (degrees, from +X towards +Y in the plane `plane`)."""
    import math
    out = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        u, v = radius * math.cos(a), radius * math.sin(a)
        if plane == "xy":
            out.append((centre[0] + u, centre[1] + v, centre[2]))
        elif plane == "zy":
            out.append((centre[0], centre[1] + v, centre[2] + u))
        else:
            out.append((centre[0] + u, centre[1], centre[2] + v))
    return out


def moved(parts, pos=(0, 0, 0), rot=None):
    """Parts of a sub-assembly moved as one (a lamp on a nightstand)."""
    return [(n, m.place(pos, rot), mat, t) for n, m, mat, t in parts]


def tris(parts):
    return sum(m.tris() for _, m, _, _ in parts)
