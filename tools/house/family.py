"""The family, built from primitives. Clothes wear the eight shared family materials, so the
family chosen in the menu shows here too. Each figure stands with its feet at the root and faces
local +Z; limbs hang from pivots (Leg_L/Knee, Arm_L/Elbow) that poses turn."""
from scene import box_collider, obj, part, write_prefab


def limb(name, pivot, upper, lower, width, upper_mat, lower_mat, end, end_mat, end_size):
    """A two-segment limb hanging down from `pivot`: Name/Joint with a hand or a foot at the end."""
    joint = "Knee" if name.startswith("Leg") else "Elbow"
    return obj(name, pos=pivot, children=[
        part("Upper", (0, -upper / 2, 0), (width, upper, width * 1.05), upper_mat),
        obj(joint, pos=(0, -upper, 0), children=[
            part("Lower", (0, -lower / 2, 0), (width * 0.92, lower, width), lower_mat),
            part(end, (0, -lower - end_size[1] / 2 + 0.01, end_size[2] * 0.25), end_size, end_mat,
                 "sphere" if end == "Hand" else "box"),
        ]),
    ])


def figure(name, height, top, legs_mat, hair, hair_style, skirt=None, head_scale=1.0, shoes="shoes",
           skin="skin", sleeves=None):
    h = height
    hip = 0.49 * h
    shoulder = 0.81 * h
    head = 0.13 * h * head_scale
    torso_w, torso_d = 0.25 * h, 0.13 * h
    sleeves = sleeves or top
    head_y = shoulder + 0.035 * h + head * 0.55
    parts = [
        part("Torso", (0, (hip + shoulder) / 2 + 0.01 * h, 0), (torso_w, shoulder - hip + 0.03 * h, torso_d), top),
        part("Hips", (0, hip + 0.02 * h, 0), (torso_w * 0.95, 0.07 * h, torso_d * 0.95), skirt or legs_mat),
        part("Neck", (0, shoulder + 0.02 * h, 0), (0.055 * h, 0.05 * h, 0.055 * h), skin, "cylinder"),
        obj("Head", pos=(0, head_y, 0), children=[
            part("Face", (0, 0, 0), (head * 0.92, head * 1.05, head * 0.98), skin, "sphere"),
            part("Eye_L", (-0.2 * head, 0.06 * head, 0.44 * head), (0.11 * head, 0.12 * head, 0.06 * head), "eyes", "sphere"),
            part("Eye_R", (0.2 * head, 0.06 * head, 0.44 * head), (0.11 * head, 0.12 * head, 0.06 * head), "eyes", "sphere"),
            part("Nose", (0, -0.06 * head, 0.49 * head), (0.1 * head, 0.14 * head, 0.1 * head), skin, "sphere"),
            part("Mouth", (0, -0.26 * head, 0.43 * head), (0.24 * head, 0.04 * head, 0.04 * head), "book_red"),
        ] + hair_parts(hair_style, head, hair)),
        limb("Arm_L", (-torso_w / 2 - 0.03 * h, shoulder - 0.02 * h, 0), 0.17 * h, 0.16 * h, 0.055 * h,
             sleeves, sleeves if hair_style != "baby" else sleeves, "Hand", skin, (0.06 * h, 0.07 * h, 0.05 * h)),
        limb("Arm_R", (torso_w / 2 + 0.03 * h, shoulder - 0.02 * h, 0), 0.17 * h, 0.16 * h, 0.055 * h,
             sleeves, sleeves, "Hand", skin, (0.06 * h, 0.07 * h, 0.05 * h)),
        limb("Leg_L", (-0.06 * h, hip, 0), 0.24 * h, 0.22 * h, 0.075 * h, legs_mat, legs_mat, "Foot", shoes,
             (0.08 * h, 0.035 * h, 0.15 * h)),
        limb("Leg_R", (0.06 * h, hip, 0), 0.24 * h, 0.22 * h, 0.075 * h, legs_mat, legs_mat, "Foot", shoes,
             (0.08 * h, 0.035 * h, 0.15 * h)),
    ]
    if skirt:
        parts.append(part("Skirt", (0, hip - 0.05 * h, 0), (torso_w * 1.12, 0.17 * h, torso_d * 1.4), skirt, "cylinder"))
    return obj(name, comps=[box_collider((torso_w * 1.4, h, torso_d * 2.2), (0, h / 2, 0))], children=parts)


def hair_parts(style, head, mat):
    cap = part("Hair", (0, 0.2 * head, -0.04 * head), (head * 0.98, head * 0.78, head * 1.02), mat, "sphere")
    if style == "short":
        return [cap]
    if style == "ponytail":
        return [cap, part("Ponytail", (0, 0.05 * head, -0.55 * head), (0.3 * head, 0.55 * head, 0.3 * head), mat, "sphere"),
                part("Band", (0, 0.2 * head, -0.45 * head), (0.18 * head, 0.1 * head, 0.12 * head), "plastic_red", "sphere")]
    if style == "long":
        return [cap, part("Back_Hair", (0, -0.2 * head, -0.3 * head), (head * 0.95, head * 0.9, head * 0.5), mat, "sphere")]
    if style == "baby":
        return [part("Hair", (0, 0.28 * head, -0.05 * head), (head * 0.8, head * 0.55, head * 0.85), mat, "sphere")]
    return []


# Poses: overrides of the figures' pivots, for prefab instances.
SIT = {"Leg_L": {"transform": {"rotation": [-90, 0, 0]}}, "Leg_R": {"transform": {"rotation": [-90, 0, 0]}},
       "Leg_L/Knee": {"transform": {"rotation": [90, 0, 0]}}, "Leg_R/Knee": {"transform": {"rotation": [90, 0, 0]}},
       "Arm_L": {"transform": {"rotation": [-40, 0, 0]}}, "Arm_R": {"transform": {"rotation": [-40, 0, 0]}},
       "Arm_L/Elbow": {"transform": {"rotation": [-40, 0, 0]}}, "Arm_R/Elbow": {"transform": {"rotation": [-40, 0, 0]}}}
WAVE = {"Arm_R": {"transform": {"rotation": [0, 0, -150]}}, "Arm_R/Elbow": {"transform": {"rotation": [0, 0, -20]}}}
HOLD = {"Arm_L": {"transform": {"rotation": [-70, 0, 0]}}, "Arm_R": {"transform": {"rotation": [-70, 0, 0]}},
        "Arm_L/Elbow": {"transform": {"rotation": [-20, 0, 0]}}, "Arm_R/Elbow": {"transform": {"rotation": [-20, 0, 0]}}}


def sit_drop(height):
    """How far a seated figure's root goes below the seat's floor, so its hips meet a 0.47 m seat."""
    return 0.47 - 0.49 * height


def pose(*poses):
    out = {}
    for p in poses:
        out.update(p)
    return out


def baby():
    """A baby sitting up, about 0.55 m tall."""
    h = 0.75
    fig = figure("Baby", h, "Baby_material", "Baby_material", "Baby_Hair_material", "baby", head_scale=1.9,
                 shoes="Baby_material")
    # Sitting is the baby's own pose: legs forward, the body on the floor.
    fig["transform"] = {"position": [0, 0, 0]}
    for child in fig["children"]:
        if child["name"] in ("Leg_L", "Leg_R"):
            child["transform"]["rotation"] = [-90, 0, 0]
            child["transform"]["position"][1] = 0.06
            child["children"][1]["transform"]["rotation"] = [30, 0, 0]
        elif child["name"] in ("Arm_L", "Arm_R"):
            child["transform"]["rotation"] = [-35, 0, 15 if child["name"] == "Arm_L" else -15]
            child["transform"]["position"][1] -= hip_drop(h)
        else:
            child["transform"]["position"][1] -= hip_drop(h)
    fig["components"] = [box_collider((0.35, 0.55, 0.45), (0, 0.27, 0.05))]
    return fig


def hip_drop(h):
    return 0.49 * h - 0.06


def write_all():
    write_prefab("family/father", figure("Father", 1.8, "Father_material_home", "trousers", "hair_dark", "short"))
    write_prefab("family/father_business", figure("Father", 1.8, "Father_material_Bussiness", "Father_material_Bussiness",
                                                  "hair_dark", "short", sleeves="Father_material_Bussiness"))
    write_prefab("family/daughter", figure("Daughter", 1.3, "Daughter_material_home", "trousers", "hair_brown", "ponytail",
                                           head_scale=1.25, skirt="Daughter_material_home"))
    write_prefab("family/daughter_school", figure("Daughter", 1.3, "Daughter_material_school", "trousers", "hair_brown",
                                                  "ponytail", head_scale=1.25, skirt="Daughter_material_school"))
    write_prefab("family/mother", figure("Mother", 1.7, "Mother_material", "skin", "hair_brown", "long",
                                         skirt="Mother_material", sleeves="Mother_Arm_material"))
    write_prefab("family/baby", baby())
