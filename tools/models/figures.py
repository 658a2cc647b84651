"""The family: who wears what, built from body.py's parts on skeleton.py's joints. Skin is the
family's skin material and hair the family's hair material everywhere, so each family chosen in
the menu shows its own people; clothes wear the eight family materials as the menu retextures them."""
import body
import geometry as g
import palette
import skeleton
from family import Build

SKIN = "Mother_Arm_material"
HAIR = "Baby_Hair_material"


class Look:
    def __init__(self, height, top, legs, hair_style, head_scale=1.0, chub=1.0, sleeves=None, sleeve_len=1.0,
                 skirt=None, skirt_len=0.0, shoes="shoes", hair_tint=None, tie=None, bare_legs=False, lashes=False,
                 waist=0.44, rest=None, lift=0.0, collar=None):
        self.__dict__.update(locals())
        del self.__dict__["self"]
        self.sleeves = sleeves or top


LOOKS = {
    "Father": Look(1.8, "Father_material_home", "trousers", "short", head_scale=1.15, hair_tint=palette.DAD_HAIR_TINT, waist=0.47,
                   collar="Father_material_home"),
    "Father_Business": Look(1.8, "Father_material_Bussiness", "Father_material_Bussiness", "short", head_scale=1.15,
                            hair_tint=palette.DAD_HAIR_TINT, tie="book_red", waist=0.47, collar="paper"),
    "Mother": Look(1.7, "Mother_material", SKIN, "long", head_scale=1.15, sleeve_len=0.42, skirt="Mother_material", skirt_len=0.26,
                   bare_legs=True, lashes=True, waist=0.4),
    "Daughter": Look(1.3, "Daughter_material_home", "trousers", "pigtails", head_scale=1.35, sleeve_len=0.45,
                     skirt="Daughter_material_home", skirt_len=0.13, lashes=True, waist=0.42),
    "Daughter_School": Look(1.3, "Daughter_material_school", "trousers", "pigtails", head_scale=1.35,
                            skirt="Daughter_material_school", skirt_len=0.13, lashes=True, waist=0.42, collar="paper"),
    # The baby sits on the floor or a mattress, legs out in front: her rest pose.
    "Baby": Look(0.75, "Baby_material", "Baby_material", "baby", head_scale=1.75, chub=1.35, shoes="Baby_material",
                 waist=0.5, rest={"UpperLeg_L": (-86, -35, 0), "UpperLeg_R": (-86, 35, 0),
                                  "UpperArm_L": (-30, 0, -18), "UpperArm_R": (-30, 0, 18),
                                  "LowerArm_L": (-35, 0, 0), "LowerArm_R": (-35, 0, 0)}),
}


def build(name):
    """(skeleton, parts) of a figure: parts are (name, Mesh with weights, material, tint)."""
    look = LOOKS[name]
    baby = name == "Baby"  # soft, chubby limbs, round hands and feet
    b = Build(look.height, look.head_scale, look.chub)
    lift = -(b.hip - b.r_thigh) if name == "Baby" else 0.0
    skel = skeleton.person(b, look.rest, 8 if name != "Baby" else 18, lift)
    h = b.h
    parts = []
    hip_y = skel.joints["Hips"].pos[1]
    spine_y, chest_y = skel.joints["Spine"].pos[1], skel.joints["Chest"].pos[1]
    shoulder_y = skel.joints["UpperArm_R"].pos[1]
    bands = [(hip_y - 0.02 * h, "Hips"), (spine_y, "Spine"), (chest_y + 0.03 * h, "Chest")]
    tw = b.torso_w
    # The trunk: trousers (or the dress) below the waist, the top above, the top a little fuller where they meet.
    waist_y = hip_y + 0.07 * h
    low, high = hip_y - 0.07 * h, shoulder_y + 0.035 * h
    pelvis = body.torso(b, low, waist_y + 0.02 * h, [(0.0, 0.0), (0.12, tw * 0.36), (0.35, tw * 0.49), (0.7, tw * 0.5),
                                                     (1.0, tw * (look.waist + 0.02))],
                        look.skirt or look.legs, bands)
    parts.append(("Pelvis", pelvis, look.skirt or look.legs, None))
    span = high - waist_y
    frac = lambda y: (y - waist_y) / span  # noqa: E731
    if baby:  # a round tummy and sloping shoulders, domed up to the neck
        widths = [(0.0, tw * (look.waist + 0.03)), (0.22, tw * 0.56), (frac(chest_y), tw * 0.53),
                  (frac(shoulder_y - 0.04 * h), tw * 0.48), (frac(shoulder_y), tw * 0.4), (0.8, tw * 0.3),
                  (0.92, tw * 0.17), (1.0, 0.0)]
    else:
        widths = [(0.0, tw * (look.waist + 0.03)), (0.1, tw * (look.waist + 0.02)), (frac(chest_y), tw * 0.5),
                  (frac(shoulder_y - 0.02 * h), tw * 0.52), (frac(shoulder_y + 0.015 * h), tw * 0.42),
                  (0.93, tw * 0.25), (1.0, 0.0)]
    top = body.torso(b, waist_y - 0.015 * h, high, widths, look.top, bands)
    parts.append(("Top", top, look.top, None))
    if look.skirt:
        hem = waist_y - (look.skirt_len + 0.05) * h
        # the lining down from the hip, round the hem and up the outside to the waist: a lathe faces out
        # where its profile climbs, and the other way round the skirt was inside out (its outside culled)
        skirt = g.lathe([(tw * 0.42, hip_y), (tw * 0.6, hem + 0.005 * h), (tw * 0.74, hem), (tw * 0.72, hem + 0.02 * h),
                         (tw * 0.56, hip_y - 0.02 * h), (tw * (look.waist + 0.035), waist_y)], 16, body.UV)
        skirt.place(scale=(1, 1, b.torso_d / b.torso_w * 1.25))
        # The front of the hem follows the thighs, so it drapes over the lap when she sits and swings as
        # she walks; the back and sides hang from the Skirt joint, which a seated clip gathers up.
        depth = tw * 0.74 * b.torso_d / b.torso_w * 1.25

        def skirt_weights(v):
            down = body.smooth((hip_y - v[1]) / max(hip_y - hem, 1e-3))
            front = body.smooth((v[2] / depth + 0.1) / 0.7)
            side = "UpperLeg_L" if v[0] < 0 else "UpperLeg_R"
            other = "UpperLeg_R" if v[0] < 0 else "UpperLeg_L"
            near = body.smooth(0.5 + abs(v[0]) / (tw * 0.6))
            w = {"Hips": 1 - down}
            if down > 0:
                w[side] = down * front * near
                w[other] = down * front * (1 - near)
                w["Skirt"] = down * (1 - front)
            return w
        skirt.weigh(skirt_weights)
        parts.append(("Skirt", skirt, look.skirt, None))
    neck = g.capsule(0.07 * h, 0.028 * h * look.chub, 12, 2)
    neck.place(g.add(skel.joints["Neck"].pos, (0, 0.015 * h, 0)))
    parts.append(("Neck", body.by_height(neck, [(skel.joints["Neck"].pos[1], "Neck"), (skel.joints["Head"].pos[1], "Head")]),
                  SKIN, None))
    if look.collar:
        collar = g.torus(0.032 * h * look.chub, 0.008 * h, 14, 6).place(g.add(skel.joints["Neck"].pos, (0, 0.003 * h, 0.004 * h)),
                                                                    rot=(12, 0, 0))
        parts.append(("Collar", body.by_height(collar, [(0, "Chest")]), look.collar, None))
    if look.tie:
        c = skel.joints["Neck"].pos
        knot = g.ellipsoid((0.03 * h, 0.025 * h, 0.02 * h), 8, 5).place(g.add(c, (0, -0.01 * h, 0.05 * h)))
        blade = g.rounded_box((0.04 * h, 0.15 * h, 0.01 * h), 0.004 * h, 1).map(
            lambda v: (v[0] * (0.6 + 0.4 * (0.075 * h - v[1]) / (0.15 * h)), v[1], v[2])).place(
            g.add(c, (0, -0.095 * h, 0.062 * h)), rot=(-6, 0, 0))
        blade.normals = None
        knot.add(blade)
        parts.append(("Tie", body.by_height(knot, [(0, "Chest")]), look.tie, None))
        shirt = g.ellipsoid((0.07 * h, 0.12 * h, 0.03 * h), 10, 6).place(g.add(c, (0, -0.07 * h, 0.045 * h)))
        parts.append(("Shirt_Front", body.by_height(shirt, [(0, "Chest")]), "paper", None))
    for side in ("L", "R"):
        ra = b.r_arm
        arm = ["UpperArm_" + side, "LowerArm_" + side, "Hand_" + side]
        # the shoulder's round, which turns with the arm and hides the joint
        ball = g.ellipsoid((ra * 2.2, ra * 2.2, ra * 2.2), 10, 6)
        parts.append(("Shoulder_Ball_" + side, body.rigid(skel, "UpperArm_" + side, ball), look.sleeves, None))
        if look.sleeve_len < 1.0:
            parts.append(("Arm_" + side, body.chain(skel, arm, [ra * 1.0, ra * 0.9, ra * 0.72], segments=10,
                                                    start=0.05), SKIN, None))
            parts.append(("Sleeve_" + side, body.chain(skel, arm, [ra * 1.22, ra * 1.12, ra * 1.0], segments=10,
                                                       per_segment=2, stop=look.sleeve_len), look.sleeves, None))
        elif baby:
            parts.append(("Sleeve_" + side, body.chain(skel, arm, [ra * 1.1, ra * 1.02, ra * 0.78], segments=12,
                                                       per_segment=6, bulge=0.2), look.sleeves, None))
        else:
            parts.append(("Sleeve_" + side, body.chain(skel, arm, [ra * 1.15, ra * 1.0, ra * 0.85], segments=10),
                          look.sleeves, None))
        parts += body.hand(skel, side, b, SKIN, chubby=baby)
        leg = ["UpperLeg_" + side, "LowerLeg_" + side, "Foot_" + side]
        rt, rs = b.r_thigh, b.r_shin
        if look.bare_legs:
            parts.append(("Leg_" + side, body.chain(skel, leg, [rt * 1.0, rs * 0.95, rs * 0.7], segments=10, start=0.04),
                          SKIN, None))
        elif baby:
            parts.append(("Leg_" + side, body.chain(skel, leg, [rt * 1.12, rs * 1.02, rs * 0.8], segments=12, start=0.04,
                                                    per_segment=6, bulge=0.2), look.legs, None))
        else:
            parts.append(("Leg_" + side, body.chain(skel, leg, [rt * 1.05, rs * 1.05, rs * 0.85], segments=10, start=0.04),
                          look.legs, None))
        parts.append(body.shoe(skel, side, b, look.shoes, chubby=baby))
    parts += body.face(skel, b, SKIN, HAIR, look.hair_style, look.hair_tint, look.lashes)
    return skel, parts


NAMES = list(LOOKS)

# Each figure comes in files by what draws them: "" the skin (with the clips), "_Hair", "_Clothes"
# (the outfit's family material) and "_Details" (eyes, mouth, shoes, trousers and the like in the
# house's own colours). The scene puts the file's family material on the first three, so the
# menu's family choice shows on every figure; all four share one skeleton.
GROUPS = ("", "_Hair", "_Clothes", "_Details")
FAMILY_GROUPS = ("", "_Hair", "_Clothes")


def group_of(name, material):
    if material == SKIN:
        return ""
    if material == HAIR:
        return "_Hair"
    if material == LOOKS[name].top or material == LOOKS[name].skirt or material == LOOKS[name].sleeves:
        return "_Clothes"
    if material in palette.FAMILY_ROLES:
        return "_Clothes"
    return "_Details"


def group_material(name, group):
    """The material the scene draws a figure's file in, None for the details' own colours."""
    return {"": SKIN, "_Hair": HAIR, "_Clothes": LOOKS[name].top}.get(group)


def first_person_arm(part_of=None):
    """The mother's right forearm and hand as she sees them, in the arm's own space as the player
    carries it: along +Z from the sleeve to the fingertips, palm down, thumb on the inside (-X).
    Sizes are before the arm's 0.45 scale in the player, like the shapes it replaces. Two models,
    the skin ("arm") and the sleeve ("sleeve"), each drawn in its family material by the scene."""
    uv = 0.3 / 0.45  # the family textures' 30 cm repeat, in the arm's own units
    sleeve = g.lathe([(0, -0.36), (0.05, -0.36), (0.062, -0.33), (0.064, -0.12), (0.06, -0.09), (0.05, -0.085)], 16, uv)
    sleeve.place(rot=(90, 0, 0))
    cuff = g.tube(kit_ring(0.052, -0.09, 16), 0, 6, False, [0.011] * 17, uv)
    fore = g.tube([(0, 0, -0.2), (0, 0, -0.05), (0, 0.002, 0.1), (0, 0.004, 0.16)], 0, 14, True,
                  [0.05, 0.045, 0.036, 0.032], uv)
    fore.place(scale=(1, 0.88, 1))
    if part_of == "sleeve":
        return [("Sleeve", sleeve, "Mother_material", None), ("Cuff", cuff, "Mother_material", None)]
    if part_of == "grip":
        return [("Forearm", fore, SKIN, None)] + gripping_hand(uv)
    palm = g.rounded_box((0.088, 0.04, 0.1), 0.018, 3).place((-0.004, 0, 0.205))
    knuckles = g.capsule(0.086, 0.017, 10, 3).place((-0.004, 0.004, 0.245), rot=(0, 0, 90))
    parts = [("Forearm", fore, SKIN, None), ("Palm", palm, SKIN, None), ("Knuckles", knuckles, SKIN, None)]
    for i, (x, length_) in enumerate([(-0.033, 0.052), (-0.011, 0.058), (0.011, 0.056), (0.032, 0.046)]):
        # each finger in two bends, curled a little as a hand at rest is
        base = (x, 0.0, 0.25)
        mid = (x, -0.008, 0.25 + length_ * 0.55)
        tip = (x, -0.02, 0.25 + length_)
        parts.append(("Finger_%d" % i, g.tube([base, mid, tip], 0, 8, True, [0.0115, 0.0105, 0.0095], uv), SKIN, None))
        parts.append(("Tip_%d" % i, g.ellipsoid((0.019, 0.019, 0.02), 8, 5, uv).place(tip), SKIN, None))
    parts.append(("Thumb", g.tube([(-0.04, -0.004, 0.18), (-0.056, -0.008, 0.215), (-0.06, -0.014, 0.245)], 0, 8, True,
                                  [0.016, 0.013, 0.012], uv), SKIN, None))
    parts.append(("Thumb_Tip", g.ellipsoid((0.023, 0.022, 0.024), 8, 5, uv).place((-0.06, -0.014, 0.247)), SKIN, None))
    for _, m, _, _ in parts:
        if m.uvs is None:  # the boxes: their place along the arm is enough for a skin's speckle
            m.uvs = [(v[0] / uv, v[2] / uv) for v in m.verts]
    return parts


# Where a held thing's middle sits in the arm's own space, and the round it is gripped about (arm
# units): the player's Hand anchor is put here (assets/scenes/prefabs/player.json).
GRIP_CENTRE = (-0.052, 0.0, 0.232)
GRIP_RADIUS = 0.027


def gripping_hand(uv):
    """The hand turned thumb up, its palm against a held thing's side, the fingers curled round the
    front of it and the thumb over the top: about an upright round of GRIP_RADIUS at GRIP_CENTRE."""
    import math
    cx, cy, cz = GRIP_CENTRE
    r = GRIP_RADIUS
    palm = g.rounded_box((0.036, 0.086, 0.095), 0.016, 3).place((cx + r + 0.02, cy, cz - 0.035))
    parts = [("Palm", palm, SKIN, None)]
    for i, (y, length_) in enumerate([(0.031, 0.085), (0.011, 0.09), (-0.01, 0.088), (-0.03, 0.075)]):
        # from the knuckle on round the front of the thing, as far as the finger reaches
        ring = r + 0.012
        a0 = math.radians(30)
        a1 = a0 + length_ / ring
        pts = [(cx + r + 0.02, cy + y, cz + 0.005)]
        for k in range(5):
            a = a0 + (a1 - a0) * k / 4
            pts.append((cx + ring * math.cos(a), cy + y - 0.002 * k, cz + ring * math.sin(a)))
        radii = [0.0125] + [0.0115 - 0.0005 * k for k in range(5)]
        parts.append(("Finger_%d" % i, g.tube(pts, 0, 8, True, radii, uv), SKIN, None))
    thumb = [(cx + r + 0.012, cy + 0.04, cz - 0.06), (cx + r - 0.004, cy + 0.052, cz - 0.03),
             (cx + 0.006, cy + 0.05, cz - 0.012), (cx - 0.012, cy + 0.043, cz - 0.004)]
    parts.append(("Thumb", g.tube(thumb, 0, 8, True, [0.017, 0.015, 0.013, 0.012], uv), SKIN, None))
    for _, m, _, _ in parts:
        if m.uvs is None:
            m.uvs = [(v[0] / uv, v[2] / uv) for v in m.verts]
    return parts


def kit_ring(radius, z, n):
    import math
    return [(radius * math.cos(2 * math.pi * k / n), radius * math.sin(2 * math.pi * k / n), z) for k in range(n + 1)]
