"""Small builders for scene-file objects, and a JSON writer that keeps short lists on one line."""
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
PREFABS = os.path.join(ASSETS, "scenes", "prefabs")


def num(v):
    v = round(float(v), 3)
    if v == int(v):
        return int(v)
    return v


def vec(v):
    return [num(x) for x in v]


def transform(pos=None, rot=None, scale=None):
    t = {}
    if pos is not None:
        t["position"] = vec(pos)
    if rot is not None:
        t["rotation"] = vec(rot)
    if scale is not None:
        t["scale"] = vec(scale)
    return t


def obj(name, pos=None, rot=None, scale=None, comps=None, children=None, tag=None, layer=None, active=None):
    o = {"name": name}
    if tag is not None:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    t = transform(pos, rot, scale)
    if t:
        o["transform"] = t
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def renderer(material, primitive="box"):
    c = {"type": "MeshRenderer", "material": material}
    if primitive != "box":
        c["primitive"] = primitive
    return c


def box_collider(size=None, center=None, trigger=False):
    c = {"type": "BoxCollider"}
    if size is not None:
        c["size"] = vec(size)
    if center is not None:
        c["center"] = vec(center)
    if trigger:
        c["isTrigger"] = True
    return c


# Primitive sizes: box and sphere 1, cylinder, frustum and capsule 2 high with radius 0.5 (the
# frustum's top 0.3).
def part(name, pos, size, material, prim="box", rot=None, solid=False, tag=None):
    """A visible leaf: `size` is the shape's extent in metres (cylinders: diameter, height, diameter)."""
    sx, sy, sz = size
    if prim in ("cylinder", "capsule", "frustum"):
        scale = (sx, sy / 2.0, sz)
    else:
        scale = (sx, sy, sz)
    comps = [renderer(material, prim)]
    if solid:
        comps.append(box_collider((1, 2, 1) if prim in ("cylinder", "capsule", "frustum") else None))
    return obj(name, pos=pos, rot=rot, scale=scale, comps=comps, tag=tag)


SHADOW_Y = 0.014  # over rugs (0.012 high), under everything that stands


def shadow(width, depth, pos=(0, SHADOW_Y, 0), name="Shadow"):
    """A soft dark blob on the floor, so what stands there sits on it rather than floating."""
    # A quad has one face, up: no rim to show edge-on, two triangles.
    return obj(name, pos=pos, scale=(width, 1, depth), comps=[renderer("shadow", "quad")])


def instance(prefab, name=None, pos=None, rot=None, active=None, sets=None, comps=None, children=None, tag=None):
    o = {"prefab": prefab}
    if name is not None:
        o["name"] = name
    if tag is not None:
        o["tag"] = tag
    if active is not None:
        o["active"] = active
    t = transform(pos, rot)
    if t:
        o["transform"] = t
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    if sets:
        o["set"] = sets
    return o


def call(target, op, arg=None):
    c = {"target": target, "call": op}
    if arg is not None:
        c["arg"] = arg
    return c


def handler(calls):
    return {"type": "Event_Handler", "Action_PerForm": calls}


# Writing -------------------------------------------------------------------------------------

def _short(v):
    if isinstance(v, (int, float, str, bool)) or v is None:
        return True
    if isinstance(v, list):
        return all(isinstance(x, (int, float, bool)) for x in v)
    return False


def _inline(v):
    return json.dumps(v, ensure_ascii=False, separators=(", ", ": "))


def _fits(v, width):
    if isinstance(v, dict):
        if not all(_short(x) or (isinstance(x, list) and all(_short(y) for y in x)) for x in v.values()):
            return False
    elif isinstance(v, list):
        if not all(_short(x) or isinstance(x, list) and all(_short(y) for y in x) for x in v):
            return False
    return len(_inline(v)) <= width


def dumps(v, indent=0, width=110):
    pad = "  " * indent
    if _short(v) or _fits(v, width - len(pad)):
        return _inline(v)
    inner = "  " * (indent + 1)
    if isinstance(v, dict):
        items = [inner + json.dumps(k) + ": " + dumps(x, indent + 1, width) for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    items = [inner + dumps(x, indent + 1, width) for x in v]
    return "[\n" + ",\n".join(items) + "\n" + pad + "]"


written = []


def write(path, data):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    text = dumps(data) + "\n"
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)
    written.append(path)


def write_prefab(name, data):
    write(os.path.join("scenes", "prefabs", name + ".json"), data)
