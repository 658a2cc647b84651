"""Where everything is: the rooms' rectangles, the doorways, windows and open passages.
Metres; x east, z north, the floor at y 0. Rooms meet on wall centre lines."""

WALL_H = 2.7
HALF = 0.075           # half an interior wall; a room's own paint covers its half
OUTER = 0.12           # the outside skin of the exterior walls
DOOR_W, DOOR_H = 1.2, 2.15   # the hole in the wall; the clear opening inside the frame is 1.1 x 2.1

# name: (x0, x1, z0, z1, floor, walls). Every room has walls and a floor of its own, so where she
# stands reads at a glance: the corridor's ochre paper, the hall's green and its chequered floor,
# the kitchen's yellow over terracotta.
ROOMS = {
    "Parents_Bedroom": (0.0, 5.5, 9.0, 14.0, "floor_wood", "wall_sage"),
    "Bathroom": (5.5, 8.5, 9.0, 14.0, "floor_tiles_blue", "wall_bath"),
    "Laundry": (8.5, 11.0, 9.0, 14.0, "floor_laundry", "wall_white"),
    "Daughter_Room": (11.0, 15.5, 9.0, 14.0, "floor_wood_light", "wall_lilac"),
    "Baby_Room": (15.5, 20.0, 9.0, 14.0, "floor_wood_light", "wall_peach"),
    "Corridor": (0.0, 20.0, 7.5, 9.0, "floor_wood_dark", "wall_corridor"),
    "Living_Room": (0.0, 8.0, 0.0, 7.5, "floor_wood", "wall_sky"),
    "Hall": (8.0, 11.0, 0.0, 7.5, "floor_hall", "wall_hall"),
    "Kitchen": (11.0, 20.0, 0.0, 7.5, "floor_kitchen", "wall_kitchen"),
}
HOUSE = (0.0, 20.0, 0.0, 14.0)

# Doors by number (the index into the level data's door blockers). "into": the room the leaf
# swings into; "line": the wall the doorway is in, ("z", 9.0) is the wall along x at z = 9.
DOORS = [
    # Hung on its east side: open, its leaf keeps clear of the way to the west of the room.
    {"name": "Door_Parents", "line": ("z", 9.0), "at": 3.0, "into": "Parents_Bedroom", "hinge": "right"},
    {"name": "Door_Bathroom", "line": ("z", 9.0), "at": 7.0, "into": "Bathroom"},
    {"name": "Door_Laundry", "line": ("z", 9.0), "at": 9.75, "into": "Laundry"},
    {"name": "Door_Daughter", "line": ("z", 9.0), "at": 13.25, "into": "Daughter_Room"},
    {"name": "Door_Baby", "line": ("z", 9.0), "at": 17.75, "into": "Baby_Room"},
    {"name": "Door_Living", "line": ("x", 8.0), "at": 3.75, "into": "Living_Room"},
    {"name": "Door_Kitchen_Hall", "line": ("x", 11.0), "at": 3.75, "into": "Kitchen"},
    # Hung on its west side: open, it stands in the kitchen's corner, clear of the way east.
    {"name": "Door_Kitchen_Corridor", "line": ("z", 7.5), "at": 12.5, "into": "Kitchen", "hinge": "right"},
    {"name": "Front_Door", "line": ("z", 0.0), "at": 9.5, "into": "Hall", "leaf": "front_door"},
    {"name": "Garden_Door", "line": ("z", 0.0), "at": 18.0, "into": "Kitchen", "leaf": "door_white"},
]

# Open passages and windows: (line, centre, width, bottom, top).
PASSAGES = [(("z", 7.5), 9.5, 2.6, 0.0, 2.4)]
WINDOWS = [
    (("z", 14.0), 4.3, 1.3, 0.9, 2.1),
    (("x", 0.0), 11.5, 1.2, 0.9, 2.1),
    (("z", 14.0), 7.0, 0.8, 1.3, 2.1),
    (("z", 14.0), 9.75, 0.8, 1.3, 2.1),
    (("z", 14.0), 13.25, 1.4, 0.9, 2.1),
    (("z", 14.0), 17.75, 1.4, 0.9, 2.1),
    (("x", 20.0), 11.5, 1.2, 0.9, 2.1),
    (("z", 0.0), 3.0, 2.0, 0.7, 2.1),
    (("x", 0.0), 3.75, 1.6, 0.9, 2.1),
    (("z", 0.0), 14.0, 1.6, 1.0, 2.1),
    (("x", 20.0), 4.5, 1.2, 1.1, 2.1),
]


def openings_on(axis, at, lo, hi):
    """Every hole in the wall line (axis, at) between lo and hi: (centre, width, bottom, top, kind)."""
    out = []
    for d in DOORS:
        if d["line"] == (axis, at) and lo < d["at"] < hi:
            out.append((d["at"], DOOR_W, 0.0, DOOR_H, "door"))
    for line, c, w, b, t in PASSAGES:
        if line == (axis, at) and lo < c < hi:
            out.append((c, w, b, t, "passage"))
    for line, c, w, b, t in WINDOWS:
        if line == (axis, at) and lo < c < hi:
            out.append((c, w, b, t, "window"))
    return sorted(out)


def door_frame(d):
    """World position and heading of a door: the door's local +Z points into its room."""
    axis, at = d["line"]
    x0, x1, z0, z1 = ROOMS[d["into"]][:4]
    if axis == "z":
        pos = (d["at"], 0.0, at)
        heading = 0 if (z0 + z1) / 2 > at else 180
    else:
        pos = (at, 0.0, d["at"])
        heading = 90 if (x0 + x1) / 2 > at else 270
    return pos, heading
