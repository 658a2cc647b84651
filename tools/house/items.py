"""Things a level hands to the player: pickable items, drop spots, trigger zones, and the
visual-only copies the intro cutscenes show. Items sit on furniture: the look ray reaches about
1.5 m from the eyes (1.55 m up); she looks from 20 degrees above the horizon to 85 below it."""
from scene import box_collider, call, handler, obj, part
from modelled import modelled

GM = "/GameManager:GameManager"

# What the pick button says by a thing, when it is not PICK UP (an item) or PUT (a "..._Spot"),
# and whether she uses it where it stands, keeping what she holds.
USES = {
    "Tap": "TURN ON", "Washer_Button": "TURN ON", "Stove": "TURN ON", "Lamp_Switch": "TURN ON",
    "Kitchen_Window": "CLOSE", "Living_Window": "CLOSE", "Curtains": "CLOSE",
    "Pane": "WIPE", "Dust_1": "SWEEP", "Dust_2": "SWEEP", "Sink_Spot": "WASH",
}
GIVES = {"Daughter_Spot", "Father_Spot"}           # to a person: GIVE, and her hand empties


def carry(name, put=None, looks=None, in_arms=False):
    """What the thing is to her (the Carry component): a place or a person for what she holds, a
    thing she uses where it stands, or a thing she takes (`looks`: whose looks she then holds)."""
    if name.startswith("Plant_"):
        return {"type": "Carry", "verb": "WATER", "keepsHand": True}
    if name in USES:
        return {"type": "Carry", "verb": USES[name], "keepsHand": True}
    if name in GIVES:
        return {"type": "Carry", "verb": "GIVE", "put": True}
    c = {"type": "Carry", "put": name.endswith("_Spot") if put is None else put}
    if looks:
        c.update({"verb": "PICK UP", "Looks": looks, "inArms": in_arms})
    return c


def highlight(name, pos, size=0.45):
    """A soft ring that marks where something goes."""
    return obj(name, pos=pos, children=[
        part("Ring", (0, 0.005, 0), (size, 0.01, size), "highlight", "cylinder"),
        part("Glow", (0, 0.01, 0), (size * 0.55, 0.012, size * 0.55), "highlight_core", "cylinder"),
    ])


def pick(name, pos, visual, size, calls, active=False, heading=0, center=None, put=None, looks=None, in_arms=False):
    """An item tagged "Pick": the pick button runs `calls` (after the item hides itself and the cue plays).
    `put` marks a place where the mother puts what she carries (its button says PUT, and her hand
    empties); by default the places are the items named "..._Spot". `looks`: what she holds when
    the item itself is only the place to take it from (the baby from her crib, `in_arms`)."""
    comps = [box_collider(size, center if center is not None else (0, size[1] / 2, 0)),
             handler([call("<self>", "SetActive", False), call(GM, "Pick_Sound")] + calls),
             carry(name, put, looks, in_arms)]
    return obj(name, pos=pos, rot=(0, heading, 0) if heading else None, tag="Pick", active=active, comps=comps,
               children=visual)


def zone(name, pos, size, calls, active=True):
    """A trigger volume: walking in runs `calls` once (the zone switches itself off first)."""
    return obj(name, pos=pos, active=active,
               comps=[box_collider(size, (0, size[1] / 2, 0), trigger=True),
                      handler([call("<self>", "SetActive", False)] + calls)])


def stay_zone(name, pos, size, seconds, calls, active=False):
    """A zone the player must stand in for `seconds` (Stay_Zone): a ring on the floor fills while
    she waits, then `calls` run once (the zone switches itself off first)."""
    r = min(size[0], size[2])
    fill_clip = {"name": "Fill", "length": seconds, "tracks": [
        {"path": "Fill", "property": "scale", "keys": [[0, [0.15, 1, 0.15]], [seconds, [1, 1, 1]]]}]}
    waiting = obj("Waiting", active=False, comps=[{"type": "Animation", "clips": [fill_clip]}], children=[
        part("Ring", (0, 0.012, 0), (r, 0.01, r), "highlight", "cylinder"),
        obj("Fill", children=[part("Disc", (0, 0.016, 0), (r * 0.9, 0.01, r * 0.9), "highlight_core", "cylinder")]),
    ])
    return obj(name, pos=pos, active=active, children=[waiting], comps=[
        box_collider(size, (0, size[1] / 2, 0), trigger=True),
        {"type": "Stay_Zone", "seconds": seconds, "Indicator": "<self>/Waiting",
         "Action_PerForm": [call("<self>", "SetActive", False)] + calls}])


def counter(name, needed, fmt, calls):
    """A task of `needed` like actions in any order (Task_Counter): each action's list adds
    count(path); the objective label shows `fmt` ("{0} of {1}") and `calls` run at the last."""
    from ui_paths import OBJECTIVE_TEXT
    return obj(name, comps=[{"type": "Task_Counter", "needed": needed, "format": fmt, "Label": OBJECTIVE_TEXT,
                             "Action_PerForm": calls}])


def count(counter_path):
    return call(counter_path + ":Task_Counter", "Count")


def use_spot(name, pos, size, effect_path, calls, active=False, heading=0, center=None):
    """A place to use what the player carries (pour water on a plant, wipe a table): tagged
    "Pick", so the pick button acts on it. Its list switches on the effect at `effect_path`, an
    object whose clip plays by itself and switches it off at its end (see effect()), then runs
    `calls`."""
    comps = [box_collider(size, center if center is not None else (0, size[1] / 2, 0)),
             handler([call("<self>", "SetActive", False), call(effect_path, "SetActive", True)] + calls),
             carry(name)]
    return obj(name, pos=pos, rot=(0, heading, 0) if heading else None, tag="Pick", active=active, comps=comps)


def effect(name, pos, children, tracks, length, rot=None):
    """What using a thing shows for a moment: `children` animated by `tracks` for `length` s,
    played as it is switched on; it switches itself off when the clip ends."""
    clip = {"name": "Use", "length": length, "tracks": tracks,
            "events": [{"time": length, "call": "SetActive", "arg": False}]}
    return obj(name, pos=pos, rot=rot, active=False, comps=[{"type": "Animation", "clips": [clip]}],
               children=children)


def marker(name, pos, heading):
    return obj(name, pos=pos, rot=(0, heading, 0))


# Item visuals: parts on the item's root, which sits on the surface below it.

@modelled
def milk_bottle():
    return [part("Bottle", (0, 0.09, 0), (0.075, 0.18, 0.075), "milk", "cylinder"),
            part("Teat", (0, 0.2, 0), (0.045, 0.05, 0.045), "bottle_cap", "capsule"),
            part("Ring", (0, 0.18, 0), (0.08, 0.02, 0.08), "bottle_cap", "cylinder")]


@modelled
def bread_loaf():
    return [part("Board", (0, 0.01, 0), (0.38, 0.02, 0.24), "wood_light"),
            part("Loaf", (0, 0.08, 0), (0.28, 0.13, 0.14), "bread"),
            part("Crust", (0, 0.145, 0), (0.28, 0.04, 0.14), "toast", "cylinder", rot=(0, 0, 90))]


@modelled
def toast_slices():
    return [part("Slice_1", (-0.05, 0.2, 0), (0.025, 0.11, 0.11), "toast"),
            part("Slice_2", (0.05, 0.2, 0), (0.025, 0.11, 0.11), "toast")]


@modelled
def plate():
    return [part("Plate", (0, 0.01, 0), (0.24, 0.02, 0.24), "plate", "cylinder"),
            part("Rim", (0, 0.02, 0), (0.26, 0.01, 0.26), "ceramic", "cylinder")]


@modelled
def juice_carton():
    return [part("Carton", (0, 0.11, 0), (0.09, 0.22, 0.07), "juice"),
            part("Top", (0, 0.235, 0), (0.09, 0.03, 0.05), "paper", rot=(0, 0, 0)),
            part("Label", (0, 0.1, 0.036), (0.07, 0.08, 0.005), "fruit_green")]


@modelled
def breakfast():
    return [part("Plate", (0, 0.01, 0), (0.24, 0.02, 0.24), "plate", "cylinder"),
            part("Toast_1", (-0.04, 0.03, 0), (0.1, 0.02, 0.1), "toast", rot=(0, 20, 0)),
            part("Toast_2", (0.05, 0.04, 0.02), (0.1, 0.02, 0.1), "toast", rot=(0, -15, 0)),
            part("Glass", (0.22, 0.06, -0.05), (0.07, 0.12, 0.07), "glass", "cylinder"),
            part("Juice", (0.22, 0.05, -0.05), (0.06, 0.09, 0.06), "juice", "cylinder")]


@modelled
def shirt():
    return [part("Body", (0, 0.015, 0), (0.34, 0.03, 0.4), "fabric_shirt"),
            part("Sleeve_L", (-0.22, 0.015, 0.1), (0.16, 0.028, 0.12), "fabric_shirt", rot=(0, 30, 0)),
            part("Sleeve_R", (0.22, 0.015, 0.1), (0.16, 0.028, 0.12), "fabric_shirt", rot=(0, -30, 0)),
            part("Collar", (0, 0.032, 0.17), (0.12, 0.01, 0.05), "paper")]


@modelled
def socks():
    return [part("Sock_1", (-0.05, 0.02, 0), (0.08, 0.04, 0.22), "fabric_socks", rot=(0, 10, 0)),
            part("Sock_2", (0.06, 0.02, 0.02), (0.08, 0.04, 0.22), "fabric_socks", rot=(0, -20, 0))]


@modelled
def towel():
    return [part("Towel", (0, 0.035, 0), (0.38, 0.07, 0.28), "fabric_towel"),
            part("Stripe", (0, 0.071, 0.1), (0.38, 0.004, 0.04), "paper")]


def laundry_in_drum():
    return [part("Clothes", (0, 0, 0), (0.3, 0.015, 0.3), "fabric_shirt", "cylinder", rot=(90, 0, 0)),
            part("Socks", (0.06, 0.05, -0.005), (0.12, 0.015, 0.1), "fabric_socks", "cylinder", rot=(90, 0, 0)),
            part("Towel", (-0.07, -0.06, -0.008), (0.14, 0.015, 0.12), "fabric_towel", "cylinder", rot=(90, 0, 0))]
