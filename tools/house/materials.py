"""The house's materials. Family clothes are the eight materials the menu re-textures; the
mother's two come with the player."""
from materials_later import LATER
from scene import write

FAMILY = {  # family 0's textures until the menu puts the chosen family's on them
    "Father_material_home": ("#ffffff", "family0_father_home", None),
    "Father_material_Bussiness": ("#ffffff", "family0_father_business", None),
    "Daughter_material_home": ("#ffffff", "family0_daughter_home", None),
    "Daughter_material_school": ("#ffffff", "family0_daughter_school", None),
    "Baby_material": ("#ffffff", "family0_baby", None),
    "Baby_Hair_material": ("#ffffff", "family0_baby_hair", None),
}

HOUSE = {
    # floors, walls, ceilings
    "floor_wood": ("#b88a5a", "wood", (4, 4)),
    "floor_wood_light": ("#d8b58a", "wood", (4, 4)),
    "floor_tiles": ("#e6e2da", "tiles", (6, 6)),
    "floor_tiles_blue": ("#bcd4e6", "tiles", (5, 5)),
    "floor_laundry": ("#c9c4bb", "tiles", (4, 4)),
    "floor_wood_dark": ("#8f5f3c", "wood", (4, 4)),
    "floor_hall": ("#d8d0c2", "checker", (6, 6)),
    "floor_kitchen": ("#d9a383", "tiles", (6, 6)),
    "wall_white": ("#f1eee8", "wall_paint", (2, 1)),
    "wall_cream": ("#efe2c6", "wall_paint", (2, 1)),
    "wall_sage": ("#c9d9bf", "wall_paint", (2, 1)),
    "wall_peach": ("#f4d2c0", "wall_paint", (2, 1)),
    "wall_sky": ("#c6dcef", "wall_paint", (2, 1)),
    "wall_lilac": ("#ddd0ea", "wall_paint", (2, 1)),
    "wall_bath": ("#d3ecef", "wall_paint", (2, 1)),
    "wall_kitchen": ("#ffd966", "wall_paint", (2, 1)),
    "wall_corridor": ("#e6c28e", "fabric", (4, 2)),
    "wall_hall": ("#aac6a4", "wall_paint", (2, 1)),
    "roof_tiles": ("#b5553a", "roof_tiles", None),
    "chimney_brick": ("#a9583f", "bricks", (1, 2)),
    "ceiling": ("#fbfaf7", None, None),
    "door_wood": ("#a8754a", "wood", (1, 2)),
    "door_white": ("#f4f1ea", None, None),
    "front_door": ("#6d3b2a", "wood", (1, 2)),
    "trim_white": ("#fbfbf8", None, None),
    "glass": ([0.7, 0.85, 0.95, 0.35], None, None),
    "metal_brass": ("#c9a44a", None, None),
    # furniture
    "wood_dark": ("#6b4a32", "wood", None),
    "wood_mid": ("#9a6b44", "wood", None),
    "wood_light": ("#d2ad80", "wood", None),
    "paint_white": ("#f3f1ec", None, None),
    "paint_cream": ("#ece3cf", None, None),
    "paint_blue": ("#6a93c4", None, None),
    "paint_pink": ("#eaa2bd", None, None),
    "paint_mint": ("#a6dcc6", None, None),
    "fabric_sofa": ("#5c7fa3", "fabric", (2, 2)),
    "fabric_cushion": ("#e7b75f", "fabric", None),
    "fabric_bed": ("#f2efe8", "fabric", (2, 2)),
    "fabric_duvet": ("#7ea6c9", "fabric", (2, 2)),
    "fabric_duvet_pink": ("#f0b4c8", "fabric", (2, 2)),
    "fabric_baby": ("#f7e9b8", "fabric", None),
    "fabric_rug_red": ("#b3503f", "fabric", (3, 3)),
    "fabric_rug_blue": ("#4d6f96", "fabric", (3, 3)),
    "fabric_rug_green": ("#7da36a", "fabric", (3, 3)),
    "fabric_curtain": ("#e8d6a8", "fabric", (1, 2)),
    "fabric_towel": ("#5fb0c9", "fabric", None),
    "fabric_shirt": ("#d9534f", "fabric", None),
    "fabric_socks": ("#9c6ad0", "fabric", None),
    "fabric_laundry": ("#b0b8c8", "fabric", None),
    "fabric_picnic": ("#d84a4a", "checker", (4, 4)),
    "wicker": ("#c49a5a", "fabric", (2, 2)),
    "steel": ("#b9bec4", None, None),
    "steel_dark": ("#6f757c", None, None),
    "appliance_white": ("#f5f6f7", None, None),
    "black_glossy": ("#1b1d22", None, None),
    "screen_blue": ("#1f3550", None, None),
    "counter_top": ("#d9d3c7", "tiles", (4, 1)),
    "cabinet": ("#e9e3d6", None, None),
    "ceramic": ("#fbfbfb", None, None),
    "water": ([0.55, 0.8, 0.95, 0.7], None, None),
    "rubber_yellow": ("#ffd23f", None, None),
    "plastic_red": ("#e04848", None, None),
    "plastic_blue": ("#3f7fe0", None, None),
    "plastic_green": ("#4cb85a", None, None),
    "plastic_yellow": ("#f3c93b", None, None),
    "plastic_grey": ("#7c8288", None, None),
    "plastic_dark_green": ("#2f5f3a", None, None),
    "lamp_glow": ("#fff1b8", None, None),
    "lamp_shade": ("#f3e4c4", "fabric", None),
    "book_red": ("#a8413a", None, None),
    "book_blue": ("#3d5f9a", None, None),
    "book_green": ("#4d8a5a", None, None),
    "book_yellow": ("#d6a73a", None, None),
    "paper": ("#fbfaf4", None, None),
    "cardboard": ("#c79a62", None, None),
    # food and kitchen things
    "milk": ("#fdfdf8", None, None),
    "bottle_cap": ("#6cb6e8", None, None),
    "bread": ("#d69a52", None, None),
    "toast": ("#b06a2c", None, None),
    "juice": ("#f59a23", None, None),
    "plate": ("#ffffff", None, None),
    "fruit_red": ("#d23a3a", None, None),
    "fruit_green": ("#7cc04a", None, None),
    # people
    "skin": ("#e8b896", None, None),
    "skin_dark": ("#b07a56", None, None),
    "hair_brown": ("#5a3a24", None, None),
    "hair_dark": ("#2a2018", None, None),
    "trousers": ("#39465a", "fabric", None),
    "shoes": ("#2b2622", None, None),
    "eyes": ("#1d1d22", None, None),
    "eye_white": ("#fbfbf7", None, None),
    "blush": ("#f2a49a", None, None),
    "lips": ("#b5524e", None, None),
    # garden
    "grass": ("#7fb85a", "grass", (30, 30)),
    "lawn_dark": ("#5f9a44", "grass", (6, 6)),
    "meadow": ("#6ca64f", "grass", (100, 100)),
    "path_stone": ("#c8c2b4", "tiles", (2, 6)),
    "soil": ("#5a3f2a", "grass", (2, 2)),
    "sand": ("#ead7a4", "fabric", (2, 2)),
    "terracotta": ("#c0643c", None, None),
    "leaves": ("#4f9a3f", "grass", None),
    "leaves_dark": ("#3c7a35", "grass", None),
    "bark": ("#6a4a30", "wood", None),
    "flower_red": ("#e0445a", None, None),
    "flower_yellow": ("#f5d442", None, None),
    "flower_white": ("#f7f4ee", None, None),
    "fence": ("#f0ebe0", "wood", (4, 1)),
    "shadow": ([0.08, 0.06, 0.05, 0.62], "blob", None),
    # markers of the things to do
    "highlight": ([1.0, 0.84, 0.3, 0.4], None, None),
    "highlight_core": ([1.0, 0.95, 0.65, 0.55], None, None),
    "bin_green": ("#3f7a4a", None, None),
    # the modelled things: their colours are in the model, their grain and weave in the atlas
    "model_atlas": ("#ffffff", "model_atlas", None),
}

HOUSE.update(LATER)


def material(color, texture, scale, offset=None):
    m = {"color": color}
    if texture:
        m["mainTexture"] = texture
    if scale:
        m["mainTextureScale"] = list(scale)
    if offset:
        m["mainTextureOffset"] = list(offset)
    return m


SIDING_REPEAT = 1.44  # metres of wall one repeat of the siding picture covers
BANDS = {}


def siding(y0, y1):
    """The outside skin for a wall piece from y0 to y1: a box stretches its picture over each face,
    so each height of piece gets its own scale and offset, and the boards line up across pieces."""
    name = "exterior_wall_%03d_%03d" % (round(y0 * 100), round(y1 * 100))
    if name not in BANDS:
        BANDS[name] = material("#ecdcc0", "siding", (4, round((y1 - y0) / SIDING_REPEAT, 4)),
                               (0, round(y0 / SIDING_REPEAT % 1, 4)))
        write("materials/" + name + ".json", BANDS[name])
    return name


def write_all():
    for name, entry in list(FAMILY.items()) + list(HOUSE.items()):
        write("materials/" + name + ".json", material(*entry))


SHARED = {"Mother_material", "Mother_Arm_material"}


def names():
    return set(FAMILY) | set(HOUSE) | SHARED | set(BANDS)
