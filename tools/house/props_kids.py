"""What the children's tasks hand the player: the school things, toys, the bath duck. Each
function returns the parts of one item, its root on the surface below it, front to local +Z."""
from scene import part
from modelled import modelled


@modelled
def school_bag():
    return [part("Body", (0, 0.17, 0), (0.3, 0.34, 0.14), "fabric_sofa"),
            part("Top", (0, 0.34, 0), (0.3, 0.1, 0.14), "fabric_sofa", "cylinder", rot=(0, 0, 90)),
            part("Flap", (0, 0.24, 0.075), (0.28, 0.2, 0.015), "fabric_rug_red"),
            part("Pocket", (0, 0.08, 0.075), (0.2, 0.1, 0.03), "fabric_rug_red"),
            part("Buckle_L", (-0.07, 0.15, 0.085), (0.03, 0.04, 0.01), "metal_brass"),
            part("Buckle_R", (0.07, 0.15, 0.085), (0.03, 0.04, 0.01), "metal_brass"),
            part("Strap_L", (-0.08, 0.2, -0.08), (0.04, 0.3, 0.015), "black_glossy"),
            part("Strap_R", (0.08, 0.2, -0.08), (0.04, 0.3, 0.015), "black_glossy"),
            part("Handle", (0, 0.4, 0), (0.1, 0.02, 0.02), "black_glossy")]


@modelled
def water_bottle():
    return [part("Bottle", (0, 0.1, 0), (0.07, 0.2, 0.07), "plastic_blue", "cylinder"),
            part("Label", (0, 0.09, 0), (0.074, 0.07, 0.074), "paper", "cylinder"),
            part("Neck", (0, 0.215, 0), (0.045, 0.03, 0.045), "plastic_blue", "cylinder"),
            part("Cap", (0, 0.24, 0), (0.05, 0.03, 0.05), "plastic_green", "cylinder")]


@modelled
def lunch_box():
    return [part("Box", (0, 0.045, 0), (0.24, 0.09, 0.16), "plastic_yellow"),
            part("Lid", (0, 0.1, 0), (0.25, 0.025, 0.17), "plastic_red"),
            part("Clip_L", (-0.08, 0.08, 0.082), (0.03, 0.04, 0.01), "plastic_red"),
            part("Clip_R", (0.08, 0.08, 0.082), (0.03, 0.04, 0.01), "plastic_red"),
            part("Handle", (0, 0.13, 0), (0.1, 0.03, 0.02), "plastic_red")]


@modelled
def teddy():
    return [part("Body", (0, 0.1, 0), (0.16, 0.2, 0.13), "wicker", "sphere"),
            part("Head", (0, 0.24, 0.01), (0.13, 0.12, 0.12), "wicker", "sphere"),
            part("Ear_L", (-0.055, 0.3, 0), (0.05, 0.05, 0.03), "wicker", "sphere"),
            part("Ear_R", (0.055, 0.3, 0), (0.05, 0.05, 0.03), "wicker", "sphere"),
            part("Snout", (0, 0.225, 0.065), (0.05, 0.04, 0.03), "fabric_baby", "sphere"),
            part("Nose", (0, 0.235, 0.08), (0.02, 0.015, 0.01), "eyes", "sphere"),
            part("Eye_L", (-0.03, 0.26, 0.06), (0.015, 0.015, 0.01), "eyes", "sphere"),
            part("Eye_R", (0.03, 0.26, 0.06), (0.015, 0.015, 0.01), "eyes", "sphere"),
            part("Bow", (0, 0.175, 0.06), (0.07, 0.03, 0.02), "plastic_red"),
            part("Arm_L", (-0.085, 0.12, 0.03), (0.05, 0.09, 0.05), "wicker", "sphere"),
            part("Arm_R", (0.085, 0.12, 0.03), (0.05, 0.09, 0.05), "wicker", "sphere"),
            part("Leg_L", (-0.05, 0.03, 0.06), (0.06, 0.05, 0.08), "wicker", "sphere"),
            part("Leg_R", (0.05, 0.03, 0.06), (0.06, 0.05, 0.08), "wicker", "sphere")]


@modelled
def ball():
    return [part("Ball", (0, 0.1, 0), (0.2, 0.2, 0.2), "plastic_red", "sphere"),
            part("Stripe", (0, 0.1, 0), (0.205, 0.05, 0.205), "plastic_yellow", "sphere"),
            part("Dot", (0, 0.1, 0), (0.05, 0.206, 0.05), "paint_white", "sphere")]


@modelled
def toy_car():
    wheels = [part("Wheel_%d" % i, (sx * 0.07, 0.025, sz * 0.055), (0.05, 0.025, 0.05), "black_glossy", "cylinder",
                   rot=(0, 0, 90)) for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]
    return [part("Body", (0, 0.05, 0), (0.13, 0.05, 0.2), "plastic_blue"),
            part("Cabin", (0, 0.09, -0.01), (0.11, 0.045, 0.1), "plastic_blue"),
            part("Windows", (0, 0.09, -0.01), (0.115, 0.03, 0.09), "glass"),
            part("Lights", (0, 0.05, 0.101), (0.1, 0.015, 0.005), "lamp_glow")] + wheels


@modelled
def doll():
    return [part("Dress", (0, 0.07, 0), (0.1, 0.14, 0.1), "paint_pink", "cylinder"),
            part("Body", (0, 0.16, 0), (0.06, 0.06, 0.05), "paint_pink"),
            part("Head", (0, 0.215, 0), (0.07, 0.07, 0.07), "skin", "sphere"),
            part("Hair", (0, 0.23, -0.008), (0.075, 0.065, 0.075), "hair_brown", "sphere"),
            part("Arm_L", (-0.045, 0.15, 0), (0.018, 0.07, 0.018), "skin", "cylinder", rot=(0, 0, 15)),
            part("Arm_R", (0.045, 0.15, 0), (0.018, 0.07, 0.018), "skin", "cylinder", rot=(0, 0, -15))]


@modelled
def rattle():
    return [part("Handle", (0, 0.02, 0), (0.03, 0.16, 0.03), "plastic_yellow", "cylinder", rot=(90, 0, 0)),
            part("Head", (0, 0.045, 0.1), (0.09, 0.09, 0.09), "plastic_red", "sphere"),
            part("Ring", (0, 0.045, 0.1), (0.1, 0.02, 0.1), "plastic_yellow", "cylinder"),
            part("End", (0, 0.02, -0.085), (0.045, 0.045, 0.045), "plastic_green", "sphere")]


@modelled
def rubber_duck():
    return [part("Body", (0, 0.05, 0), (0.12, 0.09, 0.15), "rubber_yellow", "sphere"),
            part("Head", (0, 0.115, 0.04), (0.075, 0.075, 0.075), "rubber_yellow", "sphere"),
            part("Beak", (0, 0.108, 0.085), (0.04, 0.02, 0.035), "juice", "sphere"),
            part("Eye_L", (-0.025, 0.13, 0.07), (0.012, 0.012, 0.01), "eyes", "sphere"),
            part("Eye_R", (0.025, 0.13, 0.07), (0.012, 0.012, 0.01), "eyes", "sphere"),
            part("Tail", (0, 0.08, -0.07), (0.04, 0.04, 0.03), "rubber_yellow", "sphere")]


@modelled
def folded_towel(material="fabric_towel"):
    return [part("Towel", (0, 0.04, 0), (0.32, 0.08, 0.24), material),
            part("Fold", (0, 0.081, -0.06), (0.32, 0.004, 0.02), "paper")]
