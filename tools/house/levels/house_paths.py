"""Where the levels reach into the house: a room's furniture and the doors, by the names rooms.py
gives them. A level may switch a piece of furniture's parts off and on (an opened wardrobe, a
lamp lit) for its own play; the scene is loaded afresh for every level."""


def furniture(room, name, part=None):
    path = "/House/Rooms/%s/Furniture/%s" % (room, name)
    return path + "/" + part if part else path


def door(name):
    return "/House/Doors/" + name
