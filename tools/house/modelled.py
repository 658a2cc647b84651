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


def model(name):
    """The model drawn in one instanced mesh, its root where the parts' root was."""
    return obj("Model", comps=[{"type": "MeshRenderer", "model": name}])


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
