"""The roof: a hipped roof over the outside walls with eaves, soffits and a chimney. It is left
undrawn while a camera is over the house, so the cutscenes look down into the rooms."""
from layout import HOUSE, OUTER, WALL_H
from scene import obj, part, write

PITCH = 0.4          # rise per metre
OVERHANG = 0.45      # eaves past the outside skin
EAVE_Y = WALL_H + 0.12 - OVERHANG * PITCH  # the roof meets the skin a little above the walls
TILE_ROW = 2.0       # metres of roof a repeat of the tile picture covers


def outline():
    x0, x1, z0, z1 = HOUSE
    e = OUTER + OVERHANG
    return x0 - e, x1 + e, z0 - e, z1 + e


def roof_mesh():
    """Four flat faces, each with its own normal; u runs along the eave, v up the slope."""
    x0, x1, z0, z1 = outline()
    half = (z1 - z0) / 2
    zc, ridge_y = (z0 + z1) / 2, EAVE_Y + half * PITCH
    r0, r1 = x0 + half, x1 - half
    slope = (1 + PITCH * PITCH) ** 0.5
    faces = [  # corners counter-clockwise seen from outside, their normal
        ([(x1, EAVE_Y, z0), (x0, EAVE_Y, z0), (r0, ridge_y, zc), (r1, ridge_y, zc)], (0, 1, -PITCH)),
        ([(x0, EAVE_Y, z1), (x1, EAVE_Y, z1), (r1, ridge_y, zc), (r0, ridge_y, zc)], (0, 1, PITCH)),
        ([(x0, EAVE_Y, z0), (x0, EAVE_Y, z1), (r0, ridge_y, zc)], (-PITCH, 1, 0)),
        ([(x1, EAVE_Y, z1), (x1, EAVE_Y, z0), (r1, ridge_y, zc)], (PITCH, 1, 0)),
    ]
    verts, norms, uvs, tris = [], [], [], []
    for corners, n in faces:
        length = sum(c * c for c in n) ** 0.5
        n = tuple(round(c / length, 4) for c in n)
        along = (1, 0) if n[0] == 0 else (0, 1)  # the eave runs along x or z
        base = len(verts)
        for (x, y, z) in corners:
            u = (x * along[0] + z * along[1]) / TILE_ROW
            v = (y - EAVE_Y) * slope / PITCH / TILE_ROW
            verts.append([round(x, 3), round(y, 3), round(z, 3)])
            norms.append(list(n))
            uvs.append([round(u, 4), round(v, 4), 0])
        for k in range(1, len(corners) - 1):
            tris += [base, base + k, base + k + 1]
    return {"vertices": verts, "normals": norms, "uvs": uvs, "triangles": tris}


def eaves():
    """Fascia boards along the roof's edge and soffits under the overhang, back to the skin."""
    x0, x1, z0, z1 = outline()
    hx0, hx1, hz0, hz1 = HOUSE[0] - OUTER, HOUSE[1] + OUTER, HOUSE[2] - OUTER, HOUSE[3] + OUTER
    y, w = EAVE_Y - 0.07, x1 - x0
    d = z1 - z0
    return [
        part("Fascia_S", ((x0 + x1) / 2, y, z0), (w, 0.16, 0.05), "trim_white"),
        part("Fascia_N", ((x0 + x1) / 2, y, z1), (w, 0.16, 0.05), "trim_white"),
        part("Fascia_W", (x0, y, (z0 + z1) / 2), (0.05, 0.16, d), "trim_white"),
        part("Fascia_E", (x1, y, (z0 + z1) / 2), (0.05, 0.16, d), "trim_white"),
        part("Soffit_S", ((x0 + x1) / 2, y - 0.06, (z0 + hz0) / 2), (w, 0.04, hz0 - z0), "trim_white"),
        part("Soffit_N", ((x0 + x1) / 2, y - 0.06, (z1 + hz1) / 2), (w, 0.04, z1 - hz1), "trim_white"),
        part("Soffit_W", ((x0 + hx0) / 2, y - 0.06, (z0 + z1) / 2), (hx0 - x0, 0.04, d), "trim_white"),
        part("Soffit_E", ((x1 + hx1) / 2, y - 0.06, (z0 + z1) / 2), (x1 - hx1, 0.04, d), "trim_white"),
    ]


def chimney(x, z):
    """Rising from the north slope; its foot is buried in the roof."""
    x0, x1, z0, z1 = outline()
    surface = EAVE_Y + (z1 - z) * PITCH
    top = surface + 1.1
    foot = surface - 0.4
    return obj("Chimney", pos=(x, 0, z), children=[
        part("Stack", (0, (foot + top) / 2, 0), (0.7, top - foot, 0.55), "chimney_brick"),
        part("Cap", (0, top + 0.05, 0), (0.82, 0.1, 0.67), "trim_white"),
        part("Pot", (0.12, top + 0.22, 0), (0.16, 0.26, 0.16), "terracotta", "cylinder"),
    ])


def roof():
    write("meshes/roof.json", roof_mesh())
    x0, x1, z0, z1 = outline()
    # Over the footprint, from the floor up: where the cutscene cameras look down into the rooms.
    cut = {"type": "Cutaway", "center": [(x0 + x1) / 2, 25, (z0 + z1) / 2], "size": [x1 - x0, 50, z1 - z0]}
    return obj("Roof", comps=[cut], children=[
        obj("Tiles", comps=[{"type": "MeshRenderer", "mesh": "roof", "material": "roof_tiles"}]),
        obj("Eaves", children=eaves()),
        chimney(15.0, 10.6),
    ])
