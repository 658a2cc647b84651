"""Reads what the checks need from a glTF binary: nodes, meshes (positions, joints, weights,
materials), skins and animation clips sampled at a time, with joint matrices. Plain Python."""
import json
import math
import struct

COMPONENTS = {5120: "b", 5121: "B", 5122: "h", 5123: "H", 5125: "I", 5126: "f"}
WIDTH = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}


class Glb:
    def __init__(self, path):
        data = open(path, "rb").read()
        magic, version, _ = struct.unpack_from("<4sII", data, 0)
        if magic != b"glTF" or version != 2:
            raise ValueError("%s: not a glTF 2.0 binary" % path)
        n, kind = struct.unpack_from("<I4s", data, 12)
        self.json = json.loads(data[20:20 + n])
        off = 20 + n
        self.bin = b""
        if off < len(data):
            m, _ = struct.unpack_from("<I4s", data, off)
            self.bin = data[off + 8:off + 8 + m]
        self.path = path

    def accessor(self, index):
        a = self.json["accessors"][index]
        view = self.json["bufferViews"][a["bufferView"]]
        fmt = COMPONENTS[a["componentType"]]
        width = WIDTH[a["type"]]
        size = struct.calcsize("<" + fmt)
        stride = view.get("byteStride", size * width)
        base = view.get("byteOffset", 0) + a.get("byteOffset", 0)
        out = []
        for i in range(a["count"]):
            v = struct.unpack_from("<%d%s" % (width, fmt), self.bin, base + i * stride)
            if a.get("normalized") and fmt in "BH":
                v = tuple(x / (255.0 if fmt == "B" else 65535.0) for x in v)
            out.append(v if width > 1 else v[0])
        return out

    def triangles(self):
        n = 0
        for mesh in self.json.get("meshes", []):
            for p in mesh["primitives"]:
                n += (self.json["accessors"][p["indices"]]["count"] if "indices" in p
                      else self.json["accessors"][p["attributes"]["POSITION"]]["count"]) // 3
        return n


# 4 x 4 matrices as lists of rows ------------------------------------------------------------------

def mat_mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(4)) for j in range(4)] for i in range(4)]


def mat_apply(m, v):
    return tuple(m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2] + m[i][3] for i in range(3))


def trs(t, r, s):
    x, y, z, w = r
    rot = [[1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
           [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
           [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)]]
    return [[rot[i][0] * s[0], rot[i][1] * s[1], rot[i][2] * s[2], t[i]] for i in range(3)] + [[0, 0, 0, 1]]


def column_major(m16):
    return [[m16[c * 4 + r] for c in range(4)] for r in range(4)]


def nlerp(a, b, t):
    if sum(x * y for x, y in zip(a, b)) < 0:
        b = tuple(-x for x in b)
    q = tuple(x + (y - x) * t for x, y in zip(a, b))
    n = math.sqrt(sum(x * x for x in q))
    return tuple(x / n for x in q)


class Figure:
    """A skinned model: its joints by name and its clips, posed at a time."""

    def __init__(self, glb):
        self.g = glb
        j = glb.json
        self.nodes = j["nodes"]
        self.parent = {}
        for i, n in enumerate(self.nodes):
            for c in n.get("children", []):
                self.parent[c] = i
        skin = j["skins"][0]
        self.joints = skin["joints"]
        self.names = [self.nodes[k]["name"] for k in self.joints]
        self.ibm = [column_major(m) for m in glb.accessor(skin["inverseBindMatrices"])]
        self.clips = {a["name"]: a for a in j.get("animations", [])}

    def local(self, node, overrides):
        n = self.nodes[node]
        t = overrides.get((node, "translation"), n.get("translation", (0, 0, 0)))
        r = overrides.get((node, "rotation"), n.get("rotation", (0, 0, 0, 1)))
        s = overrides.get((node, "scale"), n.get("scale", (1, 1, 1)))
        return trs(t, r, s)

    def sample(self, clip, time):
        out = {}
        if clip is None:
            return out
        a = self.clips[clip]
        for ch in a["channels"]:
            smp = a["samplers"][ch["sampler"]]
            times = self.g.accessor(smp["input"])
            values = self.g.accessor(smp["output"])
            t = min(max(time, times[0]), times[-1])
            k = 0
            while k < len(times) - 2 and times[k + 1] < t:
                k += 1
            span = times[k + 1] - times[k] if len(times) > 1 else 0
            f = (t - times[k]) / span if span > 0 else 0.0
            v0, v1 = values[k], values[min(k + 1, len(values) - 1)]
            path = ch["target"]["path"]
            v = nlerp(v0, v1, f) if path == "rotation" else tuple(x + (y - x) * f for x, y in zip(v0, v1))
            out[(ch["target"]["node"], path)] = v
        return out

    def length(self, clip):
        a = self.clips[clip]
        return max(self.g.accessor(s["input"])[-1] for s in a["samplers"])

    def world(self, overrides):
        cache = {}

        def w(node):
            if node not in cache:
                m = self.local(node, overrides)
                cache[node] = mat_mul(w(self.parent[node]), m) if node in self.parent else m
            return cache[node]
        return [w(k) for k in self.joints]

    def skin_matrices(self, clip=None, time=0.0):
        worlds = self.world(self.sample(clip, time))
        return [mat_mul(wm, ibm) for wm, ibm in zip(worlds, self.ibm)]

    def vertices(self):
        """(position, [(joint index, weight)], material name) of every vertex of the skinned meshes."""
        out = []
        mats = self.g.json.get("materials", [])
        for mesh in self.g.json["meshes"]:
            for p in mesh["primitives"]:
                pos = self.g.accessor(p["attributes"]["POSITION"])
                js = self.g.accessor(p["attributes"]["JOINTS_0"])
                ws = self.g.accessor(p["attributes"]["WEIGHTS_0"])
                name = mats[p["material"]]["name"] if "material" in p else ""
                for v, jj, ww in zip(pos, js, ws):
                    out.append((v, [(a, b) for a, b in zip(jj, ww) if b > 0], name))
        return out


def skinned(v, influences, matrices):
    x = y = z = 0.0
    for j, w in influences:
        p = mat_apply(matrices[j], v)
        x, y, z = x + p[0] * w, y + p[1] * w, z + p[2] * w
    return (x, y, z)
