"""The house: one prefab per room (floor, ceiling, its own side of the walls, furniture), the
outside skin with the windows, the doors, and the garden."""
from layout import DOORS, DOOR_H, DOOR_W, HALF, HOUSE, OUTER, PASSAGES, ROOMS, WALL_H, door_frame, openings_on
from materials import siding
from roof import roof
from scene import box_collider, call, instance, obj, part, renderer, write_prefab


def wall_pieces(prefix, axis, at, lo, hi, depth_lo, depth_hi, material, origin, height=WALL_H):
    """Boxes of a wall strip along `axis` ("z": runs along x at z = at) from lo to hi, between the
    depths depth_lo..depth_hi across the line, with holes for the line's openings."""
    ox, oz = origin
    holes = openings_on(axis, at, lo, hi)
    pieces = []

    def add(a, b, y0, y1, tag):
        if b - a < 0.005 or y1 - y0 < 0.005:
            return
        mid, length = (a + b) / 2, b - a
        across = (depth_lo + depth_hi) / 2
        thick = depth_hi - depth_lo
        if axis == "z":
            pos, size = (mid - ox, (y0 + y1) / 2, across - oz), (length, y1 - y0, thick)
        else:
            pos, size = (across - ox, (y0 + y1) / 2, mid - oz), (thick, y1 - y0, length)
        mat = material(y0, y1) if callable(material) else material
        pieces.append(part("%s_%d%s" % (prefix, len(pieces), tag), pos, size, mat, solid=True))

    cursor = lo
    for c, w, bottom, top, _ in holes:
        a, b = c - w / 2, c + w / 2
        add(cursor, a, 0, height, "")
        add(a, b, 0, bottom, "_Below")
        add(a, b, top, height, "_Above")
        cursor = b
    add(cursor, hi, 0, height, "")
    return pieces


def room_walls(name):
    x0, x1, z0, z1, _, paint = ROOMS[name]
    o = (x0, z0)
    return (wall_pieces("Wall_S", "z", z0, x0, x1, z0, z0 + HALF, paint, o)
            + wall_pieces("Wall_N", "z", z1, x0, x1, z1 - HALF, z1, paint, o)
            + wall_pieces("Wall_W", "x", x0, z0, z1, x0, x0 + HALF, paint, o)
            + wall_pieces("Wall_E", "x", x1, z0, z1, x1 - HALF, x1, paint, o))


def shell(name, furniture):
    x0, x1, z0, z1, floor, _ = ROOMS[name]
    w, d = x1 - x0, z1 - z0
    base = [
        part("Floor", (w / 2, -0.05, d / 2), (w, 0.1, d), floor, solid=True),
        obj("Ceiling", pos=(w / 2, WALL_H, d / 2), rot=(180, 0, 0), scale=(w / 10, 1, d / 10),
            comps=[renderer("ceiling", "plane")]),
        obj("Walls", children=room_walls(name)),
        obj("Furniture", children=furniture),
    ]
    return obj(name, pos=(x0, 0, z0), children=base)


def p(prefab, name, x, z, heading=0, y=0.0, **kw):
    return instance("props/" + prefab, name, pos=(x, y, z), rot=(0, heading, 0) if heading else None, **kw)


def flat(name, x, z, w, d, material, y=0.006):
    """A rug, a mat or a stripe on the floor: no collider, so it never trips the player."""
    return part(name, (x, y, z), (w, 0.012, d), material)


def ceiling_lamp(name, x, z):
    # Hung under the ceiling, it is seen from the room below. A camera over the house looks
    # through the ceiling (it has no top face), so from up there the lamp would hang in the air:
    # it is left undrawn while the camera is higher than the ceiling.
    above = {"type": "Cutaway", "center": [0, 25, 0], "size": [120, 50, 120]}
    return obj(name, pos=(x, WALL_H, z), comps=[above], children=[
        part("Rose", (0, -0.02, 0), (0.12, 0.04, 0.12), "paint_white", "cylinder"),
        part("Globe", (0, -0.16, 0), (0.34, 0.26, 0.34), "lamp_glow", "sphere"),
    ])


def picture(name, pos, rot, size, material):
    return obj(name, pos=pos, rot=rot, children=[
        part("Frame", (0, 0, 0), (size[0] + 0.06, size[1] + 0.06, 0.03), "wood_dark"),
        part("Canvas", (0, 0, 0.017), (size[0], size[1], 0.005), material),
    ])


def counter(name, x, z, length, heading, depth=0.6):
    """A run of base cabinets with a worktop, `length` along its local x, front to local +Z."""
    doors = max(1, int(round(length / 0.5)))
    fronts = [part("Front_%d" % i, (-length / 2 + (i + 0.5) * length / doors, 0.45, depth / 2 + 0.006),
                   (length / doors - 0.03, 0.7, 0.01), "paint_cream") for i in range(doors)]
    knobs = [part("Knob_%d" % i, (-length / 2 + (i + 0.5) * length / doors, 0.72, depth / 2 + 0.02),
                  (0.1, 0.02, 0.02), "steel") for i in range(doors)]
    return obj(name, pos=(x, 0, z), rot=(0, heading, 0), comps=[box_collider((length, 0.9, depth), (0, 0.45, 0))],
               children=[part("Cabinets", (0, 0.44, -0.02), (length, 0.8, depth - 0.04), "cabinet"),
                         part("Kick", (0, 0.04, 0.0), (length, 0.08, depth - 0.1), "steel_dark"),
                         part("Worktop", (0, 0.88, 0.0), (length, 0.04, depth + 0.02), "counter_top")] + fronts + knobs)


def wall_cabinet(name, x, z, length, heading):
    return obj(name, pos=(x, 1.45, z), rot=(0, heading, 0), children=[
        part("Box", (0, 0.35, 0), (length, 0.7, 0.34), "cabinet"),
        part("Front", (0, 0.35, 0.175), (length - 0.04, 0.66, 0.01), "paint_cream"),
    ])


# The rooms, in room coordinates: x and z from the room's south-west corner.

def parents_bedroom():
    return shell("Parents_Bedroom", [
        flat("Rug", 2.0, 2.5, 2.6, 1.8, "fabric_rug_red"),
        p("bed_double", "Bed", 2.0, 3.875, 180),
        p("nightstand", "Nightstand_L", 0.75, 4.7, 180),
        p("nightstand", "Nightstand_R", 3.25, 4.7, 180),
        p("wardrobe", "Wardrobe", 5.125, 2.2, 270),
        p("dresser", "Dresser", 0.3, 1.0, 90),
        p("plant_pot", "Plant", 5.05, 4.55),
        picture("Picture", (2.0, 1.75, 4.92), (0, 180, 0), (0.9, 0.5), "fabric_duvet"),
        ceiling_lamp("Lamp", 2.75, 2.5),
    ])


def bathroom():
    return shell("Bathroom", [
        flat("Bath_Mat", 1.5, 3.7, 1.0, 0.5, "fabric_towel"),
        p("bathtub", "Bathtub", 1.5, 4.55, 180),
        p("toilet", "Toilet", 2.65, 2.6, 270),
        p("bath_sink", "Sink", 0.3, 2.8, 90),
        p("towel_rack", "Towel_Rack", 2.85, 1.3, 270),
        p("small_bin", "Bin", 2.72, 3.55),
        p("hamper", "Hamper", 0.35, 1.6),
        ceiling_lamp("Lamp", 1.5, 2.5),
    ])


def laundry():
    return shell("Laundry", [
        p("washing_machine", "Washing_Machine", 0.7, 4.625, 180),
        p("laundry_basket", "Basket", 1.65, 4.6, 180),
        p("shelf_unit", "Shelves", 2.25, 3.0, 270),
        p("ironing_board", "Ironing_Board", 0.4, 2.6, 90),
        p("broom", "Broom", 2.3, 1.5),
        ceiling_lamp("Lamp", 1.25, 2.5),
    ])


def daughter_room():
    return shell("Daughter_Room", [
        flat("Rug", 2.6, 2.2, 1.6, 1.2, "fabric_rug_blue"),
        p("bed_single", "Bed", 3.8, 3.925, 180),
        p("desk", "Desk", 0.375, 3.3, 90),
        p("chair", "Chair", 0.95, 3.3, 270),
        p("bookshelf", "Bookshelf", 0.235, 1.3, 90),
        p("dresser", "Dresser", 4.2, 1.3, 270),
        picture("Poster", (2.25, 1.6, 0.08), (0, 0, 0), (0.5, 0.7), "paint_pink"),
        ceiling_lamp("Lamp", 2.25, 2.5),
    ])


def baby_room():
    x, z = 1.6, 5.0 - HALF
    curtains = obj("Curtains", pos=(x, 0, z - 0.08), children=[
        part("Rod", (0, 2.22, 0), (1.8, 0.03, 0.03), "wood_light"),
        part("Curtain_L", (-0.78, 1.45, 0), (0.3, 1.5, 0.04), "fabric_curtain"),
        part("Curtain_R", (0.78, 1.45, 0), (0.3, 1.5, 0.04), "fabric_curtain"),
    ])
    return shell("Baby_Room", [
        flat("Rug", 2.4, 2.6, 1.8, 1.4, "fabric_rug_green"),
        p("crib", "Crib", 3.3, 4.575, 180),
        p("changing_table", "Changing_Table", 0.35, 3.5, 90),
        p("armchair", "Rocking_Chair", 3.6, 1.4, 315),
        p("toy_shelf", "Toy_Shelf", 0.215, 1.6, 90),
        curtains,
        ceiling_lamp("Lamp", 2.25, 2.5),
    ])


def corridor():
    pics = [picture("Picture_%d" % i, (x, 1.6, 1.5 - HALF - 0.02), (0, 180, 0), (0.5, 0.4), m)
            for i, (x, m) in enumerate([(5.0, "fabric_rug_green"), (11.5, "fabric_duvet"), (15.5, "fabric_cushion")])]
    return shell("Corridor", [
        flat("Runner", 10.5, 0.75, 17.5, 0.8, "fabric_rug_blue"),
        p("plant_pot", "Plant", 0.4, 0.75),
    ] + pics + [ceiling_lamp("Lamp_%d" % i, x, 0.75) for i, x in enumerate([3.0, 9.5, 16.0])])


def living_room():
    return shell("Living_Room", [
        flat("Rug", 3.5, 5.3, 3.0, 2.2, "fabric_rug_red"),
        p("tv_stand", "TV_Stand", 3.5, 7.215, 180),
        p("sofa", "Sofa", 3.5, 4.2),
        p("coffee_table", "Coffee_Table", 3.5, 5.55),
        p("armchair", "Armchair", 1.2, 5.6, 60),
        p("toy_box", "Toy_Box", 0.35, 1.4, 90),
        p("bookshelf", "Bookshelf", 6.5, 7.265, 180),
        p("floor_lamp", "Floor_Lamp", 5.0, 4.0),
        p("plant_pot", "Plant", 7.5, 0.45),
        picture("Picture", (0.1, 1.7, 6.0), (0, 90, 0), (1.0, 0.6), "fabric_rug_green"),
        ceiling_lamp("Lamp", 3.5, 4.5),
    ])


def hall():
    return shell("Hall", [
        flat("Door_Mat", 1.5, 0.75, 1.0, 0.6, "fabric_rug_red"),
        p("hall_table", "Hall_Table", 2.745, 5.6, 270),
        p("coat_rack", "Coat_Rack", 0.35, 1.7),
        p("shoe_rack", "Shoe_Rack", 2.76, 1.3, 270),
        picture("Mirror", (2.9, 1.55, 5.6), (0, 270, 0), (0.5, 0.7), "steel"),
        ceiling_lamp("Lamp", 1.5, 2.5),
        ceiling_lamp("Lamp_2", 1.5, 6.0),
    ])


def kitchen():
    north = 7.5 - HALF - 0.3
    east = 9.0 - HALF - 0.3
    return shell("Kitchen", [
        p("fridge", "Fridge", 2.975, 7.5 - HALF - 0.32, 180),
        counter("Counter_North", 4.15, north, 1.5, 180),
        p("stove", "Stove", 5.2, north, 180),
        counter("Counter_Corner", 7.21, north, 3.42, 180),
        counter("Counter_East_S", east, 2.85, 2.5, 270),
        p("kitchen_sink", "Sink", east, 4.5, 270),
        counter("Counter_East_N", east, 5.86, 1.93, 270),
        wall_cabinet("Cabinet_North", 5.6, 7.5 - HALF - 0.17, 3.6, 180),
        wall_cabinet("Cabinet_East", 9.0 - HALF - 0.17, 2.6, 2.0, 270),
        p("toaster", "Toaster", 3.75, north - 0.05, 180, y=0.9),
        p("dish_rack", "Dish_Rack", east - 0.05, 3.35, 270, y=0.9),
        p("kitchen_bin", "Bin", 8.55, 1.05),
        p("dining_table", "Dining_Table", 3.0, 3.2),
        p("chair", "Chair_N1", 2.6, 4.05, 180),
        p("chair", "Chair_N2", 3.4, 4.05, 180),
        p("chair", "Chair_S1", 2.6, 2.35),
        p("chair", "Chair_S2", 3.4, 2.35),
        p("plant_pot", "Plant", 0.4, 6.9),
        ceiling_lamp("Lamp", 3.0, 3.2),
        ceiling_lamp("Lamp_2", 6.5, 5.0),
    ])


ROOM_BUILDERS = [parents_bedroom, bathroom, laundry, daughter_room, baby_room, corridor, living_room, hall, kitchen]


def door_prefab(side=1):
    """A door in its frame. Its leaf hangs on the left edge (side 1) or the right (side -1), as seen
    from the room it opens into, and swings into that room; the house picks the side for each door
    so that the open leaf stands by a wall rather than across the way."""
    leaf_w, leaf_h = 1.1, 2.09
    clip = "Door_Open" if side == 1 else "Door_Open_Right"
    mid = side * leaf_w / 2  # the leaf's centre from the hinge
    sides = [call("./Hinge:Event_Handler", "Animation_Play", clip),
             call("./Hinge/Side_In", "SetActive", False),
             call("./Hinge/Side_Out", "SetActive", False),
             call("./Blocker", "SetActive", False),
             call("/GameManager:GameManager", "Door_Sound")]
    return obj("Door", children=[
        obj("Frame", children=[
            part("Jamb_L", (-0.575, DOOR_H / 2, 0), (0.05, DOOR_H, 0.19), "trim_white"),
            part("Jamb_R", (0.575, DOOR_H / 2, 0), (0.05, DOOR_H, 0.19), "trim_white"),
            part("Head", (0, DOOR_H - 0.025, 0), (DOOR_W, 0.05, 0.19), "trim_white"),
            # A wooden casing on the side the leaf swings to, white on the other: from the way
            # she comes she sees whether the door opens towards her.
            part("Casing_L", (-0.64, DOOR_H / 2, 0.095), (0.1, DOOR_H + 0.1, 0.02), "wood_mid"),
            part("Casing_R", (0.64, DOOR_H / 2, 0.095), (0.1, DOOR_H + 0.1, 0.02), "wood_mid"),
            part("Casing_Head", (0, DOOR_H + 0.05, 0.095), (1.38, 0.1, 0.02), "wood_mid"),
        ]),
        obj("Hinge", pos=(-mid, 0, 0), comps=[
            {"type": "Animation", "clips": [clip], "playAutomatically": False},
            {"type": "Event_Handler", "Action_PerForm": []}], children=[
            part("Leaf", (mid, leaf_h / 2 + 0.01, 0), (leaf_w - 0.01, leaf_h, 0.04), "door_wood"),
            # Once the swing ends the open leaf is solid, a door to walk round rather than into; it
            # is not solid while it swings, so it never sweeps her through a wall, and as it turns
            # solid it moves her clear of itself should she stand where it swung to.
            obj("Leaf_Solid", pos=(mid, leaf_h / 2 + 0.01, 0), active=False,
                comps=[box_collider((leaf_w - 0.01, leaf_h, 0.04)), {"type": "Swing_Clearance"}]),
            part("Knob_In", (side * (leaf_w - 0.1), 1.0, 0.045), (0.06, 0.06, 0.05), "metal_brass", "sphere"),
            part("Knob_Out", (side * (leaf_w - 0.1), 1.0, -0.045), (0.06, 0.06, 0.05), "metal_brass", "sphere"),
            obj("Side_In", pos=(mid, leaf_h / 2, 0.03), tag="Doorin",
                comps=[box_collider((leaf_w, leaf_h, 0.02)), {"type": "Event_Handler", "Action_PerForm": sides}]),
            obj("Side_Out", pos=(mid, leaf_h / 2, -0.03), tag="Doorout",
                comps=[box_collider((leaf_w, leaf_h, 0.02)), {"type": "Event_Handler", "Action_PerForm": sides}]),
        ]),
        # Keeps the doorway shut, and the door out of reach, until the level unblocks it.
        obj("Blocker", pos=(0, 1.1, 0), comps=[box_collider((DOOR_W, 2.2, 0.34))]),
    ])


def doors():
    out = []
    for i, d in enumerate(DOORS):
        pos, heading = door_frame(d)
        sets = None
        if "leaf" in d:
            sets = {"Hinge/Leaf": {"components": [{"type": "MeshRenderer", "material": d["leaf"]}]}}
        prefab = "house/door_right" if d.get("hinge") == "right" else "house/door"
        out.append(instance(prefab, d["name"], pos=pos, rot=(0, heading, 0), sets=sets))
    # The open passages are ways through a wall too: the guidance leads her through them.
    for i, ((axis, at), c, _w, _b, _t) in enumerate(PASSAGES):
        pos = (c, 0.0, at) if axis == "z" else (at, 0.0, c)
        out.append(obj("Passage_%d" % (i + 1), pos=pos, rot=(0, 0 if axis == "z" else 90, 0)))
    return obj("Doors", children=out)


def window_dressing(i, line, c, w, bottom, top):
    """Glass, frame and sill in a window hole of the outside wall."""
    axis, at = line
    outward = -1 if at == 0.0 else 1
    mid = (bottom + top) / 2
    hgt = top - bottom
    pieces = [
        part("Glass", (0, mid, 0), (w, hgt, 0.02), "glass"),
        part("Frame_T", (0, top - 0.03, 0), (w, 0.06, 0.1), "trim_white"),
        part("Frame_B", (0, bottom + 0.03, 0), (w, 0.06, 0.1), "trim_white"),
        part("Frame_L", (-w / 2 + 0.03, mid, 0), (0.06, hgt, 0.1), "trim_white"),
        part("Frame_R", (w / 2 - 0.03, mid, 0), (0.06, hgt, 0.1), "trim_white"),
        part("Mullion", (0, mid, 0), (0.04, hgt, 0.06), "trim_white"),
        part("Sill", (0, bottom - 0.02, 0.05 * outward), (w + 0.1, 0.04, 0.3), "trim_white"),
    ]
    if axis == "z":
        pos, heading = (c, 0, at), 0
    else:
        pos, heading = (at, 0, c), 90
    # A flat glass pane blocks nothing; the frame's box keeps the player out of the hole.
    return obj("Window_%d" % i, pos=pos, rot=(0, heading, 0), comps=[box_collider((w, hgt, 0.2), (0, mid, 0))],
               children=pieces)


def exterior():
    x0, x1, z0, z1 = HOUSE
    skin = siding
    walls = (wall_pieces("South", "z", z0, x0 - OUTER, x1 + OUTER, z0 - OUTER, z0, skin, (0, 0))
             + wall_pieces("North", "z", z1, x0 - OUTER, x1 + OUTER, z1, z1 + OUTER, skin, (0, 0))
             + wall_pieces("West", "x", x0, z0, z1, x0 - OUTER, x0, skin, (0, 0))
             + wall_pieces("East", "x", x1, z0, z1, x1, x1 + OUTER, skin, (0, 0)))
    from layout import WINDOWS
    windows = [window_dressing(i, *wnd) for i, wnd in enumerate(WINDOWS)]
    trim = [
        part("Step_Front", (9.5, 0.0, -0.45), (1.8, 0.06, 0.8), "path_stone"),
        part("Step_Garden", (18.0, 0.0, -0.45), (1.8, 0.06, 0.8), "path_stone"),
    ]
    return obj("Exterior", children=[obj("Walls", children=walls), obj("Windows", children=windows),
                                     obj("Trim", children=trim), roof()])


def fence(name, a, b, axis, at, gap=None):
    """A picket fence from a to b along x (axis "z") or z (axis "x")."""
    rails, pickets = [], []
    segs = [(a, b)] if gap is None else [(a, gap[0]), (gap[1], b)]
    for si, (s, e) in enumerate(segs):
        mid, length = (s + e) / 2, e - s
        for ri, y in enumerate((0.35, 0.85)):
            pos = (mid, y, at) if axis == "z" else (at, y, mid)
            size = (length, 0.06, 0.04) if axis == "z" else (0.04, 0.06, length)
            rails.append(part("Rail_%d_%d" % (si, ri), pos, size, "fence"))
        n = int(length / 0.45)
        for k in range(n + 1):
            t = s + k * length / max(n, 1)
            pos = (t, 0.5, at + 0.03) if axis == "z" else (at + 0.03, 0.5, t)
            pickets.append(part("Picket_%d_%d" % (si, k), pos, (0.08, 1.0, 0.02) if axis == "z" else (0.02, 1.0, 0.08),
                                "fence"))
    rails.append(fence_wall(a, b, axis, at))
    return obj(name, children=rails + pickets)


FENCE_WALL = 2.6  # the fence holds her well above its pickets: no jump from a bench carries her over


def fence_wall(a, b, axis, at):
    """The fence's one collider, end to end, gate and all."""
    mid, length = (a + b) / 2, b - a
    cpos = (mid, FENCE_WALL / 2, at) if axis == "z" else (at, FENCE_WALL / 2, mid)
    csize = (length, FENCE_WALL, 0.1) if axis == "z" else (0.1, FENCE_WALL, length)
    return obj("Collider", pos=cpos, comps=[box_collider(csize)])


def gate(a, b, at):
    """A shut garden gate across the front path's end, between posts a little taller than the fence."""
    mid, w = (a + b) / 2, b - a
    pieces = [part("Post_L", (a, 0.6, at), (0.12, 1.2, 0.12), "fence"),
              part("Post_R", (b, 0.6, at), (0.12, 1.2, 0.12), "fence"),
              part("Rail_Low", (mid, 0.3, at - 0.02), (w - 0.12, 0.08, 0.04), "fence"),
              part("Rail_High", (mid, 0.9, at - 0.02), (w - 0.12, 0.08, 0.04), "fence"),
              part("Brace", (mid, 0.6, at - 0.045), (0.06, 0.72, 0.02), "fence", rot=(0, 0, 52)),
              part("Latch", (b - 0.15, 0.75, at - 0.05), (0.1, 0.04, 0.03), "metal_brass")]
    n = 6
    for k in range(n):
        x = a + 0.15 + k * (w - 0.3) / (n - 1)
        pieces.append(part("Slat_%d" % k, (x, 0.6, at), (0.1, 1.05, 0.02), "fence"))
    return obj("Gate", children=pieces)


def garden():
    gx0, gx1, gz0, gz1 = -6.0, 26.0, -14.0, 20.0
    bushes = []
    for i, (x, z, s) in enumerate([(-5, -13, 1.2), (-5, -6, 1.4), (-5, 2, 1.3), (-5, 10, 1.5), (-5, 17, 1.2),
                                   (25, -13, 1.3), (25, -4, 1.5), (25, 6, 1.2), (25, 15, 1.4),
                                   (0, 19, 1.4), (8, 19, 1.2), (16, 19, 1.5), (22, 19, 1.3),
                                   (0.8, -1.0, 0.8), (6.5, -0.9, 0.7), (12.5, -0.9, 0.7)]):
        bushes.append(part("Bush_%d" % i, (x, s * 0.35, z), (s, s * 0.8, s), "leaves_dark" if i % 2 else "leaves",
                           "sphere"))
    flowers = []
    for i, (x, z, m) in enumerate([(1.5, -0.6, "flower_red"), (2.2, -0.7, "flower_yellow"), (3.8, -0.6, "flower_white"),
                                   (4.6, -0.7, "flower_red"), (7.2, -0.6, "flower_yellow"), (11.4, -0.7, "flower_white"),
                                   (13.6, -0.6, "flower_red"), (14.8, -0.7, "flower_yellow")]):
        flowers.append(instance("props/flower", "Flower_%d" % i, pos=(x, 0, z),
                                sets={"Bloom": {"components": [{"type": "MeshRenderer", "material": m}]}}))
    planters = []
    blooms = [None, "flower_yellow", "flower_white"]
    for i, x in enumerate((2.5, 4.5, 6.5)):
        # Flowers are the planter's siblings: an instance's added children are not expanded as prefabs.
        flowers_here = [instance("props/flower", "Flower_%s" % "ABC"[k], pos=(x - 0.35 + 0.35 * k, 0.4, -4.0),
                                 sets={"Bloom": {"components": [{"type": "MeshRenderer", "material": m}]}} if m else None)
                        for k, m in enumerate(blooms)]
        planters.append(obj("Planter_%d" % i, children=[instance("props/planter", "Box", pos=(x, 0, -4.0))] + flowers_here))
    return obj("Garden", children=[
        part("Lawn", ((gx0 + gx1) / 2, -0.07, (gz0 + gz1) / 2), (gx1 - gx0, 0.1, gz1 - gz0), "grass", solid=True),
        # The meadow beyond the fence: ground under anything that ever gets past it.
        part("Meadow", ((gx0 + gx1) / 2, -0.12, (gz0 + gz1) / 2), (gx1 - gx0 + 80, 0.1, gz1 - gz0 + 80), "meadow",
             solid=True),
        part("Bed_Front", (7.5, -0.015, -0.7), (15.0, 0.02, 1.0), "soil"),
        part("Path", (9.5, -0.012, (gz0 - 0.8) / 2), (1.4, 0.02, -gz0 - 0.8), "path_stone"),
        part("Patio", (18.5, -0.01, -1.6), (4.0, 0.02, 2.4), "path_stone"),
        fence("Fence_S", gx0, gx1, "z", gz0, gap=(8.6, 10.4)),
        gate(8.6, 10.4, gz0),
        fence("Fence_N", gx0, gx1, "z", gz1),
        fence("Fence_W", gz0, gz1, "x", gx0),
        fence("Fence_E", gz0, gz1, "x", gx1),
        obj("Planters", children=planters),
        obj("Flowers", children=flowers),
        obj("Bushes", children=bushes),
        instance("props/wheelie_bin", "Outdoor_Bin", pos=(21.0, 0, -1.2), rot=(0, 270, 0)),
        instance("props/wheelie_bin", "Outdoor_Bin_2", pos=(21.0, 0, -2.2), rot=(0, 270, 0),
                 sets={"Lid": {"components": [{"type": "MeshRenderer", "material": "plastic_blue"}]}}),
        instance("props/clothesline", "Clothesline", pos=(15.0, 0, -7.0)),
        instance("props/tree", "Tree", pos=(2.5, 0, -10.5)),
        instance("props/tree", "Tree_2", pos=(22.0, 0, -11.0)),
        instance("props/picnic_blanket", "Picnic_Blanket", pos=(4.8, 0, -9.4), rot=(0, 10, 0)),
        instance("props/bench", "Bench", pos=(13.0, 0, -11.5)),
        obj("Back_Garden", children=back_garden()),
        obj("Borders", children=borders()),
    ])


def back_garden():
    """Behind the house, seen through the bedrooms' windows: play things, a patch and two trees."""
    return [
        instance("props/tree", "Tree_3", pos=(-2.5, 0, 17.0)),
        instance("props/tree", "Tree_4", pos=(23.0, 0, 16.5)),
        instance("props/swing", "Swing", pos=(13.5, 0, 17.3)),
        instance("props/sandbox", "Sandbox", pos=(17.5, 0, 17.2)),
        instance("props/vegetable_patch", "Vegetable_Patch", pos=(5.0, 0, 17.4)),
        instance("props/bird_bath", "Bird_Bath", pos=(9.5, 0, 16.5)),
    ]


def borders():
    """Flower beds along the side walls and low round shrubs beside the front path."""
    beds = [part("Bed_West", (-0.9, -0.015, 7.0), (1.2, 0.02, 11.0), "soil"),
            part("Bed_East", (20.9, -0.015, 7.0), (1.2, 0.02, 11.0), "soil")]
    blooms = ["flower_red", "flower_yellow", "flower_white"]
    for i, z in enumerate((2.0, 4.5, 7.0, 9.5, 12.0)):
        for side, x in (("W", -0.9), ("E", 20.9)):
            beds.append(instance("props/flower", "Flower_%s%d" % (side, i), pos=(x, 0, z),
                                 sets={"Bloom": {"components": [{"type": "MeshRenderer", "material": blooms[(i + (side == "E")) % 3]}]}}))
    shrubs = [part("Shrub_%d" % i, (9.5 + side * 1.05, 0.22, -2.5 - 2.2 * k), (0.55, 0.5, 0.55),
                   "leaves" if (i % 2) else "leaves_dark", "sphere")
              for i, (k, side) in enumerate([(k, s) for k in range(4) for s in (-1, 1)])]
    return beds + shrubs


def write_all():
    write_prefab("house/door", door_prefab())
    write_prefab("house/door_right", door_prefab(-1))
    rooms = []
    for build in ROOM_BUILDERS:
        room = build()
        write_prefab("house/" + room["name"].lower(), room)
        rooms.append(instance("house/" + room["name"].lower()))
    write_prefab("house/exterior", exterior())
    write_prefab("house/garden", garden())
    write_prefab("house/house", obj("House", children=[
        obj("Rooms", children=rooms), instance("house/exterior"), doors(), instance("house/garden")]))
