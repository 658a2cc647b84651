"""The figures' clips, as keys per joint: turns in degrees about the parent's axes at rest (game
axes: +X right, +Y up, +Z forward; a negative turn about X lifts a hanging arm forwards, a positive
turn about Z swings the right arm out to the right), hip lifts in metres, scales."""

from body import MOUTH_OPEN as OPEN

LOOPS = ("idle", "walk", "wave", "cheer", "sleep")


def R(x=0, y=0, z=0):
    return {"rot": (x, y, z)}


def mouth(wide):
    """The mouth's joint stretched out of the skull: 1 wide open; below about 0.6 it stays shut."""
    return {"scale": (1, wide * OPEN, wide * OPEN)}


def both(joint, fn):
    """A track for the left and the right joint: fn(s) with s = -1 on the left, +1 on the right."""
    return {joint + "_L": fn(-1), joint + "_R": fn(1)}


def blink(at, length):
    """Eyes open, shut for a moment at `at`, open again; over a clip of `length` s."""
    keys = [(0, {}), (at - 0.06, {}), (at, {"scale": (1, 0.1, 1)}), (at + 0.08, {}), (length, {})]
    return {"Eye_L": keys, "Eye_R": keys}


def idle(length=4.0, breath=0.02, turn=10):
    q = length / 4
    t = {"Chest": [(0, {}), (length / 2, {"scale": (1 + breath, 1 + breath / 2, 1 + breath)}), (length, {})],
         "Head": [(0, {}), (q, R(-2, turn, 2)), (2 * q, {}), (3 * q, R(2, -turn, -2)), (length, {})]}
    t.update(blink(length * 0.45, length))
    t.update(both("LowerArm", lambda s: [(0, R(-6)), (length / 2, R(-9)), (length, R(-6))]))
    return t


def walk(length=1.0):
    h = length / 2
    t = {"Hips": [(0, {"loc": (0, -0.015, 0)}), (h / 2, {"loc": (0, 0.008, 0)}), (h, {"loc": (0, -0.015, 0)}),
                  (h * 1.5, {"loc": (0, 0.008, 0)}), (length, {"loc": (0, -0.015, 0)})],
         "Chest": [(0, R(0, 5, 0)), (h, R(0, -5, 0)), (length, R(0, 5, 0))]}
    # the left leg forward at the start, the right at the half
    t.update(both("UpperLeg", lambda s: [(0, R(24 * s)), (h, R(-24 * s)), (length, R(24 * s))]))
    t["LowerLeg_L"] = [(0, R(4)), (h * 0.5, R(12)), (h, R(8)), (h * 1.5, R(40)), (length, R(4))]
    t["LowerLeg_R"] = [(0, R(8)), (h * 0.5, R(40)), (h, R(4)), (h * 1.5, R(12)), (length, R(8))]
    t.update(both("UpperArm", lambda s: [(0, R(-20 * s)), (h, R(20 * s)), (length, R(-20 * s))]))
    t.update(both("LowerArm", lambda s: [(0, R(-18)), (h, R(-18)), (length, R(-18))]))
    return t


def hold(keys_at, pose):
    """A pose reached from rest over `keys_at` s and held."""
    return {j: [(0, {}), (keys_at, p)] for j, p in pose.items()}


def still(pose, length=1.0):
    """A pose held from the first frame: how a cutscene finds someone already seated."""
    return {j: [(0, p), (length, p)] for j, p in pose.items()}


SIT = {"UpperLeg_L": R(-90), "UpperLeg_R": R(-90), "LowerLeg_L": R(90), "LowerLeg_R": R(90),
       "UpperArm_L": R(-28, 0, 4), "UpperArm_R": R(-28, 0, -4), "LowerArm_L": R(-48), "LowerArm_R": R(-48),
       "Spine": R(4), "Skirt": {"scale": (1.05, 0.3, 1.05)}}
HOLD_OUT = {"UpperArm_L": R(-48, 0, 5), "UpperArm_R": R(-48, 0, -5), "LowerArm_L": R(-38), "LowerArm_R": R(-38),
            "Hand_L": R(0, 0, 0), "Hand_R": R(0, 0, 0)}
GIVE = {"UpperArm_R": R(-72, 0, -6), "LowerArm_R": R(-14), "Hand_R": R(0, -20, 0), "Chest": R(0, -8, 0),
        "Head": R(6, 0, 0), "UpperArm_L": R(0, 0, 2), "LowerArm_L": R(-10)}


def wave(length=1.2):
    h = length / 2
    t = {"UpperArm_R": [(0, R(-12, 0, 128)), (length, R(-12, 0, 128))],
         "LowerArm_R": [(0, R(0, 0, 8)), (h, R(0, 0, 42)), (length, R(0, 0, 8))],
         "Hand_R": [(0, R(0, 0, -5)), (h, R(0, 0, 10)), (length, R(0, 0, -5))],
         "Head": [(0, R(0, 0, -3)), (h, R(0, 0, -5)), (length, R(0, 0, -3))]}
    t.update(blink(0.9, length))
    return t


def cheer(length=1.0):
    h = length / 2
    low = {"Hips": {"loc": (0, -0.035, 0)}, "UpperLeg": R(-18), "LowerLeg": R(34), "Foot": R(-16)}
    t = {"Hips": [(0, low["Hips"]), (h, {"loc": (0, 0.03, 0)}), (length, low["Hips"])],
         "Head": [(0, R(-6)), (h, R(-10)), (length, R(-6))]}
    for joint in ("UpperLeg", "LowerLeg", "Foot"):
        t.update(both(joint, lambda s, j=joint: [(0, low[j]), (h, {}), (length, low[j])]))
    # a wide open laugh, a little wider at the top of the jump
    t["Mouth"] = [(0, mouth(0.85)), (h, mouth(1.0)), (length, mouth(0.85))]
    # arms up in a wide V, well clear of the face
    t.update(both("UpperArm", lambda s: [(0, R(-14, 0, 138 * s)), (h, R(-8, 0, 150 * s)), (length, R(-14, 0, 138 * s))]))
    t.update(both("LowerArm", lambda s: [(0, R(0, 0, 12 * s)), (h, R(0, 0, 4 * s)), (length, R(0, 0, 12 * s))]))
    return t


def asleep(length=4.0):
    """Lying on the back (the level turns the figure onto the bed): eyes shut, the head on the
    pillow, arms at the sides, feet relaxed, breathing slowly."""
    shut = {"scale": (1, 0.1, 1)}
    t = {"Head": [(0, R(25)), (length, R(25))],
         "Chest": [(0, {}), (length / 2, {"scale": (1.02, 1.01, 1.02)}), (length, {})],
         "Eye_L": [(0, shut), (length, shut)], "Eye_R": [(0, shut), (length, shut)]}
    t.update(both("UpperArm", lambda s: [(0, R(0, 0, -4 * s)), (length, R(0, 0, -4 * s))]))
    t.update(both("Foot", lambda s: [(0, R(35)), (length, R(35))]))
    return t


def adult():
    return {"idle": idle(), "walk": walk(), "sit": still(SIT), "hold_out": still(HOLD_OUT),
            "give": hold(0.7, GIVE), "wave": wave(), "cheer": cheer(), "sleep": asleep()}


def baby():
    t_sleep = {"Head": [(0, R(22, 0, 14)), (1.5, R(24, 0, 15)), (3, R(22, 0, 14))],
               "Chest": [(0, {}), (1.5, {"scale": (1.04, 1.02, 1.04)}), (3, {})],
               "Eye_L": [(0, {"scale": (1, 0.1, 1)}), (3, {"scale": (1, 0.1, 1)})],
               "Eye_R": [(0, {"scale": (1, 0.1, 1)}), (3, {"scale": (1, 0.1, 1)})]}
    t_sleep.update(both("UpperLeg", lambda s: [(0, R(70, 0, 0)), (3, R(70, 0, 0))]))
    t_sleep.update(both("UpperArm", lambda s: [(0, R(24, 0, 4 * s)), (3, R(24, 0, 4 * s))]))
    t_sleep.update(both("LowerArm", lambda s: [(0, R(-50)), (3, R(-50))]))
    t_wave = {"UpperArm_R": [(0, R(10, 0, 110)), (1.0, R(10, 0, 110))],
              "LowerArm_R": [(0, R(20, 0, 10)), (0.5, R(20, 0, 40)), (1.0, R(20, 0, 10))]}
    t_wave.update(blink(0.7, 1.0))
    t_cheer = {"Chest": [(0, R(-4)), (0.4, R(4)), (0.8, R(-4))],
               "Mouth": [(0, mouth(0.75)), (0.4, mouth(1.0)), (0.8, mouth(0.75))]}
    t_cheer.update(both("UpperArm", lambda s: [(0, R(20, 0, 118 * s)), (0.4, R(20, 0, 132 * s)), (0.8, R(20, 0, 118 * s))]))
    t_cheer.update(both("LowerArm", lambda s: [(0, R(25)), (0.4, R(25)), (0.8, R(25))]))
    t_cheer.update(both("LowerLeg", lambda s: [(0, {}), (0.4, R(-15)), (0.8, {})]))
    return {"idle": idle(2.4, 0.04, 16), "sleep": t_sleep, "wave": t_wave, "cheer": t_cheer,
            "hold_out": still({"UpperArm_L": R(-30, 0, 8), "UpperArm_R": R(-30, 0, -8),
                               "LowerArm_L": R(10), "LowerArm_R": R(10)})}


def clips(name):
    return baby() if name == "Baby" else adult()
