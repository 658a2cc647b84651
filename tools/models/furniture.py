"""The house's furniture and the smaller things levels set about, rounded: each is read from the
house generator's own description (tools/house/props.py and the item modules), so it keeps the
sizes and places the levels and the walkthrough bot rely on, and its boxes get bevels as their
material suits (cushions and cloth soft and full, wood and paint softened edges, metal fine ones).
A few get more than rounding: see EXTRAS."""
import math

import geometry as g
import kit

KEPT = set()  # kept as the scenes' shapes
WHITE = set()  # models of kept parts, which the scene draws in a material of its own
SOFT_MATERIALS = ("fabric_", "wicker", "blanket", "towel")
METALS = ("steel", "metal_", "black_glossy", "glass", "screen_")


def rounding(size, material):
    small = min(size)
    if material.startswith(SOFT_MATERIALS):
        return min(small * 0.38, 0.06)
    if material.startswith(METALS):
        return min(0.006, small * 0.3)
    if material.startswith("appliance"):
        return min(0.028, small * 0.45)  # enamelled white goods: full round edges
    return min(0.02, max(0.004, small * 0.22))


SHAPES = {}  # name -> (size, material, shape) of the last part made of that name


def soft_part(name, pos, size, material, prim="box", rot=None, solid=False, tag=None):
    """The house generator's `part`, made into a rounded mesh part."""
    if min(size) < 0.0015:
        return None  # a decal thinner than its rounding: left to the scene's flat shapes
    SHAPES[name] = (size, material, prim)
    return kit.part(name, pos, size, material, prim, rot, round_=rounding(size, material))


class Group(list):
    """A group's parts where the prop has them, and (`name`, `own`) the group's name and its parts in
    its own space, for a group that keeps moving on its own (the fridge door on its hinge)."""


def group(name, pos=None, rot=None, scale=None, comps=None, children=None, **_):
    """The generator's `obj`: its children moved as one (a lamp on a nightstand, a fridge door)."""
    import copy
    parts = [c for c in (children or []) if c is not None]
    flat = []
    for c in parts:
        flat += c if isinstance(c, list) else [c]
    if scale:
        flat = [(n, m.place(scale=scale), mat, t) for n, m, mat, t in flat]
    out = Group(kit.moved(copy.deepcopy(flat), pos or (0, 0, 0), rot))
    out.name, out.own = name, flat
    return out


def flatten(parts):
    out = []
    for p in parts:
        if p is None:
            continue
        out += p if isinstance(p, list) else [p]
    return out


def _patched(module):
    module.part = soft_part
    module.obj = group
    if hasattr(module, "shadow"):
        module.shadow = lambda *a, **k: None
    if hasattr(module, "box_collider"):
        module.box_collider = lambda *a, **k: None
    return module


def house_props():
    """{prop name: parts} for every prop of tools/house/props.py."""
    import modelled
    modelled.USE_MODELS = False  # the parts themselves, not the models made from them
    import props as house
    _patched(house)
    found = {}

    def prop(name, parts, solids=(), comps=None, shade=True):
        keep, groups = modelled.KEEP.get(name, []), modelled.KEEP_GROUPS.get(name, [])
        moving = [p for p in parts if isinstance(p, Group) and p.name in groups]
        found[name] = [p for p in flatten([p for p in parts if not any(p is m for m in moving)]) if p[0] not in keep]
        for m in moving:
            # the group's drawn parts about its own origin, as the kept group object carries them
            found[(name + "_" + m.name).lower()] = m.own
        for k in keep:
            if (name, k) in modelled.OWN_MODEL:
                continue
            size, material, prim = SHAPES[k]
            # the kept part at its own size about its middle, white: the scene draws it in its material
            found[name + "_" + k] = [kit.part(k, (0, 0, 0), size, material, prim, round_=rounding(size, material))]
            WHITE.add(title(name + "_" + k))
    house.prop = prop
    house.PROPS = {}
    for f in (house.bedroom, house.nursery, house.bathroom, house.laundry, house.living, house.hall, house.kitchen,
              house.garden):
        f()
    return found


# Things handed to the player or set on furniture by the levels: (module, function) of the house
# generator; effects (steam, flames, streams, rain, confetti) stay the scenes' own shapes.
ITEMS = [("items", n) for n in ("bread_loaf", "toast_slices", "juice_carton", "breakfast")] + [
    ("props_care", n) for n in ("school_bag_with_notebook", "notebook_open", "pencil_case", "desk_lamp", "thermometer",
                                "medicine", "soup_pot", "soup_bowl", "folded_blanket", "slippers", "newspaper",
                                "briefcase", "dinner_pot", "dinner_table")] + [
    ("props_chores", n) for n in ("hanging_shirt", "hanging_dress", "hanging_towel", "crumpled_clothes",
                                  "spray_and_cloth", "towel_stack")] + [
    ("props_errands", n) for n in ("vegetables", "cutting_board", "chopped_vegetables", "pot", "dirty_plate",
                                   "plate_stack", "bin_bag", "small_bin_bag")] + [
    ("props_kids", n) for n in ("school_bag", "water_bottle", "lunch_box", "doll", "folded_towel")] + [
    ("props_party", n) for n in ("cake", "candle_box", "sandwiches", "lemonade", "folded_picnic_blanket")]


def house_items():
    import importlib

    import modelled
    modelled.USE_MODELS = False
    out = {}
    for module, fn in ITEMS:
        m = _patched(importlib.import_module(module))
        out[fn] = FIXES[fn]() if fn in FIXES else flatten(getattr(m, fn)())
    return out


def title(name):
    return "_".join(w.capitalize() for w in name.split("_"))


def prop_names():
    """The furniture's model names (which stand on the floor; kept parts are made about their middle)."""
    names = {title(n) for n in house_props()}
    return names - WHITE


def models(taken):
    """{model name: parts function} for the furniture and items not modelled by hand."""
    out = {}
    for source in (house_props(), house_items()):
        for name, parts in source.items():
            t = title(name)
            if t in taken or t in out:
                continue
            extra, drop = EXTRAS.get(name), REPLACED.get(name, ())
            out[t] = (lambda p=parts, e=extra, d=drop: [q for q in p if q[0] not in d] + (e() if e else []))
    return out


# More than rounding ---------------------------------------------------------------------------

def _sofa():
    # piped seams along the seat cushions' fronts and little feet
    return [kit.tube("Piping_%d" % i, [(x - 0.42, 0.47, 0.41), (x + 0.42, 0.47, 0.41)], 0.012, "fabric_cushion", 6)
            for i, x in enumerate((-0.45, 0.45))] + [
        kit.part("Foot_%d" % i, (sx * 0.9, 0.025, sz * 0.38), (0.07, 0.05, 0.07), "wood_dark", "cylinder")
        for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]


def _wardrobe():
    return [kit.part("Plinth", (0, 0.04, 0.01), (1.16, 0.08, 0.58), "wood_mid")]


def _dresser():
    return [kit.part("Knob_%d" % i, (0, 0.16 + i * 0.26, 0.245), (0.045, 0.045, 0.03), "metal_brass", "sphere")
            for i in range(3)]


def _bed(width):
    # a folded-back top of the duvet
    return [kit.part("Turn_Down", (0, 0.565, -0.39), (0.09, width, 0.09), "fabric_bed", "capsule", rot=(0, 0, 90))]


def _kitchen_sink():
    return [kit.part("Knob_%s" % s, (x, 0.42, 0.315), (0.03, 0.03, 0.03), "steel", "sphere")
            for s, x in (("L", -0.04), ("R", 0.04))]


def _armchair():
    return [kit.part("Foot_%d" % i, (sx * 0.36, 0.022, sz * 0.33), (0.06, 0.044, 0.06), "wood_dark", "cylinder")
            for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]


def _fridge_door():
    # a fridge-freezer's door: the seam between its two compartments and a bar handle for each,
    # on standoffs, on the side away from the hinge (the door's own space: the hinge at the origin)
    front = 0.06
    out = [kit.part("Seam", (0.375, 1.2, front), (0.72, 0.008, 0.006), "steel_dark", round_=0.002)]
    for name, y0, y1 in (("Freezer", 1.3, 1.62), ("Fridge", 0.62, 1.08)):
        x = 0.68
        out.append(kit.tube("Handle_" + name, [(x, y0, front + 0.035), (x, y1, front + 0.035)], 0.013, "steel", 10))
        for end, y in (("Top", y1 - 0.015), ("Foot", y0 + 0.015)):
            out.append(kit.part("Standoff_%s_%s" % (name, end), (x, y, front + 0.017), (0.022, 0.022, 0.034), "steel",
                                "cylinder", rot=(90, 0, 0), round_=0.004))
    return out


# parts of the generator's that a model draws its own way
REPLACED = {"fridge_hinge": {"Handle"}}

EXTRAS = {
    "fridge_hinge": _fridge_door,
    "sofa": _sofa, "wardrobe": _wardrobe, "dresser": _dresser, "bed_double": lambda: _bed(1.5),
    "bed_single": lambda: _bed(0.92), "kitchen_sink": _kitchen_sink, "armchair": _armchair,
}

# Rolled and lying things whose round shapes the scenes size as if already turned: modelled as meant.
def _newspaper():
    return [kit.part("Paper", (0, 0.022, 0), (0.044, 0.3, 0.044), "newspaper", "cylinder", rot=(0, 0, 90), round_=0.008),
            kit.part("Band", (0, 0.022, 0), (0.05, 0.04, 0.05), "plastic_red", "cylinder", rot=(0, 0, 90), round_=0.004)]


def _thermometer():
    return [kit.part("Case", (0, 0.012, 0), (0.2, 0.024, 0.06), "paint_white", round_=0.01),
            kit.part("Stick", (0, 0.032, 0), (0.016, 0.15, 0.016), "appliance_white", "capsule", rot=(0, 0, 90)),
            kit.part("Tip", (0.075, 0.032, 0), (0.016, 0.016, 0.016), "steel", "sphere"),
            kit.part("Display", (-0.03, 0.041, 0), (0.04, 0.004, 0.012), "screen_blue", round_=0.001)]


def _slippers():
    out = []
    for s, x in (("L", -0.07), ("R", 0.07)):
        out += [kit.part("Sole_" + s, (x, 0.015, 0), (0.1, 0.27, 0.03), "paint_cream", "capsule", rot=(90, 0, 0)),
                kit.part("Top_" + s, (x, 0.04, 0.05), (0.1, 0.04, 0.14), "slipper", "sphere")]
    return out


def _pencil_case():
    return [kit.part("Case", (0, 0.03, 0), (0.06, 0.22, 0.08), "paint_pink", "capsule", rot=(0, 0, 90)),
            kit.part("Pencil", (0.02, 0.068, 0), (0.012, 0.19, 0.012), "pencil", "cylinder", rot=(0, 0, 80), round_=0.003),
            kit.part("Tip", (0.113, 0.084, 0), (0.012, 0.02, 0.012), "wood_light", "sphere"),
            kit.part("Ruler", (-0.02, 0.063, -0.03), (0.2, 0.005, 0.03), "plastic_yellow", round_=0.002)]


FIXES = {"newspaper": _newspaper, "thermometer": _thermometer, "slippers": _slippers, "pencil_case": _pencil_case}
