"""What the errands and housework of levels 6 to 11 hand the player: the watering can, the parcel, the pot and the
vegetables, dishes and bin bags. Each function returns the parts of one item, its root on the
surface below it, front to local +Z."""
from scene import obj, part
from modelled import modelled


@modelled
def watering_can():
    return [part("Body", (0, 0.11, 0), (0.2, 0.22, 0.14), "plastic_green", "cylinder", rot=(0, 0, 0)),
            part("Top", (0, 0.225, 0), (0.12, 0.02, 0.1), "plastic_dark_green", "cylinder"),
            part("Handle", (-0.02, 0.27, 0), (0.16, 0.025, 0.03), "plastic_dark_green"),
            part("Handle_Back", (-0.1, 0.2, 0), (0.025, 0.14, 0.03), "plastic_dark_green"),
            part("Spout", (0.15, 0.17, 0), (0.03, 0.2, 0.03), "plastic_green", "cylinder", rot=(0, 0, -55)),
            part("Rose", (0.23, 0.23, 0), (0.06, 0.025, 0.06), "steel", "cylinder", rot=(0, 0, -55))]


def pour_stream(length=0.5):
    """Water falling from a can's rose, downwards from the root."""
    return [part("Stream", (0, -length / 2, 0), (0.03, length, 0.03), "water", "cylinder"),
            part("Splash", (0, -length, 0), (0.14, 0.02, 0.14), "water", "cylinder")]


@modelled
def parcel():
    return [part("Box", (0, 0.13, 0), (0.36, 0.26, 0.28), "cardboard"),
            part("Tape_Top", (0, 0.261, 0), (0.07, 0.004, 0.285), "paper"),
            part("Tape_Side", (0, 0.13, 0.141), (0.07, 0.26, 0.004), "paper"),
            part("Label", (0.1, 0.262, -0.05), (0.12, 0.004, 0.09), "paper"),
            part("Stripe", (0.1, 0.265, -0.05), (0.09, 0.003, 0.02), "book_red")]


@modelled
def vegetables():
    """A carrot, a tomato and a lettuce on a small tray."""
    return [part("Tray", (0, 0.01, 0), (0.3, 0.02, 0.2), "ceramic"),
            part("Carrot", (-0.06, 0.04, -0.04), (0.035, 0.2, 0.035), "juice", "capsule", rot=(0, 0, 90)),
            part("Carrot_Top", (0.06, 0.04, -0.04), (0.04, 0.03, 0.04), "leaves", "sphere"),
            part("Tomato", (-0.08, 0.055, 0.05), (0.07, 0.065, 0.07), "fruit_red", "sphere"),
            part("Lettuce", (0.07, 0.07, 0.04), (0.12, 0.1, 0.12), "fruit_green", "sphere")]


@modelled
def cutting_board():
    return [part("Board", (0, 0.012, 0), (0.38, 0.024, 0.25), "wood_light"),
            part("Knife_Blade", (0.05, 0.028, 0.08), (0.18, 0.006, 0.03), "steel"),
            part("Knife_Handle", (-0.08, 0.03, 0.08), (0.09, 0.012, 0.024), "black_glossy")]


@modelled
def chopped_vegetables():
    return cutting_board() + [
        part("Carrot_%d" % i, (-0.1 + i * 0.035, 0.03, -0.03), (0.03, 0.01, 0.03), "juice", "cylinder")
        for i in range(4)] + [
        part("Tomato_1", (0.06, 0.035, -0.04), (0.05, 0.02, 0.05), "fruit_red", "sphere"),
        part("Leaf_1", (0.1, 0.03, 0.02), (0.07, 0.015, 0.05), "fruit_green", "sphere")]


@modelled
def pot(full=False):
    parts = [part("Pot", (0, 0.09, 0), (0.26, 0.18, 0.26), "steel", "cylinder"),
             part("Rim", (0, 0.18, 0), (0.27, 0.015, 0.27), "steel_dark", "cylinder"),
             part("Handle_L", (-0.16, 0.15, 0), (0.06, 0.02, 0.03), "black_glossy"),
             part("Handle_R", (0.16, 0.15, 0), (0.06, 0.02, 0.03), "black_glossy")]
    if full:
        parts.append(part("Soup", (0, 0.165, 0), (0.235, 0.01, 0.235), "juice", "cylinder"))
    return parts


def flame():
    """A ring of blue flames under a pot on a burner."""
    return [part("Flame_%d" % i, (0.15 * dx, 0.02, 0.15 * dz), (0.035, 0.05, 0.035), "screen_blue", "sphere")
            for i, (dx, dz) in enumerate([(1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7),
                                          (-0.7, -0.7)])]


def steam():
    return [part("Puff_%d" % i, (0.03 * (i % 2 * 2 - 1), 0.06 + 0.08 * i, 0), (0.07 + 0.02 * i,) * 3, "paint_white",
                 "sphere") for i in range(3)]


def soup_bowl():
    return [part("Bowl", (0, 0.035, 0), (0.16, 0.07, 0.16), "ceramic", "cylinder"),
            part("Soup", (0, 0.065, 0), (0.14, 0.01, 0.14), "juice", "cylinder")]


@modelled
def dirty_plate():
    return [part("Plate", (0, 0.01, 0), (0.24, 0.02, 0.24), "plate", "cylinder"),
            part("Rim", (0, 0.02, 0), (0.26, 0.01, 0.26), "ceramic", "cylinder"),
            part("Crumbs", (0.03, 0.027, -0.02), (0.1, 0.006, 0.07), "toast", "sphere"),
            part("Sauce", (-0.04, 0.026, 0.04), (0.07, 0.005, 0.05), "fruit_red", "sphere")]


@modelled
def plate_stack(n=3):
    return [part("Plate_%d" % i, (0, 0.01 + i * 0.022, 0), (0.24, 0.02, 0.24), "plate", "cylinder") for i in range(n)]


@modelled
def bin_bag(material="black_glossy"):
    return [part("Bag", (0, 0.2, 0), (0.34, 0.4, 0.3), material, "sphere"),
            part("Neck", (0, 0.42, 0), (0.08, 0.08, 0.08), material, "sphere"),
            part("Tie_L", (-0.04, 0.47, 0), (0.06, 0.04, 0.03), material, "sphere", rot=(0, 0, 30)),
            part("Tie_R", (0.04, 0.47, 0), (0.06, 0.04, 0.03), material, "sphere", rot=(0, 0, -30))]


def wet_soil(width, depth):
    return [part("Wet", (0, 0.003, 0), (width, 0.006, depth), "water")]


def bath_water():
    """The water of a filled bath, bubbles on top; its root at the tub's inner floor."""
    bubbles = [part("Bubble_%d" % i, (x, 0.12, z), (s, s * 0.7, s), "paint_white", "sphere")
               for i, (x, z, s) in enumerate([(-0.5, 0.1, 0.12), (-0.35, -0.12, 0.09), (0.3, 0.15, 0.1),
                                              (0.5, -0.1, 0.13), (0.05, 0.18, 0.08), (-0.1, -0.15, 0.1)])]
    return [part("Water", (0, 0.06, 0), (1.5, 0.12, 0.55), "water")] + bubbles


def tap_stream(length):
    return [part("Stream", (0, -length / 2, 0), (0.04, length, 0.04), "water", "cylinder")]


def sink_water():
    return [part("Water", (0, 0, 0), (0.5, 0.02, 0.34), "water"),
            part("Foam_1", (-0.1, 0.015, 0.05), (0.14, 0.05, 0.12), "paint_white", "sphere"),
            part("Foam_2", (0.1, 0.015, -0.06), (0.16, 0.05, 0.12), "paint_white", "sphere")]


@modelled
def small_bin_bag():
    return [part("Bag", (0, 0.06, 0), (0.22, 0.14, 0.22), "plastic_grey", "sphere"),
            part("Knot", (0, 0.14, 0), (0.06, 0.06, 0.06), "plastic_grey", "sphere")]
