#!/usr/bin/env python3
"""Writes the small models the engine's tests load (run it after changing it, commit its output):
  Test_Figure.glb  a skinned figure: Armature/Hips/Arm, a body and an arm, clips "wave" and "idle"
  Test_Prop.glb    a static prop: two nodes sharing a triangle, a material with a 2 x 2 texture
Written by hand with the standard library, so the tests need no 3D tool."""
import json
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


class Glb:
    def __init__(self):
        self.bin = bytearray()
        self.doc = {"asset": {"version": "2.0", "generator": "make_test_models.py"}, "buffers": [],
                    "bufferViews": [], "accessors": []}

    def view(self, data):
        while len(self.bin) % 4:
            self.bin.append(0)
        self.doc["bufferViews"].append({"buffer": 0, "byteOffset": len(self.bin), "byteLength": len(data)})
        self.bin += data
        return len(self.doc["bufferViews"]) - 1

    def accessor(self, fmt, comps, kind, values, ctype, normalized=False, minmax=False):
        data = b"".join(struct.pack("<" + fmt * comps, *v) if comps > 1 else struct.pack("<" + fmt, v)
                        for v in values)
        a = {"bufferView": self.view(data), "componentType": ctype, "count": len(values), "type": kind}
        if normalized:
            a["normalized"] = True
        if minmax:
            a["min"] = [min(v[i] for v in values) for i in range(comps)]
            a["max"] = [max(v[i] for v in values) for i in range(comps)]
        self.doc["accessors"].append(a)
        return len(self.doc["accessors"]) - 1

    def floats(self, kind, values, comps):
        return self.accessor("f", comps, kind, values, 5126, minmax=kind == "VEC3")

    def write(self, name):
        self.doc["buffers"] = [{"byteLength": len(self.bin)}]
        js = json.dumps(self.doc, separators=(",", ":")).encode()
        js += b" " * (-len(js) % 4)
        while len(self.bin) % 4:
            self.bin.append(0)
        body = struct.pack("<II", len(js), 0x4E4F534A) + js + struct.pack("<II", len(self.bin), 0x004E4942) + self.bin
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(b"glTF" + struct.pack("<II", 2, 12 + len(body)) + body)


def quad(x0, x1, y0, y1):
    """A quad facing +Z (the model's front), counter-clockwise seen from the front."""
    return [(x0, y0, 0), (x1, y0, 0), (x1, y1, 0), (x0, y1, 0)]


def figure():
    g = Glb()
    # The body hangs on Hips (joint 0), the arm out on the figure's left (+X) on Arm (joint 1).
    pos = quad(-0.2, 0.2, 0.2, 0.8) + quad(0.3, 0.7, 0.9, 1.1)
    normals = [(0, 0, 1)] * 8
    colors = [(1, 0, 0, 1)] * 4 + [(0, 0, 1, 1)] * 4
    joints = [(0, 0, 0, 0)] * 4 + [(1, 0, 0, 0)] * 4
    weights = [(1, 0, 0, 0)] * 4 + [(0.5, 0.5, 0, 0)] * 2 + [(1, 0, 0, 0)] * 2  # the shoulder shared
    idx = [0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7]
    attrs = {"POSITION": g.floats("VEC3", pos, 3), "NORMAL": g.floats("VEC3", normals, 3),
             "COLOR_0": g.floats("VEC4", colors, 4),
             "JOINTS_0": g.accessor("B", 4, "VEC4", joints, 5121),
             "WEIGHTS_0": g.floats("VEC4", weights, 4)}
    ind = g.accessor("H", 1, "SCALAR", idx, 5123)
    # Arm rests 0.8 up and 0.3 out; its inverse bind undoes that (column-major).
    ib = [(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -0.5, 0, 1), (1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -0.3, -1.0, 0, 1)]
    ibm = g.accessor("f", 16, "MAT4", ib, 5126)
    s = 0.7071068
    times = g.floats("SCALAR", [0.0, 1.0], 1)
    turn = g.floats("VEC4", [(0, 0, 0, 1), (0, 0, s, s)], 4)  # 90 degrees about +Z: the arm up
    idle_t = g.floats("SCALAR", [0.0, 0.5, 1.0], 1)
    bob = g.floats("VEC3", [(0, 0.5, 0), (0, 0.55, 0), (0, 0.5, 0)], 3)
    g.doc.update({
        "scene": 0, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Armature", "children": [1, 3]},
                  {"name": "Hips", "translation": [0, 0.5, 0], "children": [2]},
                  {"name": "Arm", "translation": [0.3, 0.5, 0]},
                  {"name": "Body", "mesh": 0, "skin": 0}],
        "skins": [{"joints": [1, 2], "inverseBindMatrices": ibm}],
        "meshes": [{"name": "Body", "primitives": [{"attributes": attrs, "indices": ind, "material": 0}]}],
        "materials": [{"name": "Skin", "pbrMetallicRoughness": {"baseColorFactor": [0.5, 0.5, 0.5, 1]}}],
        "animations": [
            {"name": "wave", "samplers": [{"input": times, "output": turn, "interpolation": "LINEAR"}],
             "channels": [{"sampler": 0, "target": {"node": 2, "path": "rotation"}}]},
            {"name": "idle", "samplers": [{"input": idle_t, "output": bob, "interpolation": "STEP"}],
             "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}]})
    g.write("Test_Figure.glb")


def png(w, h, rgba):
    raw = b"".join(b"\x00" + bytes(rgba[y * w * 4:(y + 1) * w * 4]) for y in range(h))

    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def prop():
    g = Glb()
    pos = [(0, 0, 0), (1, 0, 0), (0, 1, 0)]
    uvs = [(0, 1), (1, 1), (0, 0)]
    attrs = {"POSITION": g.floats("VEC3", pos, 3), "TEXCOORD_0": g.floats("VEC2", uvs, 2)}
    ind = g.accessor("H", 1, "SCALAR", [0, 1, 2], 5123)
    image = g.view(png(2, 2, [255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255]))
    g.doc.update({
        "scene": 0, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Base", "mesh": 0, "children": [1]},
                  {"name": "Top", "mesh": 0, "translation": [0, 1, 0], "scale": [2, 2, 2]}],
        "meshes": [{"primitives": [{"attributes": attrs, "indices": ind, "material": 0}]}],
        "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1], "baseColorTexture": {"index": 0}}}],
        "textures": [{"source": 0}],
        "images": [{"bufferView": image, "mimeType": "image/png"}]})
    g.write("Test_Prop.glb")


figure()
prop()
