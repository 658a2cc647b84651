"""Furniture and props, one prefab each. A prop's root sits on the floor at the middle of its
footprint with its front towards local +Z; its colliders are a few boxes on the root."""
from modelled import KEEP, KEEP_GROUPS, has_model, kept_group, kept_part, model, model_name
from scene import SHADOW_Y, box_collider, obj, part, shadow, write_prefab

PROPS = {}


def footprint(parts, at=(0, 0, 0)):
    """The x/z extent and the height of parts in the prop's space (rotations of the parts aside)."""
    lo, hi, top = [1e9, 1e9], [-1e9, -1e9], -1e9
    for p in parts:
        t = p.get("transform", {})
        pos = [a + b for a, b in zip(at, t.get("position", (0, 0, 0)))]
        if p.get("children"):
            (cx0, cz0), (cx1, cz1), ctop = footprint(p["children"], pos)
            lo, hi, top = [min(lo[0], cx0), min(lo[1], cz0)], [max(hi[0], cx1), max(hi[1], cz1)], max(top, ctop)
        if not any(c.get("type") == "MeshRenderer" for c in p.get("components", [])):
            continue
        sx, sy, sz = t.get("scale", (1, 1, 1))
        if any(c.get("primitive") in ("cylinder", "capsule") for c in p["components"]):
            sy *= 2
        lo = [min(lo[0], pos[0] - sx / 2), min(lo[1], pos[2] - sz / 2)]
        hi = [max(hi[0], pos[0] + sx / 2), max(hi[1], pos[2] + sz / 2)]
        top = max(top, pos[1] + sy / 2)
    return lo, hi, top


def prop(name, parts, solids=(), comps=None, shade=True):
    """`solids`: (center, size) collider boxes in the prop's own space. What stands up casts a
    soft shadow a little wider than its footprint."""
    c = [box_collider(size, center) for center, size in solids]
    if comps:
        c += comps
    lo, hi, top = footprint(parts)
    if has_model(model_name(name)):
        keep, groups = KEEP.get(name, []), KEEP_GROUPS.get(name, [])
        parts = [model(model_name(name))] + [kept_part(name, p) for p in parts if p.get("name") in keep] + [
            kept_group(name, p) for p in parts if p.get("name") in groups]
    if shade and top > 0.1:
        w, d = hi[0] - lo[0], hi[1] - lo[1]
        parts = [shadow(w + 0.5, d + 0.5, ((lo[0] + hi[0]) / 2, SHADOW_Y, (lo[1] + hi[1]) / 2))] + parts
    PROPS[name] = obj(name, comps=c or None, children=parts)


def legs(w, d, h, inset, material, size=0.05):
    x, z = w / 2 - inset, d / 2 - inset
    return [part("Leg_%d" % i, (sx * x, h / 2, sz * z), (size, h, size), material)
            for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]


def lamp(name, pos, glow="lamp_glow"):
    x, y, z = pos
    return obj(name, pos=pos, children=[
        part("Base", (0, 0.015, 0), (0.14, 0.03, 0.14), "metal_brass", "cylinder"),
        part("Stem", (0, 0.17, 0), (0.025, 0.3, 0.025), "metal_brass", "cylinder"),
        part("Shade", (0, 0.36, 0), (0.24, 0.2, 0.24), "lamp_shade", "cylinder"),
        part("Bulb", (0, 0.28, 0), (0.09, 0.09, 0.09), glow, "sphere"),
    ])


def bedroom():
    prop("bed_double", [
        part("Frame", (0, 0.16, 0), (1.6, 0.3, 2.1), "wood_mid"),
        part("Mattress", (0, 0.41, 0.02), (1.5, 0.2, 2.0), "fabric_bed"),
        part("Duvet", (0, 0.53, 0.3), (1.54, 0.06, 1.42), "fabric_duvet"),
        part("Pillow_L", (-0.38, 0.57, -0.72), (0.6, 0.12, 0.36), "fabric_bed"),
        part("Pillow_R", (0.38, 0.57, -0.72), (0.6, 0.12, 0.36), "fabric_bed"),
        part("Headboard", (0, 0.55, -1.02), (1.7, 1.1, 0.07), "wood_dark"),
    ], [((0, 0.28, 0), (1.6, 0.56, 2.1)), ((0, 0.55, -1.02), (1.7, 1.1, 0.08))])
    prop("bed_single", [
        part("Frame", (0, 0.16, 0), (1.0, 0.3, 2.0), "paint_white"),
        part("Mattress", (0, 0.4, 0.02), (0.92, 0.18, 1.92), "fabric_bed"),
        part("Duvet", (0, 0.51, 0.28), (0.96, 0.06, 1.34), "fabric_duvet_pink"),
        part("Pillow", (0, 0.55, -0.7), (0.6, 0.12, 0.34), "fabric_bed"),
        part("Headboard", (0, 0.5, -0.98), (1.04, 1.0, 0.06), "paint_pink"),
    ], [((0, 0.27, 0), (1.0, 0.54, 2.0)), ((0, 0.5, -0.98), (1.04, 1.0, 0.06))])
    prop("nightstand", [
        part("Body", (0, 0.25, 0), (0.45, 0.5, 0.4), "wood_light"),
        part("Drawer", (0, 0.32, 0.201), (0.38, 0.14, 0.01), "paint_cream"),
        part("Knob", (0, 0.32, 0.215), (0.04, 0.04, 0.03), "metal_brass", "sphere"),
        lamp("Lamp", (0, 0.5, -0.02)),
    ], [((0, 0.25, 0), (0.45, 0.5, 0.4))])
    prop("wardrobe", [
        part("Body", (0, 1.0, 0), (1.2, 2.0, 0.6), "wood_light"),
        part("Door_L", (-0.3, 1.02, 0.302), (0.58, 1.9, 0.01), "paint_white"),
        part("Door_R", (0.3, 1.02, 0.302), (0.58, 1.9, 0.01), "paint_white"),
        part("Handle_L", (-0.05, 1.05, 0.32), (0.02, 0.25, 0.02), "metal_brass"),
        part("Handle_R", (0.05, 1.05, 0.32), (0.02, 0.25, 0.02), "metal_brass"),
    ], [((0, 1.0, 0), (1.2, 2.0, 0.6))])
    prop("desk", [
        part("Top", (0, 0.74, 0), (1.2, 0.04, 0.6), "wood_light"),
        part("Drawers", (0.38, 0.37, 0), (0.4, 0.7, 0.56), "paint_white"),
        part("Drawer_1", (0.38, 0.55, 0.281), (0.34, 0.15, 0.01), "paint_pink"),
        part("Drawer_2", (0.38, 0.3, 0.281), (0.34, 0.15, 0.01), "paint_pink"),
    ] + legs(1.2, 0.6, 0.72, 0.04, "paint_white")[:2],
        [((0, 0.37, 0), (1.2, 0.76, 0.6))])
    prop("chair", [
        part("Seat", (0, 0.45, 0), (0.44, 0.05, 0.44), "wood_mid"),
        part("Back", (0, 0.72, -0.2), (0.44, 0.5, 0.04), "wood_mid"),
    ] + legs(0.44, 0.44, 0.43, 0.03, "wood_dark", 0.04),
        [((0, 0.24, 0), (0.44, 0.48, 0.44))])
    books = []
    colours = ["book_red", "book_blue", "book_green", "book_yellow"]
    for shelf in range(4):
        y = 0.05 + shelf * 0.44
        for i in range(6 - shelf % 2):
            books.append(part("Book_%d_%d" % (shelf, i), (-0.36 + i * 0.13, y + 0.14, 0.02),
                              (0.08 + 0.02 * (i % 2), 0.26 - 0.03 * (i % 3), 0.22), colours[(i + shelf) % 4]))
    prop("bookshelf", [
        part("Back", (0, 0.9, -0.15), (0.9, 1.8, 0.02), "wood_mid"),
        part("Side_L", (-0.44, 0.9, 0), (0.02, 1.8, 0.32), "wood_mid"),
        part("Side_R", (0.44, 0.9, 0), (0.02, 1.8, 0.32), "wood_mid"),
    ] + [part("Shelf_%d" % i, (0, 0.02 + i * 0.44, 0), (0.88, 0.03, 0.32), "wood_mid") for i in range(5)]
        + books, [((0, 0.9, 0), (0.9, 1.8, 0.32))])
    prop("dresser", [
        part("Body", (0, 0.42, 0), (1.0, 0.84, 0.45), "wood_light"),
    ] + [part("Drawer_%d" % i, (0, 0.16 + i * 0.26, 0.226), (0.92, 0.22, 0.01), "paint_white") for i in range(3)]
        + [part("Mirror", (0, 1.3, -0.2), (0.7, 0.8, 0.03), "steel")],
        [((0, 0.42, 0), (1.0, 0.84, 0.45))])


def nursery():
    slats = []
    for i in range(11):
        x = -0.6 + i * 0.12
        slats.append(part("Slat_F%d" % i, (x, 0.72, 0.33), (0.025, 0.46, 0.025), "paint_white"))
        slats.append(part("Slat_B%d" % i, (x, 0.72, -0.33), (0.025, 0.46, 0.025), "paint_white"))
    prop("crib", [
        part("Base", (0, 0.4, 0), (1.3, 0.08, 0.7), "paint_white"),
        part("Mattress", (0, 0.48, 0), (1.22, 0.1, 0.62), "fabric_baby"),
        part("Rail_F", (0, 0.96, 0.33), (1.3, 0.04, 0.05), "paint_white"),
        part("Rail_B", (0, 0.96, -0.33), (1.3, 0.04, 0.05), "paint_white"),
        part("End_L", (-0.64, 0.5, 0), (0.05, 1.0, 0.7), "paint_mint"),
        part("End_R", (0.64, 0.5, 0), (0.05, 1.0, 0.7), "paint_mint"),
    ] + slats + legs(1.3, 0.7, 0.4, 0.03, "paint_white"),
        [((0, 0.25, 0), (1.3, 0.5, 0.7)), ((0, 0.75, 0.33), (1.3, 0.5, 0.05)),
         ((0, 0.75, -0.33), (1.3, 0.5, 0.05)), ((-0.64, 0.5, 0), (0.05, 1.0, 0.7)), ((0.64, 0.5, 0), (0.05, 1.0, 0.7))])
    prop("changing_table", [
        part("Body", (0, 0.45, 0), (0.9, 0.9, 0.55), "paint_white"),
        part("Pad", (0, 0.93, 0), (0.8, 0.06, 0.5), "paint_mint"),
        part("Drawer_1", (0, 0.65, 0.276), (0.8, 0.2, 0.01), "paint_mint"),
        part("Drawer_2", (0, 0.35, 0.276), (0.8, 0.2, 0.01), "paint_mint"),
    ], [((0, 0.48, 0), (0.9, 0.96, 0.55))])
    prop("armchair", [
        part("Base", (0, 0.22, 0), (0.85, 0.36, 0.8), "fabric_cushion"),
        part("Seat", (0, 0.44, 0.05), (0.65, 0.1, 0.65), "fabric_cushion"),
        part("Back", (0, 0.7, -0.33), (0.85, 0.6, 0.16), "fabric_cushion"),
        part("Arm_L", (-0.37, 0.55, 0.04), (0.12, 0.3, 0.72), "fabric_cushion"),
        part("Arm_R", (0.37, 0.55, 0.04), (0.12, 0.3, 0.72), "fabric_cushion"),
    ], [((0, 0.5, 0), (0.85, 1.0, 0.8))])
    toys = [
        part("Ball", (-0.25, 0.93, 0), (0.16, 0.16, 0.16), "plastic_red", "sphere"),
        part("Block_1", (0.0, 0.9, 0.02), (0.1, 0.1, 0.1), "plastic_blue"),
        part("Block_2", (0.12, 0.9, -0.02), (0.1, 0.1, 0.1), "plastic_yellow"),
        part("Block_3", (0.06, 1.0, 0.0), (0.1, 0.1, 0.1), "plastic_green"),
        part("Bear_Body", (0.3, 0.93, 0), (0.14, 0.16, 0.12), "wood_light", "sphere"),
        part("Bear_Head", (0.3, 1.05, 0), (0.1, 0.1, 0.1), "wood_light", "sphere"),
    ]
    prop("toy_shelf", [
        part("Back", (0, 0.6, -0.13), (1.0, 1.2, 0.02), "paint_white"),
        part("Side_L", (-0.49, 0.6, 0), (0.02, 1.2, 0.28), "paint_white"),
        part("Side_R", (0.49, 0.6, 0), (0.02, 1.2, 0.28), "paint_white"),
    ] + [part("Shelf_%d" % i, (0, 0.02 + i * 0.42, 0), (0.98, 0.03, 0.28), "paint_mint") for i in range(4)] + toys,
        [((0, 0.6, 0), (1.0, 1.2, 0.28))])


def bathroom():
    prop("bathtub", [
        part("Shell", (0, 0.27, 0), (1.7, 0.54, 0.75), "ceramic"),
        part("Rim_F", (0, 0.56, 0.33), (1.7, 0.04, 0.09), "ceramic"),
        part("Inside", (0, 0.5, 0), (1.52, 0.02, 0.57), "floor_tiles_blue"),
        part("Tap", (-0.78, 0.7, 0), (0.05, 0.25, 0.05), "steel", "cylinder"),
        part("Spout", (-0.72, 0.8, 0), (0.16, 0.04, 0.04), "steel"),
    ], [((0, 0.28, 0), (1.7, 0.56, 0.75))])
    prop("bath_sink", [
        part("Pedestal", (0, 0.4, -0.08), (0.18, 0.8, 0.18), "ceramic", "cylinder"),
        part("Basin", (0, 0.84, 0), (0.6, 0.14, 0.45), "ceramic"),
        part("Bowl", (0, 0.9, 0.02), (0.44, 0.03, 0.3), "water"),
        part("Faucet", (0, 0.98, -0.17), (0.04, 0.16, 0.04), "steel", "cylinder"),
        part("Mirror", (0, 1.55, -0.21), (0.55, 0.7, 0.02), "steel"),
    ], [((0, 0.45, -0.05), (0.6, 0.9, 0.45))])
    prop("toilet", [
        part("Base", (0, 0.2, 0.05), (0.35, 0.4, 0.45), "ceramic"),
        part("Seat", (0, 0.42, 0.08), (0.4, 0.04, 0.48), "ceramic"),
        part("Tank", (0, 0.6, -0.18), (0.42, 0.4, 0.18), "ceramic"),
        part("Flush", (0, 0.81, -0.18), (0.06, 0.02, 0.06), "steel", "cylinder"),
    ], [((0, 0.4, -0.02), (0.42, 0.8, 0.55))])
    prop("towel_rack", [
        part("Post_L", (-0.3, 0.5, 0), (0.03, 1.0, 0.03), "steel"),
        part("Post_R", (0.3, 0.5, 0), (0.03, 1.0, 0.03), "steel"),
        part("Bar", (0, 0.95, 0), (0.62, 0.03, 0.03), "steel"),
        part("Towel", (0, 0.75, 0), (0.5, 0.42, 0.04), "fabric_towel"),
    ], [((0, 0.5, 0), (0.62, 1.0, 0.1))])
    prop("small_bin", [
        part("Body", (0, 0.17, 0), (0.26, 0.34, 0.26), "plastic_grey", "cylinder"),
        part("Lid", (0, 0.35, 0), (0.28, 0.03, 0.28), "steel", "cylinder"),
    ], [((0, 0.18, 0), (0.28, 0.36, 0.28))])
    prop("hamper", [
        part("Body", (0, 0.28, 0), (0.45, 0.56, 0.45), "wicker", "cylinder"),
        part("Lid", (0, 0.57, 0), (0.47, 0.03, 0.47), "wood_light", "cylinder"),
    ], [((0, 0.29, 0), (0.46, 0.58, 0.46))])


def laundry():
    prop("washing_machine", [
        part("Body", (0, 0.43, 0), (0.6, 0.86, 0.6), "appliance_white"),
        part("Panel", (0, 0.8, 0.29), (0.58, 0.1, 0.03), "steel"),
        part("Dial", (-0.18, 0.8, 0.31), (0.07, 0.03, 0.07), "steel_dark", "cylinder", rot=(90, 0, 0)),
        part("Ring", (0, 0.42, 0.3), (0.44, 0.03, 0.44), "steel", "cylinder", rot=(90, 0, 0)),
        part("Glass", (0, 0.42, 0.31), (0.34, 0.02, 0.34), "black_glossy", "cylinder", rot=(90, 0, 0)),
    ], [((0, 0.43, 0), (0.6, 0.86, 0.6))])
    prop("laundry_basket", [
        part("Body", (0, 0.2, 0), (0.55, 0.4, 0.4), "wicker"),
        part("Clothes", (0, 0.38, 0), (0.5, 0.06, 0.35), "fabric_laundry"),
    ], [((0, 0.2, 0), (0.55, 0.42, 0.4))])
    prop("shelf_unit", [
        part("Side_L", (-0.44, 0.8, 0), (0.03, 1.6, 0.35), "steel"),
        part("Side_R", (0.44, 0.8, 0), (0.03, 1.6, 0.35), "steel"),
    ] + [part("Shelf_%d" % i, (0, 0.1 + i * 0.48, 0), (0.88, 0.03, 0.35), "steel") for i in range(4)] + [
        part("Detergent", (-0.25, 0.69, 0), (0.2, 0.28, 0.15), "plastic_blue"),
        part("Softener", (0.0, 0.67, 0), (0.14, 0.24, 0.12), "plastic_yellow"),
        part("Box", (0.25, 1.17, 0), (0.25, 0.25, 0.2), "cardboard"),
    ], [((0, 0.8, 0), (0.9, 1.6, 0.35))])
    prop("ironing_board", [
        part("Board", (0, 0.86, 0), (1.2, 0.03, 0.36), "fabric_curtain"),
        part("Leg_A", (-0.2, 0.43, 0), (0.03, 0.9, 0.03), "steel", rot=(0, 0, 30)),
        part("Leg_B", (0.2, 0.43, 0), (0.03, 0.9, 0.03), "steel", rot=(0, 0, -30)),
        part("Iron", (0.35, 0.93, 0), (0.22, 0.1, 0.12), "plastic_blue"),
    ], [((0, 0.45, 0), (1.2, 0.9, 0.36))])
    prop("broom", [
        part("Stick", (0, 0.7, 0), (0.03, 1.3, 0.03), "wood_mid", "cylinder"),
        part("Head", (0, 0.06, 0), (0.3, 0.1, 0.06), "plastic_red"),
    ], [((0, 0.7, 0), (0.3, 1.4, 0.1))])


def living():
    prop("sofa", [
        part("Base", (0, 0.2, 0), (2.0, 0.3, 0.9), "fabric_sofa"),
        part("Seat_L", (-0.45, 0.42, 0.06), (0.88, 0.14, 0.7), "fabric_sofa"),
        part("Seat_R", (0.45, 0.42, 0.06), (0.88, 0.14, 0.7), "fabric_sofa"),
        part("Back", (0, 0.65, -0.36), (2.0, 0.6, 0.18), "fabric_sofa"),
        part("Arm_L", (-0.92, 0.5, 0.02), (0.16, 0.36, 0.86), "fabric_sofa"),
        part("Arm_R", (0.92, 0.5, 0.02), (0.16, 0.36, 0.86), "fabric_sofa"),
        part("Cushion_L", (-0.6, 0.62, -0.22), (0.4, 0.34, 0.1), "fabric_cushion", rot=(-10, 0, 0)),
        part("Cushion_R", (0.6, 0.62, -0.22), (0.4, 0.34, 0.1), "fabric_cushion", rot=(-10, 0, 0)),
    ], [((0, 0.45, 0), (2.0, 0.9, 0.9))])
    prop("tv_stand", [
        part("Stand", (0, 0.25, 0), (1.5, 0.5, 0.42), "wood_dark"),
        part("Door_L", (-0.37, 0.25, 0.211), (0.7, 0.4, 0.01), "wood_mid"),
        part("Door_R", (0.37, 0.25, 0.211), (0.7, 0.4, 0.01), "wood_mid"),
        part("TV_Foot", (0, 0.52, -0.05), (0.35, 0.04, 0.2), "black_glossy"),
        part("TV", (0, 0.93, -0.05), (1.25, 0.74, 0.05), "black_glossy"),
        part("Screen", (0, 0.93, -0.022), (1.17, 0.66, 0.01), "screen_blue"),
    ], [((0, 0.25, 0), (1.5, 0.5, 0.42)), ((0, 0.93, -0.05), (1.25, 0.8, 0.08))])
    prop("coffee_table", [
        part("Top", (0, 0.4, 0), (1.0, 0.04, 0.55), "wood_light"),
        part("Shelf", (0, 0.12, 0), (0.9, 0.02, 0.48), "wood_light"),
        part("Magazine", (0.2, 0.425, 0.05), (0.22, 0.01, 0.3), "paper", rot=(0, 15, 0)),
    ] + legs(1.0, 0.55, 0.38, 0.04, "wood_dark", 0.04), [((0, 0.21, 0), (1.0, 0.42, 0.55))])
    prop("toy_box", [
        part("Box", (0, 0.22, 0), (0.8, 0.44, 0.45), "paint_blue"),
        part("Lid", (0, 0.46, -0.02), (0.84, 0.04, 0.49), "paint_white"),
        part("Star_1", (-0.2, 0.24, 0.226), (0.12, 0.12, 0.01), "plastic_yellow", rot=(0, 0, 45)),
        part("Star_2", (0.15, 0.2, 0.226), (0.09, 0.09, 0.01), "plastic_red", rot=(0, 0, 45)),
    ], [((0, 0.24, 0), (0.84, 0.48, 0.49))])
    prop("floor_lamp", [
        part("Base", (0, 0.02, 0), (0.3, 0.04, 0.3), "metal_brass", "cylinder"),
        part("Pole", (0, 0.8, 0), (0.03, 1.56, 0.03), "metal_brass", "cylinder"),
        part("Shade", (0, 1.55, 0), (0.42, 0.3, 0.42), "lamp_shade", "cylinder"),
        part("Bulb", (0, 1.45, 0), (0.14, 0.14, 0.14), "lamp_glow", "sphere"),
    ], [((0, 0.8, 0), (0.3, 1.6, 0.3))])


def hall():
    prop("hall_table", [
        part("Top", (0, 0.8, 0), (1.0, 0.04, 0.36), "wood_dark"),
        part("Shelf", (0, 0.25, 0), (0.94, 0.02, 0.3), "wood_dark"),
        part("Vase", (-0.3, 0.93, 0), (0.12, 0.22, 0.12), "paint_blue", "cylinder"),
        part("Flowers", (-0.3, 1.08, 0), (0.18, 0.14, 0.18), "flower_yellow", "sphere"),
        part("Keys_Bowl", (0.25, 0.84, 0), (0.18, 0.04, 0.18), "ceramic", "cylinder"),
    ] + legs(1.0, 0.36, 0.78, 0.03, "wood_dark", 0.04), [((0, 0.41, 0), (1.0, 0.82, 0.36))])
    prop("coat_rack", [
        part("Pole", (0, 0.9, 0), (0.05, 1.8, 0.05), "wood_dark", "cylinder"),
        part("Foot", (0, 0.02, 0), (0.45, 0.04, 0.45), "wood_dark", "cylinder"),
        part("Coat", (0, 1.3, 0.1), (0.45, 0.75, 0.15), "fabric_sofa"),
        part("Hat", (0.05, 1.78, -0.05), (0.28, 0.1, 0.28), "fabric_rug_red", "cylinder"),
    ], [((0, 0.9, 0), (0.45, 1.8, 0.45))])
    prop("shoe_rack", [
        part("Frame", (0, 0.22, 0), (0.9, 0.44, 0.32), "wood_light"),
        part("Shoe_1", (-0.28, 0.5, 0), (0.11, 0.1, 0.28), "shoes"),
        part("Shoe_2", (-0.14, 0.5, 0), (0.11, 0.1, 0.28), "shoes"),
        part("Boot_1", (0.16, 0.56, 0), (0.12, 0.22, 0.26), "fabric_rug_red"),
        part("Boot_2", (0.3, 0.56, 0), (0.12, 0.22, 0.26), "fabric_rug_red"),
    ], [((0, 0.22, 0), (0.9, 0.44, 0.32))])


def kitchen():
    prop("fridge", [
        part("Back", (0, 0.92, -0.3), (0.75, 1.84, 0.04), "appliance_white"),
        part("Side_L", (-0.355, 0.92, 0), (0.04, 1.84, 0.64), "appliance_white"),
        part("Side_R", (0.355, 0.92, 0), (0.04, 1.84, 0.64), "appliance_white"),
        part("Top", (0, 1.82, 0), (0.75, 0.04, 0.64), "appliance_white"),
        part("Bottom", (0, 0.05, 0), (0.75, 0.1, 0.64), "appliance_white"),
        part("Liner", (0, 0.92, -0.275), (0.66, 1.7, 0.01), "ceramic"),
    ] + [part("Shelf_%d" % i, (0, 0.45 + i * 0.4, -0.02), (0.66, 0.02, 0.5), "glass") for i in range(3)] + [
        obj("Hinge", pos=(-0.375, 0, 0.32), comps=[
            {"type": "Animation", "clips": ["Fridge_Open"], "playAutomatically": False},
            {"type": "Event_Handler", "Action_PerForm": []}], children=[
            part("Door", (0.375, 0.92, 0.03), (0.75, 1.84, 0.06), "appliance_white"),
            part("Handle", (0.68, 1.1, 0.08), (0.03, 0.5, 0.03), "steel"),
            obj("Side_In", pos=(0.375, 0.92, 0.065), tag="Doorin",
                comps=[box_collider((0.75, 1.84, 0.02)), {"type": "Event_Handler", "Action_PerForm": [
                    {"target": "./Hinge:Event_Handler", "call": "Animation_Play", "arg": "Fridge_Open"},
                    {"target": "./Hinge/Side_In", "call": "SetActive", "arg": False},
                    {"target": "/GameManager:GameManager", "call": "Door_Sound"}]}]),
        ]),
    ], [((0, 0.92, -0.3), (0.75, 1.84, 0.04)), ((-0.355, 0.92, 0), (0.04, 1.84, 0.64)),
        ((0.355, 0.92, 0), (0.04, 1.84, 0.64)), ((0, 1.82, 0), (0.75, 0.04, 0.64)), ((0, 0.05, 0), (0.75, 0.1, 0.64))])
    prop("stove", [
        part("Body", (0, 0.44, 0), (0.6, 0.88, 0.6), "appliance_white"),
        part("Top", (0, 0.89, 0), (0.6, 0.02, 0.6), "black_glossy"),
        part("Oven_Door", (0, 0.45, 0.301), (0.5, 0.45, 0.01), "black_glossy"),
        part("Oven_Handle", (0, 0.72, 0.32), (0.44, 0.03, 0.03), "steel"),
    ] + [part("Burner_%d" % i, (sx * 0.14, 0.905, sz * 0.14), (0.18, 0.01, 0.18), "steel_dark", "cylinder")
         for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]
        + [part("Knob_%d" % i, (-0.2 + i * 0.13, 0.82, 0.31), (0.04, 0.03, 0.04), "steel", "cylinder", rot=(90, 0, 0))
           for i in range(4)],
        [((0, 0.45, 0), (0.6, 0.9, 0.6))])
    prop("kitchen_sink", [
        part("Cabinet", (0, 0.43, 0), (0.8, 0.86, 0.6), "cabinet"),
        part("Top_L", (-0.34, 0.885, 0), (0.12, 0.05, 0.6), "counter_top"),
        part("Top_R", (0.34, 0.885, 0), (0.12, 0.05, 0.6), "counter_top"),
        part("Top_F", (0, 0.885, 0.25), (0.56, 0.05, 0.1), "counter_top"),
        part("Top_B", (0, 0.885, -0.24), (0.56, 0.05, 0.12), "counter_top"),
        part("Basin", (0, 0.8, 0.01), (0.56, 0.14, 0.38), "steel"),
        part("Faucet", (0, 1.0, -0.22), (0.04, 0.24, 0.04), "steel", "cylinder"),
        part("Spout", (0, 1.11, -0.14), (0.04, 0.04, 0.18), "steel"),
        part("Door_L", (-0.2, 0.42, 0.301), (0.38, 0.7, 0.01), "paint_cream"),
        part("Door_R", (0.2, 0.42, 0.301), (0.38, 0.7, 0.01), "paint_cream"),
    ], [((0, 0.45, 0), (0.8, 0.9, 0.6))])
    prop("toaster", [
        part("Body", (0, 0.1, 0), (0.28, 0.19, 0.17), "steel"),
        part("Slot_1", (-0.05, 0.196, 0), (0.03, 0.01, 0.13), "black_glossy"),
        part("Slot_2", (0.05, 0.196, 0), (0.03, 0.01, 0.13), "black_glossy"),
        part("Lever", (0.15, 0.12, 0), (0.02, 0.03, 0.04), "black_glossy"),
    ])
    prop("dish_rack", [
        part("Tray", (0, 0.015, 0), (0.45, 0.03, 0.32), "steel"),
    ] + [part("Wire_%d" % i, (-0.18 + i * 0.09, 0.1, 0), (0.01, 0.16, 0.3), "steel") for i in range(5)])
    prop("kitchen_bin", [
        part("Body", (0, 0.32, 0), (0.36, 0.64, 0.36), "steel", "cylinder"),
        part("Lid", (0, 0.65, 0), (0.37, 0.04, 0.37), "steel_dark", "cylinder"),
        part("Pedal", (0, 0.03, 0.2), (0.12, 0.02, 0.06), "steel_dark"),
    ], [((0, 0.33, 0), (0.37, 0.67, 0.37))])
    prop("dining_table", [
        part("Top", (0, 0.74, 0), (1.6, 0.05, 0.9), "wood_mid"),
        part("Runner", (0, 0.768, 0), (0.4, 0.005, 0.86), "fabric_curtain"),
        part("Bowl", (0, 0.8, 0), (0.26, 0.08, 0.26), "ceramic", "cylinder"),
        part("Apple_1", (-0.04, 0.86, 0.03), (0.08, 0.08, 0.08), "fruit_red", "sphere"),
        part("Apple_2", (0.05, 0.86, -0.02), (0.08, 0.08, 0.08), "fruit_green", "sphere"),
    ] + legs(1.6, 0.9, 0.72, 0.06, "wood_dark", 0.06), [((0, 0.38, 0), (1.6, 0.77, 0.9))])
    prop("plant_pot", [
        part("Pot", (0, 0.18, 0), (0.32, 0.36, 0.32), "terracotta", "cylinder"),
        part("Soil", (0, 0.355, 0), (0.28, 0.02, 0.28), "soil", "cylinder"),
        part("Leaves_1", (0, 0.62, 0), (0.5, 0.5, 0.5), "leaves", "sphere"),
        part("Leaves_2", (0.1, 0.85, 0.05), (0.32, 0.32, 0.32), "leaves_dark", "sphere"),
    ], [((0, 0.4, 0), (0.4, 0.8, 0.4))])


def garden():
    prop("planter", [
        part("Box", (0, 0.2, 0), (1.2, 0.4, 0.5), "wood_mid"),
        part("Soil", (0, 0.39, 0), (1.12, 0.03, 0.42), "soil"),
    ], [((0, 0.2, 0), (1.2, 0.4, 0.5))])
    prop("flower", [
        part("Stem", (0, 0.25, 0), (0.03, 0.5, 0.03), "leaves_dark", "cylinder"),
        part("Leaves", (0, 0.3, 0), (0.25, 0.2, 0.25), "leaves", "sphere"),
        part("Bloom", (0, 0.52, 0), (0.16, 0.1, 0.16), "flower_red", "sphere"),
    ], shade=False)
    prop("tree", [
        part("Trunk", (0, 1.2, 0), (0.35, 2.4, 0.35), "bark", "cylinder"),
        part("Crown_1", (0, 3.0, 0), (2.6, 2.2, 2.6), "leaves", "sphere"),
        part("Crown_2", (0.6, 3.6, 0.3), (1.6, 1.4, 1.6), "leaves_dark", "sphere"),
        part("Crown_3", (-0.7, 3.3, -0.4), (1.5, 1.3, 1.5), "leaves_dark", "sphere"),
    ], [((0, 1.2, 0), (0.4, 2.4, 0.4))])
    prop("wheelie_bin", [
        part("Body", (0, 0.5, 0), (0.58, 0.96, 0.7), "bin_green"),
        part("Lid", (0, 1.0, -0.02), (0.62, 0.05, 0.76), "plastic_dark_green"),
        part("Wheel_L", (-0.27, 0.1, -0.3), (0.2, 0.06, 0.2), "black_glossy", "cylinder", rot=(0, 0, 90)),
        part("Wheel_R", (0.27, 0.1, -0.3), (0.2, 0.06, 0.2), "black_glossy", "cylinder", rot=(0, 0, 90)),
    ], [((0, 0.52, 0), (0.62, 1.04, 0.76))])
    prop("clothesline", [
        part("Post_L", (-1.8, 0.95, 0), (0.08, 1.9, 0.08), "steel", "cylinder"),
        part("Post_R", (1.8, 0.95, 0), (0.08, 1.9, 0.08), "steel", "cylinder"),
        part("Bar_L", (-1.8, 1.85, 0), (0.06, 0.06, 0.8), "steel"),
        part("Bar_R", (1.8, 1.85, 0), (0.06, 0.06, 0.8), "steel"),
        part("Line_1", (0, 1.85, -0.35), (3.6, 0.012, 0.012), "paper"),
        part("Line_2", (0, 1.85, 0.0), (3.6, 0.012, 0.012), "paper"),
        part("Line_3", (0, 1.85, 0.35), (3.6, 0.012, 0.012), "paper"),
    ], [((-1.8, 0.95, 0), (0.1, 1.9, 0.1)), ((1.8, 0.95, 0), (0.1, 1.9, 0.1))], shade=False)
    prop("bench", [
        part("Seat", (0, 0.45, 0), (1.5, 0.05, 0.42), "wood_mid"),
        part("Back", (0, 0.75, -0.2), (1.5, 0.35, 0.04), "wood_mid"),
        part("Leg_L", (-0.65, 0.22, 0), (0.06, 0.45, 0.4), "steel_dark"),
        part("Leg_R", (0.65, 0.22, 0), (0.06, 0.45, 0.4), "steel_dark"),
    ], [((0, 0.3, 0), (1.5, 0.6, 0.45))])
    prop("swing", [
        part("Post_FL", (-0.9, 1.0, 0.45), (0.08, 2.1, 0.08), "paint_blue", "cylinder", rot=(-12, 0, 0)),
        part("Post_BL", (-0.9, 1.0, -0.45), (0.08, 2.1, 0.08), "paint_blue", "cylinder", rot=(12, 0, 0)),
        part("Post_FR", (0.9, 1.0, 0.45), (0.08, 2.1, 0.08), "paint_blue", "cylinder", rot=(-12, 0, 0)),
        part("Post_BR", (0.9, 1.0, -0.45), (0.08, 2.1, 0.08), "paint_blue", "cylinder", rot=(12, 0, 0)),
        part("Beam", (0, 2.03, 0), (0.09, 1.95, 0.09), "paint_blue", "cylinder", rot=(0, 0, 90)),
        part("Rope_L", (-0.22, 1.3, 0), (0.02, 1.45, 0.02), "paper", "cylinder"),
        part("Rope_R", (0.22, 1.3, 0), (0.02, 1.45, 0.02), "paper", "cylinder"),
        part("Seat", (0, 0.56, 0), (0.5, 0.04, 0.22), "plastic_red"),
    ], [((-0.9, 1.0, 0), (0.1, 2.0, 1.0)), ((0.9, 1.0, 0), (0.1, 2.0, 1.0))])
    prop("sandbox", [
        part("Side_N", (0, 0.12, 0.73), (1.6, 0.24, 0.1), "wood_light"),
        part("Side_S", (0, 0.12, -0.73), (1.6, 0.24, 0.1), "wood_light"),
        part("Side_W", (-0.75, 0.12, 0), (0.1, 0.24, 1.36), "wood_light"),
        part("Side_E", (0.75, 0.12, 0), (0.1, 0.24, 1.36), "wood_light"),
        part("Sand", (0, 0.1, 0), (1.4, 0.16, 1.36), "sand"),
        part("Bucket", (0.35, 0.24, 0.2), (0.16, 0.16, 0.16), "plastic_yellow", "frustum", rot=(180, 0, 0)),
        part("Spade", (-0.3, 0.19, -0.25), (0.06, 0.02, 0.28), "plastic_blue", rot=(0, 30, 0)),
        part("Castle", (-0.2, 0.22, 0.25), (0.22, 0.2, 0.22), "sand", "frustum"),
    ], [((0, 0.12, 0), (1.6, 0.24, 1.56))])
    rows = []
    for r in range(3):
        for k in range(5):
            rows.append(part("Plant_%d_%d" % (r, k), (-0.8 + k * 0.4, 0.16, -0.45 + r * 0.45),
                             (0.26, 0.2, 0.26), "leaves" if (r + k) % 2 else "leaves_dark", "sphere"))
    prop("vegetable_patch", [
        part("Frame", (0, 0.08, 0), (2.2, 0.16, 1.5), "wood_mid"),
        part("Soil", (0, 0.155, 0), (2.1, 0.02, 1.4), "soil"),
    ] + rows + [part("Pumpkin", (0.85, 0.2, 0.45), (0.24, 0.18, 0.24), "juice", "sphere")],
        [((0, 0.1, 0), (2.2, 0.2, 1.5))])
    prop("bird_bath", [
        part("Foot", (0, 0.05, 0), (0.36, 0.1, 0.36), "path_stone", "frustum"),
        part("Pillar", (0, 0.45, 0), (0.14, 0.75, 0.14), "path_stone", "cylinder"),
        part("Bowl", (0, 0.86, 0), (0.6, 0.12, 0.6), "path_stone", "frustum", rot=(180, 0, 0)),
        part("Water", (0, 0.91, 0), (0.46, 0.01, 0.46), "water", "cylinder"),
    ], [((0, 0.45, 0), (0.4, 0.9, 0.4))])
    prop("picnic_blanket", [
        part("Blanket", (0, 0.005, 0), (2.0, 0.01, 1.6), "fabric_picnic"),
    ])


def write_all():
    for f in (bedroom, nursery, bathroom, laundry, living, hall, kitchen, garden):
        f()
    for name, data in PROPS.items():
        write_prefab("props/" + name, data)
