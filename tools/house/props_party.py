"""Party and picnic things for the later levels: balloons, bunting, confetti, a birthday cake, gifts
and a picnic. Like items.py: lists of parts on an item's root, which sits on the surface below it."""
from clips import write_clip
from scene import obj, part
from modelled import modelled

BALLOONS = ["balloon_red", "balloon_blue", "balloon_yellow", "balloon_green"]


def balloon(name, pos, material, string=0.7):
    x, y, z = pos
    return obj(name, pos=pos, children=[
        part("Ball", (0, 0, 0), (0.26, 0.32, 0.26), material, "sphere"),
        part("Knot", (0, -0.17, 0), (0.04, 0.04, 0.04), material, "sphere"),
        part("String", (0, -0.17 - string / 2, 0), (0.006, string, 0.006), "paper", "cylinder")])


def balloon_bunch(count=4, height=1.0):
    """Balloons on strings that meet at the root."""
    spots = [(-0.15, 0.05), (0.16, -0.04), (0.0, 0.17), (0.05, -0.18), (-0.2, -0.12)]
    out = []
    for i in range(count):
        x, z = spots[i % len(spots)]
        y = height + 0.12 * (i % 3)
        out.append(obj("Balloon_%d" % i, rot=(x * 60, 0, -z * 60), children=[
            balloon("Ball", (0, y, 0), BALLOONS[i % len(BALLOONS)], string=y - 0.17)]))
    return out + [part("Weight", (0, 0.03, 0), (0.08, 0.06, 0.08), "ribbon_gold", "cylinder")]


def bunting(length, flags=None, sag=0.12):
    """A string of triangular-looking flags along local X from -length/2 to length/2."""
    n = flags or max(3, int(length / 0.35))
    out = [part("Cord", (0, -sag / 2, 0), (length, 0.01, 0.01), "paper")]
    colours = BALLOONS + ["bunting_white"]
    for i in range(n):
        t = (i + 0.5) / n
        x = -length / 2 + t * length
        y = -sag * 4 * t * (1 - t)
        out.append(part("Flag_%d" % i, (x, y - 0.09, 0), (0.13, 0.13, 0.01), colours[i % len(colours)], rot=(0, 0, 45)))
    return out


def confetti(name, pos, width, depth, height=2.4):
    """Paper bits over an area that the `Confetti_Fall` clip drifts down, looping."""
    bits = []
    n = 0
    for i in range(5):
        for k in range(4):
            x = -width / 2 + (i + 0.5) * width / 5 + 0.1 * (k % 2)
            z = -depth / 2 + (k + 0.5) * depth / 4
            y = height * (((i * 3 + k * 7) % 9) / 9.0)
            bits.append(part("Bit_%d" % n, (x, y, z), (0.04, 0.005, 0.03), BALLOONS[n % 4], rot=(n * 37 % 90, n * 53 % 180, 0)))
            n += 1
    return obj(name, pos=pos, children=[obj("Drift", comps=[{"type": "Animation", "clips": ["Confetti_Fall"]}],
                                            children=bits)])


def write_clips():
    write_clip("Confetti_Fall", {"length": 2.0, "loop": True, "tracks": [
        {"path": "", "property": "position", "keys": [[0, [0, 0.5, 0]], [1.0, [0.05, 0.0, 0.03]], [2.0, [0, -0.5, 0]]]}]})


@modelled
def cake(candles=False, lit=False):
    out = [part("Stand", (0, 0.01, 0), (0.34, 0.02, 0.34), "plate", "cylinder"),
           part("Sponge", (0, 0.07, 0), (0.28, 0.1, 0.28), "cake_sponge", "cylinder"),
           part("Cream", (0, 0.125, 0), (0.285, 0.02, 0.285), "icing", "cylinder"),
           part("Top", (0, 0.165, 0), (0.26, 0.06, 0.26), "icing_pink", "cylinder")]
    out += [part("Berry_%d" % i, (0.1 * c, 0.2, 0.1 * s), (0.035, 0.035, 0.035), "fruit_red", "sphere")
            for i, (c, s) in enumerate([(1, 0), (0, 1), (-1, 0), (0, -1), (0.7, 0.7), (-0.7, -0.7)])]
    if candles:
        for i, (x, z) in enumerate([(-0.05, -0.03), (0.04, -0.05), (0.0, 0.05), (0.06, 0.03), (-0.06, 0.04)]):
            out.append(part("Candle_%d" % i, (x, 0.23, z), (0.012, 0.07, 0.012), "candle", "cylinder"))
            if lit:
                out.append(part("Flame_%d" % i, (x, 0.28, z), (0.018, 0.03, 0.018), "flame", "sphere"))
    return out


@modelled
def candle_box():
    return [part("Box", (0, 0.02, 0), (0.16, 0.04, 0.09), "gift_blue"),
            part("Lid", (0.0, 0.045, -0.02), (0.16, 0.01, 0.06), "icing_pink")] + [
        part("Candle_%d" % i, (-0.05 + i * 0.025, 0.06, 0.025), (0.012, 0.07, 0.012), "candle", "cylinder",
             rot=(70, 0, 0)) for i in range(5)]


def gift(name, pos, size, wrap, heading=0):
    w, h, d = size
    return obj(name, pos=pos, rot=(0, heading, 0) if heading else None, children=[
        part("Box", (0, h / 2, 0), (w, h, d), wrap),
        part("Ribbon_X", (0, h / 2, 0), (w + 0.005, h + 0.005, 0.03), "ribbon_gold"),
        part("Ribbon_Z", (0, h / 2, 0), (0.03, h + 0.005, d + 0.005), "ribbon_gold"),
        part("Bow_L", (-0.03, h + 0.02, 0), (0.05, 0.035, 0.03), "ribbon_gold", "sphere"),
        part("Bow_R", (0.03, h + 0.02, 0), (0.05, 0.035, 0.03), "ribbon_gold", "sphere")])


def gifts():
    return [gift("Gift_1", (0, 0, 0), (0.3, 0.2, 0.24), "gift_red"),
            gift("Gift_2", (0.02, 0.2, 0.0), (0.18, 0.14, 0.16), "gift_blue", 20),
            gift("Gift_3", (0.26, 0, 0.05), (0.16, 0.24, 0.16), "gift_blue", -10)]


@modelled
def picnic_basket(full=True):
    out = [part("Body", (0, 0.12, 0), (0.42, 0.24, 0.28), "wicker"),
           part("Lid_L", (-0.105, 0.25, 0), (0.21, 0.02, 0.29), "wicker", rot=(0, 0, 6)),
           part("Lid_R", (0.105, 0.25, 0), (0.21, 0.02, 0.29), "wicker", rot=(0, 0, -6)),
           part("Handle_L", (-0.14, 0.33, 0), (0.02, 0.16, 0.02), "wood_mid", "cylinder"),
           part("Handle_R", (0.14, 0.33, 0), (0.02, 0.16, 0.02), "wood_mid", "cylinder"),
           part("Handle_Top", (0, 0.41, 0), (0.3, 0.02, 0.02), "wood_mid", "cylinder", rot=(0, 0, 90))]
    if full:
        out.append(part("Cloth", (0, 0.26, 0.12), (0.3, 0.05, 0.06), "fabric_picnic"))
    return out


@modelled
def sandwiches():
    out = [part("Plate", (0, 0.01, 0), (0.26, 0.02, 0.26), "plate", "cylinder")]
    for i, (x, z, r) in enumerate([(-0.05, 0, 20), (0.06, 0.03, -15), (0.0, -0.06, 60)]):
        base = 0.025 + 0.04 * (i == 2)
        out += [part("Bread_%d" % i, (x, base, z), (0.1, 0.015, 0.1), "bread", rot=(0, r, 0)),
                part("Cheese_%d" % i, (x, base + 0.013, z), (0.095, 0.01, 0.095), "cheese", rot=(0, r + 8, 0)),
                part("Lettuce_%d" % i, (x, base + 0.021, z), (0.1, 0.006, 0.1), "lettuce", rot=(0, r - 10, 0)),
                part("Top_%d" % i, (x, base + 0.033, z), (0.1, 0.015, 0.1), "bread", rot=(0, r, 0))]
    return out


@modelled
def lemonade():
    return [part("Jug", (0, 0.11, 0), (0.12, 0.22, 0.12), "glass", "cylinder"),
            part("Lemonade", (0, 0.085, 0), (0.105, 0.16, 0.105), "cheese", "cylinder"),
            part("Handle", (0.075, 0.12, 0), (0.02, 0.12, 0.04), "glass"),
            part("Lemon", (0, 0.17, 0.0), (0.05, 0.012, 0.05), "lettuce", "cylinder"),
            part("Cup_1", (-0.14, 0.045, 0.05), (0.06, 0.09, 0.06), "plastic_red", "cylinder"),
            part("Cup_2", (-0.14, 0.045, -0.05), (0.06, 0.09, 0.06), "plastic_blue", "cylinder")]


@modelled
def folded_picnic_blanket():
    return [part("Blanket", (0, 0.05, 0), (0.5, 0.1, 0.34), "fabric_picnic"),
            part("Strap", (0, 0.05, 0), (0.04, 0.105, 0.345), "wood_mid")]


def picnic_spread():
    """The blanket laid out with the food on it; the root is the blanket's middle on the ground."""
    return [part("Blanket", (0, 0.006, 0), (2.0, 0.012, 1.6), "fabric_picnic"),
            obj("Basket", pos=(-0.6, 0.012, -0.45), rot=(0, 15, 0), children=picnic_basket()),
            obj("Sandwiches", pos=(0.1, 0.012, 0.1), children=sandwiches()),
            obj("Lemonade", pos=(0.5, 0.012, -0.3), children=lemonade()),
            part("Apple_1", (-0.2, 0.05, 0.4), (0.08, 0.08, 0.08), "fruit_red", "sphere"),
            part("Apple_2", (-0.1, 0.05, 0.45), (0.08, 0.08, 0.08), "fruit_green", "sphere")]
