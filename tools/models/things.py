"""The things a level hands the mother, each standing on y = 0 at the middle of its footprint, its
front to +Z, in the sizes and places of the house generator's shapes for it."""
import math

import geometry as g
from kit import arc, lathe, part, shape, tube

MODELS = {}


def model(fn):
    MODELS[fn.__name__.title().replace("_", "_")] = fn
    return fn


def outline_solid(outline, height, round_, material, name, rings=4):
    """A flat shape (x, z outline, anticlockwise seen from above) raised `height` with its top edge
    rounded by `round_`: an iron's sole, a board's top."""
    cx = sum(p[0] for p in outline) / len(outline)
    cz = sum(p[1] for p in outline) / len(outline)
    layers = [(0.0, 0.0)]
    for i in range(rings + 1):
        a = math.pi / 2 * i / rings
        layers.append(((1 - math.cos(a)) * round_, height - round_ + math.sin(a) * round_))
    verts, faces = [], []
    n = len(outline)
    for inset, y in layers:
        for x, z in outline:
            dx, dz = x - cx, z - cz
            d = math.hypot(dx, dz) or 1
            verts.append((x - dx / d * inset, y, z - dz / d * inset))
    for k in range(len(layers) - 1):
        for i in range(n):
            a, b = k * n + i, k * n + (i + 1) % n
            faces.append((a, a + n, b + n, b))
    top = tuple(range((len(layers) - 1) * n, len(layers) * n))
    faces.append(tuple(reversed(top)))
    faces.append(tuple(range(n)))
    m = g.Mesh(verts, faces)
    return (name, m, material, None)


def teardrop(length_, width, steps=20):
    """An iron's outline: round at the back, pointed at the front (+X), anticlockwise from above."""
    pts = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        x = math.cos(t)
        w = math.sin(t) * (0.55 + 0.45 * (1 - x) / 2) ** 0.8
        pts.append((x * length_ / 2, -w * width / 2))
    return pts


@model
def iron():
    sole = outline_solid(teardrop(0.23, 0.125), 0.022, 0.008, "steel", "Sole")
    body = outline_solid(teardrop(0.215, 0.112), 0.05, 0.024, "plastic_blue", "Body")
    body[1].place((-0.004, 0.02, 0))
    grip = [(-0.085, 0.07, 0), (-0.075, 0.105, 0), (-0.04, 0.118, 0), (0.03, 0.118, 0), (0.075, 0.09, 0), (0.085, 0.068, 0)]
    return [sole, body,
            tube("Handle", grip, 0.014, "plastic_blue"),
            part("Dial", (-0.06, 0.073, 0), (0.035, 0.012, 0.035), "paint_white", "cylinder", round_=0.004),
            part("Light", (0.03, 0.071, 0.03), (0.014, 0.008, 0.014), "flower_red", "sphere"),
            tube("Cord", [(-0.11, 0.03, 0), (-0.16, 0.02, 0.02), (-0.2, 0.008, 0.0)], 0.005, "black_glossy", 6)]


@model
def ironing_board():
    board = outline_solid([(x * 1.0, z) for x, z in teardrop(1.2, 0.36, 28)], 0.03, 0.012, "fabric_curtain", "Board")
    board[1].place((0, 0.845, 0))
    out = [board,
           part("Rest", (-0.53, 0.88, 0), (0.12, 0.012, 0.2), "steel"),
           tube("Leg_A", [(-0.45, 0.83, -0.1), (0.25, 0.03, -0.1)], 0.013, "steel"),
           tube("Leg_B", [(0.25, 0.83, 0.1), (-0.45, 0.03, 0.1)], 0.013, "steel"),
           tube("Foot_A", [(0.25, 0.014, -0.16), (0.25, 0.014, 0.16)], 0.014, "plastic_grey"),
           tube("Foot_B", [(-0.45, 0.014, -0.16), (-0.45, 0.014, 0.16)], 0.014, "plastic_grey"),
           tube("Bar", [(-0.45, 0.83, -0.12), (-0.45, 0.83, 0.12)], 0.01, "steel")]
    return out  # the iron on it is a model of its own, which she takes


@model
def picnic_basket():
    weave = "wicker"
    out = [part("Body", (0, 0.12, 0), (0.42, 0.24, 0.28), weave, round_=0.05),
           part("Rim", (0, 0.235, 0), (0.43, 0.03, 0.29), "wood_mid", round_=0.014),
           part("Lid_L", (-0.105, 0.255, 0), (0.2, 0.025, 0.285), weave, rot=(0, 0, 6), round_=0.012),
           part("Lid_R", (0.105, 0.255, 0), (0.2, 0.025, 0.285), weave, rot=(0, 0, -6), round_=0.012),
           tube("Handle", arc((0, 0.25, 0), 0.15, 0, 180, 16), 0.011, "wood_mid"),
           part("Cloth", (0.0, 0.27, 0.12), (0.3, 0.05, 0.06), "fabric_picnic", "sphere")]
    # woven bands round the body
    for i, y in enumerate((0.06, 0.12, 0.18)):
        out.append(part("Band_%d" % i, (0, y, 0), (0.425, 0.018, 0.285), "wood_light", round_=0.009))
    return out


@model
def broom():
    return [part("Stick", (0, 0.72, 0), (0.03, 1.3, 0.03), "wood_mid", "cylinder", round_=0.012),
            part("Cap", (0, 1.37, 0), (0.035, 0.035, 0.035), "plastic_red", "sphere"),
            part("Head", (0, 0.075, 0), (0.32, 0.07, 0.07), "plastic_red", round_=0.025),
            part("Collar", (0, 0.12, 0), (0.05, 0.04, 0.05), "plastic_red", "cylinder", round_=0.01),
            shape("Bristles", g.lathe([(0, -0.5), (0.45, -0.5), (0.5, -0.2), (0.5, 0.5), (0, 0.5)], 4),
                  "wicker", pos=(0, 0.03, 0), rot=(0, 45, 0), scale=(0.31 / 0.707, 0.06, 0.065 / 0.707))]


@model
def mop_and_bucket():
    bucket = lathe("Bucket", [(0, 0), (0.12, 0), (0.135, 0.01), (0.15, 0.28), (0.158, 0.3), (0.145, 0.3),
                              (0.13, 0.05), (0, 0.05)], "plastic_yellow", segments=28)
    return [bucket,
            part("Water", (0, 0.24, 0), (0.27, 0.01, 0.27), "water", "cylinder", round_=0.002),
            tube("Handle", arc((0, 0.29, 0), 0.15, 0, 180, 14), 0.006, "steel", 6),
            part("Stick", (0.06, 0.75, 0.0), (0.03, 1.3, 0.03), "wood_light", "cylinder", rot=(0, 0, -8), round_=0.012),
            part("Clamp", (0.0, 0.26, 0.0), (0.05, 0.05, 0.05), "plastic_blue", "cylinder", rot=(0, 0, -8))] + [
            tube("Strand_%d" % i, [(0.0, 0.25, 0), (0.06 * math.cos(a), 0.2, 0.06 * math.sin(a)),
                                   (0.09 * math.cos(a), 0.12, 0.09 * math.sin(a))], 0.014, "fabric_laundry", 6)
            for i, a in enumerate(k * math.pi / 4 for k in range(8))]


@model
def milk_bottle():
    return [lathe("Bottle", [(0, 0), (0.034, 0), (0.0375, 0.006), (0.0375, 0.14), (0.03, 0.165), (0.022, 0.18),
                             (0.022, 0.185), (0, 0.185)], "milk"),
            lathe("Ring", [(0.024, 0.17), (0.041, 0.172), (0.041, 0.19), (0.024, 0.192)], "bottle_cap"),
            lathe("Teat", [(0.018, 0.19), (0.02, 0.2), (0.012, 0.215), (0.008, 0.225), (0, 0.228)], "bottle_cap"),
            part("Scale", (0, 0.08, 0.036), (0.02, 0.08, 0.004), "bottle_cap", round_=0.002)]


@model
def baby_bottle():
    return [lathe("Bottle", [(0, 0), (0.03, 0), (0.0325, 0.006), (0.0325, 0.15), (0, 0.155)], "milk"),
            lathe("Ring", [(0.028, 0.148), (0.036, 0.15), (0.036, 0.175), (0.028, 0.177)], "paint_pink"),
            lathe("Teat", [(0.016, 0.17), (0.018, 0.185), (0.01, 0.2), (0.007, 0.21), (0, 0.213)], "bottle_cap")]


@model
def plate():
    return [lathe("Plate", [(0, 0), (0.07, 0), (0.08, 0.004), (0.1, 0.012), (0.13, 0.024), (0.132, 0.028),
                            (0.126, 0.028), (0.098, 0.016), (0.075, 0.01), (0, 0.01)], "plate", segments=32)]


@model
def teddy():
    fur, light = "wicker", "fabric_baby"
    out = [part("Body", (0, 0.1, 0), (0.16, 0.2, 0.13), fur, "sphere"),
           part("Tummy", (0, 0.095, 0.03), (0.1, 0.12, 0.08), light, "sphere"),
           part("Head", (0, 0.245, 0.01), (0.135, 0.125, 0.12), fur, "sphere"),
           part("Snout", (0, 0.228, 0.06), (0.055, 0.042, 0.04), light, "sphere"),
           part("Nose", (0, 0.24, 0.08), (0.022, 0.016, 0.012), "eyes", "sphere"),
           part("Eye_L", (-0.028, 0.265, 0.062), (0.016, 0.018, 0.01), "eyes", "sphere"),
           part("Eye_R", (0.028, 0.265, 0.062), (0.016, 0.018, 0.01), "eyes", "sphere"),
           tube("Smile", arc((0, 0.226, 0.079), 0.012, 200, 340, 6, "xy"), 0.0025, "eyes", 5),
           part("Bow", (0, 0.178, 0.058), (0.07, 0.03, 0.02), "plastic_red", "sphere")]
    for s, side in ((-1, "L"), (1, "R")):
        out += [part("Ear_" + side, (s * 0.055, 0.302, 0), (0.05, 0.05, 0.03), fur, "sphere"),
                part("Ear_In_" + side, (s * 0.055, 0.3, 0.012), (0.028, 0.028, 0.012), light, "sphere"),
                part("Arm_" + side, (s * 0.085, 0.125, 0.03), (0.05, 0.1, 0.05), fur, "capsule", rot=(-30, 0, s * 25)),
                part("Leg_" + side, (s * 0.05, 0.03, 0.06), (0.06, 0.1, 0.06), fur, "capsule", rot=(80, 0, 0)),
                part("Pad_" + side, (s * 0.05, 0.03, 0.11), (0.04, 0.04, 0.01), light, "sphere")]
    return out


@model
def pacifier():
    return [part("Shield", (0, 0.03, 0), (0.07, 0.05, 0.018), "paint_mint", "sphere", segments=24),
            shape("Ring", g.torus(0.02, 0.0045, 20, 8), "paint_pink", pos=(0, 0.03, -0.018), rot=(90, 0, 0)),
            part("Button", (0, 0.03, -0.011), (0.022, 0.022, 0.01), "paint_pink", "sphere"),
            part("Teat", (0, 0.03, 0.025), (0.022, 0.035, 0.022), "bottle_cap", "capsule", rot=(90, 0, 0)),
            part("Box", (0.09, 0.02, 0), (0.09, 0.04, 0.07), "paper", round_=0.008)]


@model
def watering_can():
    body = lathe("Body", [(0, 0), (0.085, 0), (0.095, 0.01), (0.1, 0.05), (0.1, 0.17), (0.09, 0.205),
                          (0.06, 0.225), (0, 0.228)], "plastic_green", segments=28)
    body[1].place(scale=(1, 1, 0.7))
    return [body,
            lathe("Top", [(0.045, 0.222), (0.055, 0.226), (0.055, 0.24), (0, 0.24)], "plastic_dark_green", pos=(-0.02, 0, 0)),
            tube("Handle", [(-0.095, 0.16, 0), (-0.12, 0.22, 0), (-0.09, 0.275, 0), (-0.02, 0.285, 0), (0.04, 0.25, 0)],
                 0.013, "plastic_dark_green"),
            tube("Spout", [(0.08, 0.06, 0), (0.15, 0.13, 0), (0.215, 0.215, 0)], 0.013, "plastic_green"),
            lathe("Rose", [(0, 0), (0.018, 0), (0.034, 0.03), (0.034, 0.036), (0, 0.038)], "steel",
                  pos=(0.21, 0.21, 0), rot=(0, 0, -40))]


def bin_body(name, height, r0, r1, material, segments=28):
    return lathe(name, [(0, 0), (r0 - 0.01, 0), (r0, 0.01), (r1, height - 0.01), (r1 + 0.006, height),
                        (r1 - 0.006, height), (r0 - 0.012, 0.02), (0, 0.02)], material, segments=segments)


@model
def kitchen_bin():
    return [bin_body("Body", 0.63, 0.17, 0.183, "steel"),
            lathe("Lid", [(0.186, 0.625), (0.19, 0.635), (0.17, 0.66), (0.1, 0.672), (0, 0.674)], "steel_dark", segments=28),
            part("Pedal", (0, 0.03, 0.2), (0.12, 0.02, 0.06), "steel_dark", round_=0.008),
            part("Hinge", (0, 0.64, -0.185), (0.1, 0.02, 0.02), "steel_dark", "cylinder", rot=(0, 0, 90))]


@model
def small_bin():
    return [bin_body("Body", 0.3, 0.11, 0.13, "paint_white"),
            shape("Rim", g.torus(0.13, 0.008, 24, 6), "paint_mint", pos=(0, 0.3, 0))]


@model
def wheelie_bin():
    body = lathe("Body", [(0, 0.04), (0.26, 0.04), (0.29, 0.07), (0.32, 0.96), (0, 0.96)], "bin_green", segments=4,
                 rot=(0, 45, 0))
    body[1].place(scale=(0.58 / 0.64 * 0.707 * 1.41, 1, 0.7 / 0.64 * 0.707 * 1.41))
    return [body,
            tube("Handle", [(-0.24, 0.96, -0.39), (0.24, 0.96, -0.39)], 0.018, "plastic_dark_green"),
            part("Axle", (0, 0.1, -0.3), (0.03, 0.5, 0.03), "steel_dark", "cylinder", rot=(0, 0, 90)),
            part("Wheel_L", (-0.27, 0.1, -0.3), (0.2, 0.06, 0.2), "black_glossy", "cylinder", rot=(0, 0, 90), round_=0.02),
            part("Wheel_R", (0.27, 0.1, -0.3), (0.2, 0.06, 0.2), "black_glossy", "cylinder", rot=(0, 0, 90), round_=0.02),
            part("Hub_L", (-0.3, 0.1, -0.3), (0.08, 0.01, 0.08), "steel", "cylinder", rot=(0, 0, 90)),
            part("Hub_R", (0.3, 0.1, -0.3), (0.08, 0.01, 0.08), "steel", "cylinder", rot=(0, 0, 90))]


@model
def parcel():
    return [part("Box", (0, 0.13, 0), (0.36, 0.26, 0.28), "cardboard", round_=0.012),
            part("Tape_Top", (0, 0.26, 0), (0.07, 0.004, 0.285), "paper", round_=0.001),
            part("Tape_Side", (0, 0.13, 0.14), (0.07, 0.26, 0.004), "paper", round_=0.001),
            part("Flap_Seam", (0, 0.261, 0), (0.362, 0.002, 0.006), "wood_mid", round_=0.001),
            part("Label", (0.1, 0.262, -0.05), (0.12, 0.004, 0.09), "paper", round_=0.002),
            part("Stripe", (0.1, 0.265, -0.05), (0.09, 0.003, 0.02), "book_red", round_=0.001)]


@model
def laundry_basket_full():
    basket = lathe("Basket", [(0, 0), (0.17, 0), (0.19, 0.01), (0.24, 0.34), (0.245, 0.36), (0.225, 0.36),
                              (0.175, 0.02), (0, 0.02)], "wicker", segments=4, rot=(0, 45, 0))
    basket[1].place(scale=(0.55 / 0.49 * 1.0, 1, 0.4 / 0.49))
    return [basket] + [
        part("Rim", (0, 0.355, 0), (0.56, 0.03, 0.41), "wood_light", round_=0.014),
        part("Shirt", (-0.08, 0.36, 0), (0.3, 0.07, 0.25), "fabric_shirt", "sphere", rot=(0, 10, 0)),
        part("Towel", (0.1, 0.38, 0.04), (0.26, 0.07, 0.2), "fabric_towel", "sphere", rot=(0, -15, 0)),
        part("Sock", (0.02, 0.4, -0.1), (0.16, 0.04, 0.06), "fabric_socks", "capsule", rot=(0, 30, 90)),
        part("Handle_L", (-0.285, 0.3, 0), (0.03, 0.05, 0.14), "wicker", round_=0.012),
        part("Handle_R", (0.285, 0.3, 0), (0.03, 0.05, 0.14), "wicker", round_=0.012)]


def cloth(name, size, material, droop=0.3):
    """A soft folded piece of cloth: a cushion-like box, fuller in the middle."""
    m = g.rounded_box(size, min(size) * 0.45, steps=3)
    hy = size[1] / 2
    m.map(lambda v: (v[0], v[1] * (1 + droop * (1 - (2 * v[0] / size[0]) ** 2) * (1 - (2 * v[2] / size[2]) ** 2)), v[2]))
    m.normals = None
    return m


@model
def shirt():
    return [shape("Body", cloth("Body", (0.34, 0.03, 0.4), "fabric_shirt"), "fabric_shirt", pos=(0, 0.015, 0)),
            shape("Sleeve_L", cloth("S", (0.16, 0.026, 0.12), "fabric_shirt"), "fabric_shirt", pos=(-0.21, 0.014, 0.1), rot=(0, 30, 0)),
            shape("Sleeve_R", cloth("S", (0.16, 0.026, 0.12), "fabric_shirt"), "fabric_shirt", pos=(0.21, 0.014, 0.1), rot=(0, -30, 0)),
            part("Collar", (0, 0.033, 0.17), (0.13, 0.012, 0.05), "paper", "sphere"),
            part("Button_1", (0, 0.032, 0.08), (0.012, 0.006, 0.012), "paper", "sphere"),
            part("Button_2", (0, 0.032, 0.0), (0.012, 0.006, 0.012), "paper", "sphere")]


@model
def socks():
    out = []
    for i, (x, z, h) in enumerate([(-0.05, 0, 10), (0.06, 0.02, -20)]):
        out.append(tube("Sock_%d" % (i + 1), [g.turn(p, (0, h, 0)) for p in
                                             [(0, 0.02, -0.1), (0, 0.02, 0.04), (0, 0.02, 0.08), (0.0, 0.02, 0.11)]],
                        0.02, "fabric_socks", 10))
        out[-1][1].place((x, 0, z))
        out.append(part("Cuff_%d" % (i + 1), g.add((x, 0, z), g.turn((0, 0.02, -0.1), (0, h, 0))), (0.045, 0.045, 0.02),
                        "paper", "sphere", rot=(0, h, 0)))
    return out


@model
def towel():
    return [shape("Towel", cloth("T", (0.38, 0.07, 0.28), "fabric_towel", 0.1), "fabric_towel", pos=(0, 0.035, 0)),
            part("Stripe", (0, 0.066, 0.1), (0.38, 0.01, 0.04), "paper", round_=0.004)]


@model
def folded_stack():
    return [shape("Shirt", cloth("a", (0.3, 0.05, 0.24), "fabric_shirt", 0.1), "fabric_shirt", pos=(0, 0.025, 0)),
            shape("Dress", cloth("b", (0.29, 0.05, 0.23), "fabric_duvet_pink", 0.1), "fabric_duvet_pink", pos=(0, 0.075, 0)),
            shape("Towel", cloth("c", (0.28, 0.04, 0.22), "fabric_towel", 0.1), "fabric_towel", pos=(0, 0.12, 0))]


@model
def ball():
    return [part("Ball", (0, 0.1, 0), (0.2, 0.2, 0.2), "plastic_red", "sphere", segments=28),
            shape("Stripe", g.torus(0.1, 0.012, 32, 8), "plastic_yellow", pos=(0, 0.1, 0)),
            part("Dot", (0, 0.1, 0), (0.05, 0.206, 0.05), "paint_white", "sphere")]


@model
def toy_car():
    wheels = [part("Wheel_%d" % i, (sx * 0.07, 0.025, sz * 0.055), (0.05, 0.025, 0.05), "black_glossy", "cylinder",
                   rot=(0, 0, 90), round_=0.008) for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]
    return [part("Body", (0, 0.05, 0), (0.13, 0.05, 0.2), "plastic_blue", round_=0.02),
            part("Cabin", (0, 0.088, -0.01), (0.11, 0.045, 0.1), "plastic_blue", round_=0.02),
            part("Windows", (0, 0.09, -0.01), (0.114, 0.028, 0.09), "glass", round_=0.01),
            part("Light_L", (-0.04, 0.05, 0.099), (0.022, 0.014, 0.008), "lamp_glow", "sphere"),
            part("Light_R", (0.04, 0.05, 0.099), (0.022, 0.014, 0.008), "lamp_glow", "sphere")] + wheels


@model
def rubber_duck():
    return [part("Body", (0, 0.05, 0), (0.12, 0.09, 0.15), "rubber_yellow", "sphere"),
            part("Head", (0, 0.115, 0.04), (0.075, 0.075, 0.075), "rubber_yellow", "sphere"),
            part("Beak", (0, 0.105, 0.085), (0.045, 0.018, 0.04), "juice", "sphere"),
            part("Eye_L", (-0.024, 0.13, 0.068), (0.014, 0.016, 0.01), "eyes", "sphere"),
            part("Eye_R", (0.024, 0.13, 0.068), (0.014, 0.016, 0.01), "eyes", "sphere"),
            part("Wing_L", (-0.055, 0.06, -0.005), (0.02, 0.05, 0.08), "juice", "sphere"),
            part("Wing_R", (0.055, 0.06, -0.005), (0.02, 0.05, 0.08), "juice", "sphere"),
            part("Tail", (0, 0.085, -0.07), (0.04, 0.04, 0.03), "rubber_yellow", "sphere", rot=(-30, 0, 0))]


@model
def rattle():
    return [part("Handle", (0, 0.02, 0), (0.03, 0.16, 0.03), "plastic_yellow", "capsule", rot=(90, 0, 0)),
            part("Head", (0, 0.045, 0.1), (0.09, 0.09, 0.09), "plastic_red", "sphere"),
            shape("Ring", g.torus(0.045, 0.008, 24, 6), "plastic_yellow", pos=(0, 0.045, 0.1)),
            part("End", (0, 0.02, -0.085), (0.045, 0.045, 0.045), "plastic_green", "sphere")]
