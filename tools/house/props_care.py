"""Things for looking after the family in the later levels: homework, the baby's nap, a sick
day and the father's homecoming. Like items.py: lists of parts on an item's root, which sits on
the surface below it."""
from scene import obj, part
from modelled import modelled


@modelled
def school_bag_with_notebook():
    return [part("Bag", (0, 0.16, 0), (0.32, 0.32, 0.15), "fabric_sofa"),
            part("Flap", (0, 0.27, 0.04), (0.33, 0.12, 0.09), "paint_blue"),
            part("Buckle", (0, 0.24, 0.09), (0.05, 0.04, 0.01), "metal_brass"),
            part("Notebook", (0.04, 0.34, -0.02), (0.22, 0.1, 0.025), "notebook", rot=(0, 0, 8)),
            part("Strap", (0, 0.33, -0.07), (0.24, 0.02, 0.02), "paint_blue")]


@modelled
def notebook_open():
    return [part("Page_L", (-0.1, 0.005, 0), (0.2, 0.01, 0.27), "paper", rot=(0, 0, 3)),
            part("Page_R", (0.1, 0.005, 0), (0.2, 0.01, 0.27), "paper", rot=(0, 0, -3)),
            part("Cover", (0, 0.0, 0), (0.42, 0.006, 0.29), "notebook"),
            part("Lines", (0.1, 0.011, 0), (0.16, 0.002, 0.2), "newspaper")]


@modelled
def pencil_case():
    return [part("Case", (0, 0.03, 0), (0.22, 0.06, 0.08), "paint_pink", "capsule", rot=(0, 0, 90)),
            part("Pencil", (0.02, 0.075, 0.0), (0.012, 0.19, 0.012), "pencil", "cylinder", rot=(0, 0, 80)),
            part("Tip", (0.115, 0.09, 0.0), (0.012, 0.02, 0.012), "wood_light", "sphere"),
            part("Ruler", (-0.02, 0.065, -0.03), (0.2, 0.005, 0.03), "plastic_yellow")]


@modelled
def desk_lamp():
    """A jointed lamp, switched off; `desk_lamp_glow` is its light."""
    return [part("Base", (0, 0.015, 0), (0.16, 0.03, 0.16), "steel_dark", "cylinder"),
            part("Switch", (0.05, 0.035, 0.04), (0.03, 0.015, 0.03), "plastic_red"),
            part("Arm_1", (0, 0.17, -0.03), (0.02, 0.3, 0.02), "steel_dark", "cylinder", rot=(-12, 0, 0)),
            part("Arm_2", (0, 0.33, 0.06), (0.02, 0.24, 0.02), "steel_dark", "cylinder", rot=(55, 0, 0)),
            part("Shade", (0, 0.34, 0.17), (0.14, 0.13, 0.14), "paint_blue", "cylinder", rot=(25, 0, 0)),
            part("Bulb", (0, 0.3, 0.19), (0.06, 0.05, 0.06), "steel", "sphere")]


def desk_lamp_glow():
    return [part("Bulb", (0, 0.3, 0.19), (0.075, 0.06, 0.075), "lamp_glow", "sphere"),
            part("Pool", (0, 0.003, 0.22), (0.5, 0.004, 0.4), "lamp_light_pool", "cylinder")]


@modelled
def baby_bottle():
    return [part("Bottle", (0, 0.08, 0), (0.065, 0.16, 0.065), "milk", "cylinder"),
            part("Ring", (0, 0.165, 0), (0.07, 0.02, 0.07), "paint_pink", "cylinder"),
            part("Teat", (0, 0.19, 0), (0.04, 0.05, 0.04), "bottle_cap", "capsule")]


@modelled
def pacifier():
    return [part("Shield", (0, 0.03, 0), (0.07, 0.05, 0.02), "paint_mint", "sphere"),
            part("Ring", (0, 0.03, -0.02), (0.05, 0.01, 0.05), "paint_pink", "cylinder", rot=(90, 0, 0)),
            part("Teat", (0, 0.03, 0.025), (0.025, 0.03, 0.025), "bottle_cap", "capsule", rot=(90, 0, 0)),
            part("Box", (0.09, 0.02, 0), (0.09, 0.04, 0.07), "paper")]


@modelled
def teddy():
    return [part("Body", (0, 0.1, 0), (0.16, 0.2, 0.13), "wood_light", "sphere"),
            part("Head", (0, 0.24, 0.01), (0.13, 0.12, 0.12), "wood_light", "sphere"),
            part("Ear_L", (-0.05, 0.3, 0), (0.045, 0.045, 0.03), "wood_mid", "sphere"),
            part("Ear_R", (0.05, 0.3, 0), (0.045, 0.045, 0.03), "wood_mid", "sphere"),
            part("Snout", (0, 0.23, 0.065), (0.05, 0.04, 0.04), "paint_cream", "sphere"),
            part("Nose", (0, 0.24, 0.085), (0.02, 0.015, 0.015), "eyes", "sphere"),
            part("Arm_L", (-0.085, 0.12, 0.02), (0.05, 0.1, 0.05), "wood_light", "capsule", rot=(0, 0, -30)),
            part("Arm_R", (0.085, 0.12, 0.02), (0.05, 0.1, 0.05), "wood_light", "capsule", rot=(0, 0, 30)),
            part("Bow", (0, 0.18, 0.06), (0.06, 0.025, 0.02), "ribbon_gold")]


def closed_curtains(width):
    """Two drawn curtains meeting in the middle, on their own rod; the root is under the rod's middle."""
    half = width / 2
    folds = []
    for side, sx in (("L", -1), ("R", 1)):
        for k in range(4):
            x = sx * (half * (k + 0.5) / 4)
            folds.append(part("Fold_%s%d" % (side, k), (x, 1.45, 0.01 * (k % 2)), (half / 4 + 0.02, 1.5, 0.05),
                              "fabric_curtain", "cylinder"))
    return [part("Rod", (0, 2.22, 0), (width + 0.15, 0.03, 0.03), "wood_light")] + folds


@modelled
def thermometer():
    return [part("Case", (0, 0.012, 0), (0.2, 0.024, 0.06), "paint_white"),
            part("Stick", (0, 0.03, 0), (0.15, 0.012, 0.018), "appliance_white", "capsule", rot=(0, 0, 90)),
            part("Tip", (0.075, 0.03, 0), (0.015, 0.015, 0.015), "steel", "sphere"),
            part("Display", (-0.03, 0.037, 0), (0.04, 0.004, 0.012), "screen_blue")]


@modelled
def medicine():
    return [part("Bottle", (0, 0.07, 0), (0.07, 0.14, 0.07), "medicine", "cylinder"),
            part("Cap", (0, 0.15, 0), (0.06, 0.03, 0.06), "paint_white", "cylinder"),
            part("Label", (0, 0.07, 0.034), (0.05, 0.06, 0.004), "paper"),
            part("Spoon", (0.09, 0.005, 0.02), (0.13, 0.01, 0.03), "steel", rot=(0, 20, 0))]


@modelled
def soup_pot():
    return [part("Pot", (0, 0.08, 0), (0.26, 0.16, 0.26), "steel", "cylinder"),
            part("Soup", (0, 0.15, 0), (0.23, 0.01, 0.23), "soup", "cylinder"),
            part("Handle_L", (-0.16, 0.13, 0), (0.06, 0.02, 0.03), "black_glossy"),
            part("Handle_R", (0.16, 0.13, 0), (0.06, 0.02, 0.03), "black_glossy")]


@modelled
def soup_bowl():
    return [part("Tray", (0, 0.01, 0), (0.38, 0.02, 0.28), "wood_light"),
            part("Bowl", (0, 0.05, 0), (0.16, 0.07, 0.16), "ceramic", "cylinder"),
            part("Soup", (0, 0.082, 0), (0.14, 0.006, 0.14), "soup", "cylinder"),
            part("Spoon", (0.13, 0.025, 0), (0.03, 0.01, 0.15), "steel"),
            part("Bread", (-0.12, 0.035, 0.05), (0.08, 0.04, 0.06), "bread")]


@modelled
def folded_blanket():
    return [part("Blanket", (0, 0.06, 0), (0.5, 0.12, 0.36), "blanket_wool"),
            part("Fold", (0, 0.125, 0.12), (0.5, 0.012, 0.04), "fabric_cushion")]


def flames():
    """A gas ring alight under a pot."""
    return [part("Flame_%d" % i, (x, 0.02, z), (0.035, 0.04, 0.035), "flame", "sphere")
            for i, (x, z) in enumerate([(0.08, 0), (-0.08, 0), (0, 0.08), (0, -0.08), (0.055, 0.055), (-0.055, -0.055)])]


@modelled
def slippers():
    return [obj("Slipper_%s" % s, pos=(x, 0, 0), children=[
        part("Sole", (0, 0.015, 0), (0.1, 0.03, 0.27), "paint_cream", "capsule", rot=(90, 0, 0)),
        part("Top", (0, 0.04, 0.05), (0.1, 0.04, 0.14), "slipper", "sphere")]) for s, x in (("L", -0.07), ("R", 0.07))]


@modelled
def newspaper():
    return [part("Paper", (0, 0.02, 0), (0.3, 0.04, 0.12), "newspaper", "cylinder", rot=(0, 0, 90)),
            part("Band", (0, 0.02, 0), (0.04, 0.045, 0.125), "plastic_red", "cylinder", rot=(0, 0, 90))]


def newspaper_open():
    return [part("Sheet", (0, 0.18, 0), (0.5, 0.36, 0.01), "newspaper"),
            part("Headline", (0, 0.3, 0.006), (0.4, 0.05, 0.002), "black_glossy")]


@modelled
def briefcase():
    return [part("Case", (0, 0.16, 0), (0.42, 0.3, 0.1), "wood_dark"),
            part("Handle", (0, 0.33, 0), (0.12, 0.04, 0.03), "black_glossy"),
            part("Clasp_L", (-0.12, 0.27, 0.052), (0.04, 0.03, 0.01), "metal_brass"),
            part("Clasp_R", (0.12, 0.27, 0.052), (0.04, 0.03, 0.01), "metal_brass")]


@modelled
def dinner_pot():
    return soup_pot() + [part("Lid", (0, 0.17, 0), (0.27, 0.02, 0.27), "steel", "cylinder"),
                         part("Knob", (0, 0.19, 0), (0.04, 0.03, 0.04), "black_glossy", "sphere")]


@modelled
def dinner_table():
    """Dinner laid for the family on the dining table, whose top is the root."""
    places = []
    for i, (x, z) in enumerate([(-0.4, -0.3), (0.4, -0.3), (-0.4, 0.3), (0.4, 0.3)]):
        places.append(part("Plate_%d" % i, (x, 0.01, z), (0.24, 0.02, 0.24), "plate", "cylinder"))
        places.append(part("Food_%d" % i, (x, 0.03, z), (0.14, 0.025, 0.12), "soup", "sphere"))
        places.append(part("Greens_%d" % i, (x + 0.05, 0.03, z + 0.03), (0.06, 0.02, 0.05), "lettuce", "sphere"))
    return places + [part("Pot", (0, 0.08, 0), (0.26, 0.16, 0.26), "steel", "cylinder"),
                     part("Stew", (0, 0.155, 0), (0.23, 0.01, 0.23), "soup", "cylinder"),
                     part("Bread", (0.0, 0.04, 0.16), (0.2, 0.07, 0.1), "bread", "capsule", rot=(0, 0, 90)),
                     part("Jug", (-0.2, 0.09, 0.05), (0.09, 0.18, 0.09), "glass", "cylinder"),
                     part("Candle", (0.22, 0.09, 0.02), (0.03, 0.18, 0.03), "paint_cream", "cylinder"),
                     part("Flame", (0.22, 0.2, 0.02), (0.025, 0.04, 0.025), "flame", "sphere")]
