"""The house's things that come as models made in Blender (tools/models writes assets/models):
a prop or an item keeps its parts here as the description of its size and place, which its model
follows; the scene gets the model in their stead once assets/models has it."""
import os

from scene import ASSETS, obj


def model_name(name):
    return "_".join(w.capitalize() for w in name.split("_"))


USE_MODELS = True  # tools/models turns this off to read the parts themselves


def has_model(name):
    return USE_MODELS and os.path.exists(os.path.join(ASSETS, "models", name + ".glb"))


ATLAS = "model_atlas"  # a model's wood, cloth and tiles: regions of one generated picture (tools/models/atlas.py)


def model(name):
    """The model drawn in one instanced mesh, its root where the parts' root was."""
    return obj("Model", comps=[{"type": "MeshRenderer", "model": name, "material": ATLAS}])


# Parts of props that rooms and levels reach by name (a bloom's colour, a lid's, the wardrobe's
# doors a level swings open, the iron she takes off the board): each stays an object of its own,
# drawn by a model of that part (NAME_PART, white, in the part's material), or by the model named.
KEEP = {"flower": ["Bloom"], "wheelie_bin": ["Lid"], "wardrobe": ["Door_L", "Door_R", "Handle_L", "Handle_R"],
        "ironing_board": ["Iron"]}
OWN_MODEL = {("ironing_board", "Iron"): "Iron"}
# Groups of parts that move on their own (the fridge door on its hinge): the group stays with its
# components and what is not drawn (the door's inside the player opens it by), its drawn parts
# become one model of them, made in the group's own space (NAME_GROUP).
KEEP_GROUPS = {"fridge": ["Hinge"]}


def kept_part(prop, part):
    """A kept part drawn by its model, in its place (the model is made at its own size)."""
    out = dict(part)
    t = dict(part.get("transform", {}))
    t.pop("scale", None)
    own = OWN_MODEL.get((prop, part["name"]))
    if own:
        # a model of its own stands on its base: under the part's middle by half its height
        sy = part.get("transform", {}).get("scale", [1, 1, 1])[1]
        x, y, z = t.get("position", [0, 0, 0])
        t["position"] = [x, round(y - sy / 2, 3), z]
        out["components"] = [{"type": "MeshRenderer", "model": own, "material": ATLAS}]
    else:
        material = next(c["material"] for c in part["components"] if c.get("type") == "MeshRenderer")
        out["components"] = [{"type": "MeshRenderer", "model": model_name(prop) + "_" + part["name"],
                              "material": material}]
    out["transform"] = t
    return out


def kept_group(prop, group):
    out = dict(group)
    undrawn = [c for c in group.get("children", [])
               if not any(k.get("type") == "MeshRenderer" for k in c.get("components", []))]
    out["children"] = [model(model_name(prop) + "_" + group["name"])] + undrawn
    return out


def modelled(fn):
    """An item's parts function that gives its model instead when called as the level usually
    calls it (with no arguments; a variant made by arguments keeps its parts). `.shapes` is the
    parts function itself, which tools/models reads."""
    name = model_name(fn.__name__)

    def look(*args, **kwargs):
        if args or kwargs or not has_model(name):
            return fn(*args, **kwargs)
        return [model(name)]
    look.shapes = fn
    look.__name__ = fn.__name__
    look.__doc__ = fn.__doc__
    return look
