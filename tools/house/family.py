"""The family, built from rounded primitives. Clothes wear the eight shared family materials, so
the family chosen in the menu shows here too.

Level code uses only what this module exports: the prefab names (family/father, father_business,
daughter, daughter_school, mother, baby), the poses (SIT, HOLD, WAVE, LIE, CARRY, combined with
`pose`) and the placement helpers (`sit_drop`, `lie_lift`). Every figure has the same pivots
(Leg_L/Knee, Arm_L/Elbow, Head, Skirt, ...), so every pose fits every figure.

A figure stands with its feet at the root and faces local +Z; its right side is +X."""
from clips import write_clip
from scene import SHADOW_Y, box_collider, obj, part, shadow, write_prefab


class Build:
    """The measures of one figure, in metres, from its height and how big its head is."""

    def __init__(self, h, head_scale=1.0, chub=1.0):
        self.h = h
        self.hip = 0.48 * h
        self.shoulder = 0.80 * h
        self.thigh, self.shin, self.foot_h = 0.23 * h, 0.2 * h, 0.05 * h
        self.r_thigh, self.r_shin = 0.045 * h * chub, 0.037 * h * chub
        self.upper_arm, self.forearm = 0.16 * h, 0.14 * h
        self.r_arm = 0.03 * h * chub
        self.torso_w, self.torso_d = 0.2 * h * chub, 0.12 * h * chub
        self.head_r = 0.08 * h * head_scale
        self.neck = self.shoulder + 0.03 * h


SEAT = 0.47  # the seat height `sit_drop` meets


def sit_drop(height):
    """Where a seated figure's root goes, relative to the seat's floor: its thighs rest on a 0.47 m seat."""
    b = Build(height)
    return SEAT + b.r_thigh - b.hip


def lie_lift(height):
    """How far above the surface it lies on a lying figure's root goes (instance rotation (-90, heading, 0))."""
    return Build(height).torso_d / 2


# Poses: overrides of the figures' pivots, for prefab instances ----------------------------------

def _rot(*pairs):
    return {path: {"transform": {"rotation": list(r)}} for path, r in pairs}


SIT = _rot(("Leg_L", (-90, 0, 0)), ("Leg_R", (-90, 0, 0)), ("Leg_L/Knee", (90, 0, 0)), ("Leg_R/Knee", (90, 0, 0)),
           ("Arm_L", (-35, 0, -6)), ("Arm_R", (-35, 0, 6)), ("Arm_L/Elbow", (-45, 0, 0)), ("Arm_R/Elbow", (-45, 0, 0)))
SIT["Skirt"] = {"transform": {"scale": [1, 0.3, 1]}}  # the lap shows the thighs, which wear the skirt
# The right hand raised beside the head, the forearm leaning in a little.
WAVE = _rot(("Arm_R", (0, 0, 140)), ("Arm_R/Elbow", (0, 0, 25)))
# Both hands held out in front, as to take something.
HOLD = _rot(("Arm_L", (-45, 0, -4)), ("Arm_R", (-45, 0, 4)), ("Arm_L/Elbow", (-40, 0, 0)), ("Arm_R/Elbow", (-40, 0, 0)))
# Forearms level in front of the waist, as to carry a basket or a box.
CARRY = _rot(("Arm_L", (-15, 0, -8)), ("Arm_R", (-15, 0, 8)), ("Arm_L/Elbow", (-65, 0, 0)), ("Arm_R/Elbow", (-65, 0, 0)))
# On the back: the figure is rotated (-90, heading, 0) and raised by `lie_lift`; the arms rest at the
# sides, the head nods onto a pillow and the feet relax.
LIE = {"Shadow": {"active": False}}  # the bed's own shadow lies under him
LIE.update(_rot(("Arm_L", (0, 0, -8)), ("Arm_R", (0, 0, 8)), ("Head", (40, 0, 0)),
           ("Leg_L", (0, 0, -3)), ("Leg_R", (0, 0, 3)), ("Leg_L/Knee/Foot", (40, 0, 0)), ("Leg_R/Knee/Foot", (40, 0, 0))))


def _euler(v, deg):
    """`v` turned as the engine turns by Euler angles: about Z, then X, then Y."""
    import math
    x, y, z = v
    rx, ry, rz = (math.radians(a) for a in deg)
    x, y = x * math.cos(rz) - y * math.sin(rz), x * math.sin(rz) + y * math.cos(rz)
    y, z = y * math.cos(rx) - z * math.sin(rx), y * math.sin(rx) + z * math.cos(rx)
    x, z = x * math.cos(ry) + z * math.sin(ry), -x * math.sin(ry) + z * math.cos(ry)
    return (x, y, z)


def hands_at(height, sets, head_scale=1.0):
    """Where the palms of a figure of `height` meet in a pose (HOLD, CARRY, ...), in the figure's own
    space: a level puts what is carried there, as a child of the figure's instance."""
    b = Build(height, head_scale)
    points = []
    for side, s in (("L", -1), ("R", 1)):
        arm = sets.get("Arm_" + side, {}).get("transform", {}).get("rotation", [0, 0, 5 * s])
        elbow = sets.get("Arm_" + side + "/Elbow", {}).get("transform", {}).get("rotation", [0, 0, 0])
        palm = _euler((0, -b.forearm - 0.05 * height * 0.45, 0), elbow)
        at_elbow = (palm[0], palm[1] - b.upper_arm, palm[2])
        x, y, z = _euler(at_elbow, arm)
        points.append((x + s * (b.torso_w / 2 + b.r_arm * 0.8), y + b.shoulder - 0.02 * height, z))
    return tuple(round((p + q) / 2, 3) for p, q in zip(*points))


def pose(*poses):
    out = {}
    for p in poses:
        out.update(p)
    return out


# Building ---------------------------------------------------------------------------------------

def capsule(name, pos, length, radius_x, radius_z, material, rot=None):
    return part(name, pos, (radius_x * 2, length, radius_z * 2), material, "capsule", rot=rot)


def ball(name, pos, size, material, rot=None):
    return part(name, pos, size, material, "sphere", rot=rot)


def leg(side, b, legs_mat, thigh_mat, shoes):
    x = -1 if side == "L" else 1
    return obj("Leg_" + side, pos=(x * 0.058 * b.h, b.hip, 0), children=[
        capsule("Upper", (0, -b.thigh / 2, 0), b.thigh + b.r_thigh, b.r_thigh, b.r_thigh * 1.05, thigh_mat),
        obj("Knee", pos=(0, -b.thigh, 0), children=[
            capsule("Lower", (0, -b.shin / 2, 0), b.shin + b.r_shin, b.r_shin, b.r_shin, legs_mat),
            # The ankle: the shoe turns about it.
            obj("Foot", pos=(0, -b.shin, 0), children=[
                ball("Shoe", (0, -b.foot_h / 2, 0.035 * b.h), (0.068 * b.h, b.foot_h * 1.1, 0.14 * b.h), shoes),
                ball("Toe_Cap", (0, -b.foot_h * 0.55, 0.085 * b.h), (0.06 * b.h, b.foot_h * 0.8, 0.05 * b.h), shoes),
            ]),
        ]),
    ])


def arm(side, b, sleeves, skin, cuff):
    x = -1 if side == "L" else 1
    hand = 0.05 * b.h
    return obj("Arm_" + side, pos=(x * (b.torso_w / 2 + b.r_arm * 0.8), b.shoulder - 0.02 * b.h, 0),
               rot=(0, 0, 5 * x), children=[
        capsule("Upper", (0, -b.upper_arm / 2, 0), b.upper_arm + b.r_arm * 1.2, b.r_arm * 1.1, b.r_arm * 1.1, sleeves),
        obj("Elbow", pos=(0, -b.upper_arm, 0), children=[
            capsule("Lower", (0, -b.forearm / 2, 0), b.forearm + b.r_arm, b.r_arm * 0.92, b.r_arm * 0.92, cuff),
            ball("Hand", (0, -b.forearm - hand * 0.45, 0.004 * b.h), (hand * 0.8, hand * 1.1, hand * 0.55), skin),
            ball("Thumb", (-x * hand * 0.32, -b.forearm - hand * 0.25, hand * 0.25), (hand * 0.3, hand * 0.5, hand * 0.3),
                 skin, rot=(-20, 0, x * 25)),
        ]),
    ])


def face(r, skin, hair, blush=True):
    """Eyes that catch the light, brows, a nose, a smile and cheeks, on a head of radius `r`."""
    parts = [ball("Skull", (0, 0, 0), (r * 1.9, r * 2.0, r * 1.9), skin)]
    for s, side in ((-1, "L"), (1, "R")):
        parts += [
            ball("Ear_" + side, (s * 0.93 * r, 0.0, -0.05 * r), (0.2 * r, 0.36 * r, 0.18 * r), skin),
            ball("Eye_" + side, (s * 0.34 * r, 0.1 * r, 0.78 * r), (0.34 * r, 0.44 * r, 0.2 * r), "eye_white"),
            ball("Pupil_" + side, (s * 0.33 * r, 0.06 * r, 0.87 * r), (0.2 * r, 0.27 * r, 0.1 * r), "eyes"),
            capsule("Brow_" + side, (s * 0.35 * r, 0.44 * r, 0.79 * r), 0.36 * r, 0.045 * r, 0.04 * r, hair,
                    rot=(0, 0, 90 - s * 8)),
        ]
        if blush:
            parts.append(ball("Cheek_" + side, (s * 0.55 * r, -0.24 * r, 0.7 * r), (0.24 * r, 0.14 * r, 0.08 * r), "blush"))
        parts.append(capsule("Smile_" + side, (s * 0.17 * r, -0.38 * r, 0.84 * r), 0.2 * r, 0.045 * r, 0.04 * r, "lips",
                             rot=(0, 0, 90 + s * 28)))
    parts += [
        ball("Nose", (0, -0.1 * r, 0.95 * r), (0.18 * r, 0.16 * r, 0.16 * r), skin),
        capsule("Mouth", (0, -0.43 * r, 0.86 * r), 0.18 * r, 0.05 * r, 0.04 * r, "lips", rot=(0, 0, 90)),
    ]
    return parts


def hair_parts(style, r, mat):
    cap = ball("Hair", (0, 0.36 * r, -0.16 * r), (r * 2.02, r * 1.5, r * 2.02), mat)
    if style == "short":
        return [cap, ball("Quiff", (0.15 * r, 0.78 * r, 0.35 * r), (r * 0.9, r * 0.45, r * 0.8), mat, rot=(0, 0, -12))]
    if style == "ponytail":
        return [cap, ball("Fringe", (-0.1 * r, 0.66 * r, 0.5 * r), (r * 1.3, r * 0.45, r * 0.7), mat, rot=(0, 0, 10)),
                ball("Ponytail", (0, 0.0, -1.15 * r), (0.55 * r, 1.1 * r, 0.55 * r), mat, rot=(-25, 0, 0)),
                ball("Band", (0, 0.45 * r, -0.95 * r), (0.36 * r, 0.22 * r, 0.3 * r), "plastic_red")]
    if style == "long":
        return [cap, ball("Fringe", (0.12 * r, 0.64 * r, 0.52 * r), (r * 1.5, r * 0.5, r * 0.7), mat, rot=(0, 0, -14)),
                ball("Back_Hair", (0, -0.45 * r, -0.42 * r), (r * 2.0, r * 2.1, r * 1.2), mat)]
    if style == "baby":
        return [ball("Hair", (0, 0.52 * r, -0.08 * r), (r * 1.5, r * 0.9, r * 1.6), mat),
                ball("Curl", (0.05 * r, 0.98 * r, 0.25 * r), (r * 0.32, r * 0.32, r * 0.32), mat)]
    return [cap]


def figure(name, height, top, legs_mat, hair, hair_style, skirt=None, head_scale=1.0, shoes="shoes",
           skin="skin", sleeves=None, chub=1.0, idle="Family_Idle", tie=None):
    b = Build(height, head_scale, chub)
    h, r = b.h, b.head_r
    sleeves = sleeves or top
    torso_len = b.shoulder - b.hip + 0.025 * h
    parts = [
        shadow(b.torso_w * 2.4, 0.3 * h, (0, SHADOW_Y, 0.03 * h)),
        # The chest breathes: the idle clip scales it.
        obj("Torso", pos=(0, b.hip + 0.02 * h, 0), children=[
            capsule("Chest", (0, torso_len / 2 - 0.01 * h, 0), torso_len, b.torso_w / 2, b.torso_d / 2, top),
            ball("Collar", (0, torso_len - 0.05 * h, 0.01 * h), (b.torso_w * 0.55, 0.03 * h, b.torso_d * 0.75),
                 "paper" if tie else top),
        ] + ([
            # A shirt front and a tie, so the suit reads as one from across the room.
            ball("Shirt", (0, torso_len - 0.1 * h, b.torso_d * 0.42), (b.torso_w * 0.3, 0.12 * h, b.torso_d * 0.3), "paper"),
            part("Tie", (0, torso_len - 0.14 * h, b.torso_d * 0.56), (0.035 * h, 0.15 * h, 0.012 * h), tie, "frustum",
                 rot=(180, 0, 0)),
        ] if tie else [])),
        ball("Hips", (0, b.hip + 0.03 * h, 0), (b.torso_w * 0.98, 0.16 * h, b.torso_d * 1.02), skirt or legs_mat),
        part("Neck", (0, b.neck - 0.01 * h, 0), (0.06 * h * chub, 0.06 * h, 0.06 * h * chub), skin, "cylinder"),
        # Head pivots at the neck for poses, Turn for the idle look about.
        obj("Head", pos=(0, b.neck, 0), children=[
            obj("Turn", children=[obj("Face", pos=(0, r * 0.92, 0), children=face(r, skin, hair) + hair_parts(hair_style, r, hair))]),
        ]),
        arm("L", b, sleeves, skin, sleeves),
        arm("R", b, sleeves, skin, sleeves),
        leg("L", b, legs_mat, skirt or legs_mat, shoes),
        leg("R", b, legs_mat, skirt or legs_mat, shoes),
    ]
    # Every figure has the Skirt pivot, so SIT fits every figure.
    skirt_parts = []
    if skirt:
        skirt_parts = [part("Hem", (0, -0.11 * h, 0), (b.torso_w * 1.55, 0.25 * h, b.torso_d * 2.3), skirt, "frustum")]
    parts.append(obj("Skirt", pos=(0, b.hip + 0.02 * h, 0), children=skirt_parts))
    comps = [box_collider((b.torso_w * 1.6, h, b.torso_d * 2.4), (0, h / 2, 0)),
             {"type": "Animation", "clips": [idle]}]
    return obj(name, comps=comps, children=parts, tag="Family")


def baby():
    """A baby sitting up on the floor or a mattress, about 0.55 m tall: her own pose, legs out in front."""
    h = 0.75
    fig = figure("Baby", h, "Baby_material", "Baby_material", "Baby_Hair_material", "baby", head_scale=1.75,
                 shoes="Baby_material", chub=1.35, idle="Family_Idle_Baby")
    b = Build(h, 1.75, 1.35)
    drop = b.hip - b.r_thigh  # the thighs rest on the root's level
    for child in fig["children"]:
        t = child.setdefault("transform", {})
        if "position" in t:
            t["position"][1] = round(t["position"][1] - drop, 3)
        if child["name"] in ("Leg_L", "Leg_R"):
            s = -1 if child["name"] == "Leg_L" else 1
            t["rotation"] = [-86, s * 35, 0]
        elif child["name"] in ("Arm_L", "Arm_R"):
            s = -1 if child["name"] == "Arm_L" else 1
            t["rotation"] = [-30, 0, s * 18]
            child["children"][1]["transform"]["rotation"] = [-35, 0, 0]
    fig["components"][0] = box_collider((0.35, 0.55, 0.45), (0, 0.27, 0.05))
    fig["children"][0] = shadow(0.5, 0.55, (0, SHADOW_Y, 0.14))  # round her and her legs out in front
    return fig


def idle_clip(length, breath, turn):
    """Breathing and a slow look about, so no one stands frozen in a cutscene."""
    q = length / 4
    return {"length": length, "loop": True, "tracks": [
        {"path": "Torso", "property": "scale",
         "keys": [[0, [1, 1, 1]], [length / 2, [1 + breath, 1 + breath / 2, 1 + breath]], [length, [1, 1, 1]]]},
        {"path": "Head/Turn", "property": "rotation",
         "keys": [[0, [0, 0, 0]], [q, [-2, turn, 2]], [2 * q, [0, 0, 0]], [3 * q, [2, -turn, -2]], [length, [0, 0, 0]]]},
    ]}


def write_all():
    write_clip("Family_Idle", idle_clip(4.0, 0.025, 12))
    write_clip("Family_Idle_Baby", idle_clip(2.4, 0.04, 18))
    write_prefab("family/father", figure("Father", 1.8, "Father_material_home", "trousers", "hair_dark", "short"))
    write_prefab("family/father_business", figure("Father", 1.8, "Father_material_Bussiness", "Father_material_Bussiness",
                                                  "hair_dark", "short", sleeves="Father_material_Bussiness",
                                                  tie="book_red"))
    write_prefab("family/daughter", figure("Daughter", 1.3, "Daughter_material_home", "trousers", "hair_brown", "ponytail",
                                           head_scale=1.25, skirt="Daughter_material_home"))
    write_prefab("family/daughter_school", figure("Daughter", 1.3, "Daughter_material_school", "trousers", "hair_brown",
                                                  "ponytail", head_scale=1.25, skirt="Daughter_material_school"))
    # Her skin is the arm's material, which each family tints: face, hands and legs match the
    # first-person arm.
    write_prefab("family/mother", figure("Mother", 1.7, "Mother_material", "Mother_Arm_material", "hair_brown", "long",
                                         skirt="Mother_material", sleeves="Mother_Arm_material",
                                         skin="Mother_Arm_material"))
    write_prefab("family/baby", baby())
