"""What the chores of the later levels hand the player: laundry on the line and at the ironing
board, cleaning things, and the rain. Like items.py: lists of parts on an item's root, which sits
on the surface below it (hanging things: the root is the lowest point, the line above it)."""
from scene import obj, part
from modelled import modelled


@modelled
def hanging_shirt(material="fabric_shirt"):
    """A shirt pegged on a line 0.62 m above the root, facing local +Z."""
    return [part("Body", (0, 0.3, 0), (0.42, 0.52, 0.02), material),
            part("Sleeve_L", (-0.28, 0.44, 0), (0.18, 0.22, 0.02), material, rot=(0, 0, -25)),
            part("Sleeve_R", (0.28, 0.44, 0), (0.18, 0.22, 0.02), material, rot=(0, 0, 25)),
            part("Collar", (0, 0.56, 0.012), (0.14, 0.05, 0.01), "paper"),
            part("Peg_L", (-0.16, 0.6, 0.015), (0.02, 0.07, 0.025), "plastic_red"),
            part("Peg_R", (0.16, 0.6, 0.015), (0.02, 0.07, 0.025), "plastic_red")]


@modelled
def hanging_dress(material="fabric_duvet_pink"):
    return [part("Top", (0, 0.48, 0), (0.3, 0.26, 0.02), material),
            part("Skirt", (0, 0.18, 0), (0.48, 0.36, 0.02), material),
            part("Belt", (0, 0.35, 0.012), (0.3, 0.04, 0.01), "paint_white"),
            part("Peg_L", (-0.1, 0.6, 0.015), (0.02, 0.07, 0.025), "plastic_blue"),
            part("Peg_R", (0.1, 0.6, 0.015), (0.02, 0.07, 0.025), "plastic_blue")]


@modelled
def hanging_towel():
    return [part("Towel", (0, 0.27, 0), (0.5, 0.62, 0.025), "fabric_towel"),
            part("Stripe", (0, 0.1, 0.014), (0.5, 0.05, 0.005), "paper"),
            part("Peg", (0, 0.6, 0.015), (0.02, 0.07, 0.025), "plastic_yellow")]


@modelled
def crumpled_clothes():
    """The dry washing dropped on the ironing board, creased."""
    return [part("Shirt", (-0.18, 0.025, 0), (0.38, 0.05, 0.3), "fabric_shirt", rot=(0, 12, 4)),
            part("Dress", (0.2, 0.03, 0.02), (0.34, 0.06, 0.28), "fabric_duvet_pink", rot=(3, -18, 0)),
            part("Sleeve", (-0.36, 0.02, 0.08), (0.14, 0.04, 0.1), "fabric_shirt", rot=(0, 40, 0))]


@modelled
def folded_stack():
    """Ironed clothes, folded into a neat pile."""
    return [part("Shirt", (0, 0.025, 0), (0.3, 0.05, 0.24), "fabric_shirt"),
            part("Dress", (0, 0.075, 0), (0.29, 0.05, 0.23), "fabric_duvet_pink"),
            part("Towel", (0, 0.12, 0), (0.28, 0.04, 0.22), "fabric_towel")]


@modelled
def iron():
    return [part("Sole", (0, 0.012, 0), (0.22, 0.025, 0.12), "steel"),
            part("Body", (-0.01, 0.05, 0), (0.2, 0.05, 0.11), "plastic_blue"),
            part("Nose", (0.11, 0.04, 0), (0.06, 0.04, 0.07), "plastic_blue", "sphere"),
            part("Handle", (-0.02, 0.1, 0), (0.14, 0.025, 0.03), "plastic_blue"),
            part("Handle_Post", (-0.08, 0.08, 0), (0.025, 0.05, 0.03), "plastic_blue")]


def steam():
    """Puffs over the board while she irons."""
    return [part("Puff_%d" % i, (x, y, z), (s, s * 0.8, s), "cloud", "sphere")
            for i, (x, y, z, s) in enumerate([(0.0, 0.14, 0.0, 0.08), (0.05, 0.22, 0.02, 0.1), (-0.04, 0.3, -0.02, 0.12)])]


@modelled
def broom():
    return [part("Stick", (0, 0.72, 0), (0.03, 1.3, 0.03), "wood_mid", "cylinder"),
            part("Head", (0, 0.05, 0), (0.32, 0.09, 0.07), "plastic_red"),
            part("Bristles", (0, 0.0, 0), (0.3, 0.03, 0.06), "wicker")]


@modelled
def mop_and_bucket():
    return [part("Bucket", (0, 0.15, 0), (0.3, 0.3, 0.3), "plastic_yellow", "cylinder"),
            part("Water", (0, 0.28, 0), (0.26, 0.02, 0.26), "water", "cylinder"),
            part("Handle", (0.02, 0.28, 0), (0.3, 0.015, 0.015), "steel", "cylinder", rot=(0, 0, 90)),
            part("Stick", (0.06, 0.75, 0.0), (0.03, 1.3, 0.03), "wood_light", "cylinder", rot=(0, 0, -8)),
            part("Mop", (0.0, 0.2, 0.0), (0.16, 0.14, 0.16), "fabric_laundry", "sphere")]


@modelled
def spray_and_cloth():
    return [part("Bottle", (0, 0.1, 0), (0.08, 0.2, 0.06), "plastic_blue"),
            part("Neck", (0, 0.22, 0), (0.03, 0.04, 0.03), "paint_white"),
            part("Trigger", (0.03, 0.25, 0), (0.07, 0.03, 0.03), "paint_white"),
            part("Cloth", (0.14, 0.01, 0.02), (0.18, 0.02, 0.16), "plastic_yellow", rot=(0, 20, 0))]


def dust_pile():
    """Crumbs and fluff on the floor."""
    return [part("Dust", (0, 0.015, 0), (0.34, 0.03, 0.26), "dust", "sphere"),
            part("Crumb_1", (0.12, 0.01, 0.1), (0.05, 0.02, 0.04), "toast"),
            part("Leaf", (-0.14, 0.006, -0.05), (0.09, 0.008, 0.05), "leaves_dark", rot=(0, 30, 0))]


def muddy_prints():
    """Footprints across the kitchen tiles."""
    return [part("Print_%d" % i, (x, 0.004, z), (0.11, 0.006, 0.25), "mud", "cylinder")
            for i, (x, z) in enumerate([(-0.25, -0.3), (-0.08, -0.05), (0.1, 0.2), (0.28, 0.45)])]


def window_smudges(width):
    """Grey marks on the inside of a pane, `width` wide, facing local +Z."""
    return [part("Smudge_%d" % i, (x * width, y, 0), (s, s * 0.8, 0.004), "dust", "sphere")
            for i, (x, y, s) in enumerate([(-0.25, 0.2, 0.2), (0.1, 0.05, 0.16), (0.3, 0.3, 0.12), (-0.05, 0.42, 0.1)])]


@modelled
def laundry_basket_full():
    return [part("Basket", (0, 0.18, 0), (0.55, 0.36, 0.4), "wicker"),
            part("Shirt", (-0.08, 0.37, 0), (0.3, 0.06, 0.25), "fabric_shirt", rot=(0, 10, 0)),
            part("Towel", (0.1, 0.39, 0.04), (0.26, 0.06, 0.2), "fabric_towel", rot=(0, -15, 0)),
            part("Handle_L", (-0.29, 0.3, 0), (0.03, 0.06, 0.14), "wicker"),
            part("Handle_R", (0.29, 0.3, 0), (0.03, 0.06, 0.14), "wicker")]


@modelled
def towel_stack():
    return [part("Towel_1", (0, 0.03, 0), (0.36, 0.06, 0.26), "fabric_towel"),
            part("Towel_2", (0, 0.09, 0), (0.34, 0.06, 0.25), "fabric_baby"),
            part("Towel_3", (0, 0.15, 0), (0.33, 0.06, 0.24), "fabric_towel")]


def open_sash(width, height):
    """An opened casement, swung into the room from its hinge at local -X; the root is its sill."""
    return [obj("Sash", pos=(-width / 2, 0, 0), rot=(0, -70, 0), children=[
        part("Pane", (width / 2, height / 2, 0), (width - 0.06, height - 0.06, 0.015), "glass"),
        part("Frame_T", (width / 2, height - 0.02, 0), (width, 0.04, 0.05), "trim_white"),
        part("Frame_B", (width / 2, 0.02, 0), (width, 0.04, 0.05), "trim_white"),
        part("Frame_L", (0.02, height / 2, 0), (0.04, height, 0.05), "trim_white"),
        part("Frame_R", (width - 0.02, height / 2, 0), (0.04, height, 0.05), "trim_white"),
        part("Handle", (width - 0.06, height / 2, 0.04), (0.02, 0.1, 0.03), "steel")])]


def rain_on_glass(width, height):
    """Drops and runs on a pane, just inside it."""
    out = []
    for i in range(5):
        x = (i - 2) * width / 5.5
        y = height * (0.25 + 0.55 * ((i * 37) % 10) / 10)
        out.append(part("Run_%d" % i, (x, y, 0), (0.012, 0.12 + 0.04 * (i % 3), 0.004), "rain"))
        out.append(part("Drop_%d" % i, (x + 0.05, y - 0.2, 0), (0.025, 0.03, 0.004), "rain", "sphere"))
    return out


def rain_curtain(name, pos, width, depth, height=3.0):
    """Falling rain over a patch of ground: streaks that the `Rain_Fall` clip drops and lifts again."""
    streaks = []
    n = 0
    step = 1.2
    for i in range(int(width / step) + 1):
        for k in range(int(depth / step) + 1):
            x = -width / 2 + i * step + (k % 2) * step / 2
            z = -depth / 2 + k * step
            y = (((i * 7 + k * 3) % 5) / 5.0) * height
            streaks.append(part("Streak_%d" % n, (x, y, z), (0.012, 0.45, 0.012), "rain"))
            n += 1
    return obj(name, pos=pos, children=[
        obj("Fall", comps=[{"type": "Animation", "clips": ["Rain_Fall"]}], children=streaks)])


def clips():
    """The clips these props play: (name, clip)."""
    return [("Rain_Fall", {"length": 0.5, "loop": True, "tracks": [
        {"path": "", "property": "position", "keys": [[0, [0, 0.6, 0]], [0.5, [0, -0.6, 0]]]}]})]
