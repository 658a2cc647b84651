"""The family: skinned figures made in Blender (tools/models writes assets/models/Mother.glb,
...), whose skin, hair and clothes wear the shared family materials, so the family chosen in the
menu shows here too. The measures below are the figures' own: tools/models builds them from `Build`.

Level code uses only what this module exports: the prefab names (family/father, father_business,
daughter, daughter_school, mother, baby), the poses (SIT, HOLD, WAVE, LIE, CARRY, CHEER: which of
its clips a figure plays, combined with `pose`) and the placement helpers (`sit_drop`, `lie_lift`).

A figure stands with its feet at the root and faces local +Z; its right side is +X."""
from scene import SHADOW_Y, box_collider, obj, shadow, write_prefab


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


# Poses: the clip a figure's body plays, for prefab instances -------------------------------------

def _clip(name):
    return {"Body": {"components": [{"type": "Animation", "clip": name}]}}


SIT = _clip("sit")  # the thighs on a seat `sit_drop` high, the hands in the lap
WAVE = _clip("wave")  # the right hand raised beside the head, well clear of the face
HOLD = _clip("hold_out")  # both hands held out in front, as to take something
CARRY = _clip("hold_out")  # forearms forward at the waist, as to carry a basket or a box
CHEER = _clip("cheer")  # both arms up in a wide V, bouncing
# On the back: the figure is rotated (-90, heading, 0) and raised by `lie_lift`; eyes shut, the
# head on the pillow; the bed's own shadow lies under him.
LIE = dict(_clip("sleep"), Shadow={"active": False})


def pose(*poses):
    out = {}
    for p in poses:
        out.update(p)
    return out


# Building ---------------------------------------------------------------------------------------

# prefab: (model, height, the outfit's family material)
MODELS = {"family/father": ("Father", 1.8, "Father_material_home"),
          "family/father_business": ("Father_Business", 1.8, "Father_material_Bussiness"),
          "family/daughter": ("Daughter", 1.3, "Daughter_material_home"),
          "family/daughter_school": ("Daughter_School", 1.3, "Daughter_material_school"),
          "family/mother": ("Mother", 1.7, "Mother_material"), "family/baby": ("Baby", 0.75, "Baby_material")}


def skinned(model, material=None):
    c = {"type": "SkinnedMeshRenderer", "model": model}
    if material:
        c["material"] = material
    return c


def figure(model, height, clothes, clip="idle"):
    """A figure's four files on one skeleton: the skin (whose clips the body plays), the hair and
    the outfit drawn in the family's materials, so the menu's choice shows; the details (eyes,
    mouth, shoes) in their own colours."""
    b = Build(height)
    if model == "Baby":
        collider = box_collider((0.35, 0.55, 0.45), (0, 0.27, 0.05))
        blob = shadow(0.5, 0.55, (0, SHADOW_Y, 0.14))  # round her and her legs out in front
    else:
        collider = box_collider((b.torso_w * 1.6, height, b.torso_d * 2.4), (0, height / 2, 0))
        blob = shadow(b.torso_w * 2.4, 0.3 * height, (0, SHADOW_Y, 0.03 * height))
    body = obj("Body", comps=[skinned(model, "Mother_Arm_material"), skinned(model + "_Hair", "Baby_Hair_material"),
                              skinned(model + "_Clothes", clothes), skinned(model + "_Details"),
                              {"type": "Animation", "model": model, "clip": clip}])
    return obj(model.split("_")[0], comps=[collider], children=[blob, body], tag="Family")


def write_all():
    for prefab, (model, height, clothes) in MODELS.items():
        write_prefab(prefab, figure(model, height, clothes))
