#!/usr/bin/env python3
"""Checks the committed models (assets/models/*.glb), no Blender needed: each figure has its clips
under the names the game plays, at most about 4,000 triangles and the agreed joints; in every clip,
sampled through, no forearm or hand goes into the body (the trunk, the head, the legs), and in the
clips an ending shows (cheer, wave, give) no arm passes in front of the face. Props stand on the floor.
No piece of any model is inside out (the engine culls back faces, so such a piece shows its lining).
Exits 1 naming the model, the clip, the time and what is wrong."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import palette  # noqa: E402,F401  (puts the house generator's folders on the path)
from gltf_read import Figure, Glb, mat_apply, skinned  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MODELS = os.path.join(ROOT, "assets", "models")

ADULT = {"idle", "walk", "sit", "hold_out", "give", "wave", "cheer", "sleep"}
BABY = {"idle", "sleep", "wave", "cheer", "hold_out"}
FIGURES = [("Mother", ADULT), ("Father", ADULT), ("Father_Business", ADULT), ("Daughter", ADULT),
           ("Daughter_School", ADULT), ("Baby", BABY)]
ENDING_CLIPS = {"cheer", "wave", "give"}
NOT_ON_THE_FLOOR = {"Mother_Arm", "Mother_Arm_Grip", "Mother_Sleeve",  # held before the camera
                    "Swing"}  # its posts lean out past their feet, into the lawn
MAX_TRIANGLES = 4200
JOINTS = ["Hips", "Spine", "Chest", "Neck", "Head"] + [
    j + s for s in ("_L", "_R") for j in ("UpperArm", "LowerArm", "Hand", "Thumb", "UpperLeg", "LowerLeg", "Foot", "Eye")]
TOLERANCE = 0.01  # metres
FACE = {"eyes", "eye_white", "lips"}
STEP = 1.0 / 12

# The body's cores: a capsule inside each part, from a joint to the next, a little thinner than the part.
CORES = [("Hips", "Spine"), ("Spine", "Chest"), ("Chest", "Neck"), ("Head", None),
         ("UpperLeg_L", "LowerLeg_L"), ("LowerLeg_L", "Foot_L"), ("UpperLeg_R", "LowerLeg_R"), ("LowerLeg_R", "Foot_R")]
REACHING = ("LowerArm", "Hand", "Thumb")
ARMS = ("UpperArm",) + REACHING


def seg_dist(p, a, b):
    ab = [y - x for x, y in zip(a, b)]
    ap = [y - x for x, y in zip(a, p)]
    L = sum(c * c for c in ab)
    t = max(0.0, min(1.0, sum(x * y for x, y in zip(ap, ab)) / L)) if L > 1e-12 else 0.0
    q = [x + c * t for x, c in zip(a, ab)]
    return math.dist(p, q)


def dominant(influences):
    return max(influences, key=lambda jw: jw[1])[0]


PARTS = ("_Hair", "_Clothes", "_Details")  # a figure's other files, on the skeleton of its first


class Check:
    def __init__(self, name):
        self.name = name
        self.fig = Figure(Glb(os.path.join(MODELS, name + ".glb")))
        self.verts = self.fig.vertices()
        self.triangles = self.fig.g.triangles()
        self.stray_clips = []
        for suffix in PARTS:
            other = Figure(Glb(os.path.join(MODELS, name + suffix + ".glb")))
            to_mine = [self.fig.names.index(n) for n in other.names]
            self.verts += [(v, [(to_mine[j], w) for j, w in inf], mat) for v, inf, mat in other.vertices()]
            self.triangles += other.g.triangles()
            if other.clips:
                self.stray_clips.append(name + suffix)
        self.rest = self.fig.skin_matrices()
        self.index = {n: i for i, n in enumerate(self.fig.names)}
        # rest places of the joints: the inverse bind matrices' inverse, i.e. where bind puts them
        self.cores = []
        for a, b in CORES:
            ja = self.index[a]
            pa = self.joint_rest(a)
            pb = self.joint_rest(b) if b else None
            mine = [v for v, inf, mat in self.verts if dominant(inf) == ja and mat not in FACE]
            if not mine:
                continue
            if pb is None:  # the head: a ball about its vertices' middle
                mid = tuple(sum(v[k] for v in mine) / len(mine) for k in range(3))
                pa = pb = mid
            d = sorted(seg_dist(v, pa, pb) for v in mine)
            self.cores.append((a, ja, pa, pb, 0.75 * d[len(d) // 4]))

    def joint_rest(self, name):
        m = self.fig.ibm[self.index[name]]
        # the joint's origin at bind: solve ibm * p = 0 for p (rotation part is orthonormal times scale)
        import gltf_read
        inv = invert(m)
        return gltf_read.mat_apply(inv, (0, 0, 0))

    def problems(self, clip, t):
        mats = self.fig.skin_matrices(clip, t)
        out = []
        posed_cores = [(n, mat_apply(mats[j], a), mat_apply(mats[j], b), r) for n, j, a, b, r in self.cores]
        names = self.fig.names
        face, arms = [], []
        for v, inf, mat in self.verts:
            joint = names[dominant(inf)]
            if mat in FACE:
                face.append(skinned(v, inf, mats))
            elif joint.startswith(ARMS):
                arms.append((joint, joint.startswith(REACHING), skinned(v, inf, mats)))
        worst = {}
        for joint, reaching, p in arms:
            if not reaching:
                continue
            for core, a, b, r in posed_cores:
                depth = r - seg_dist(p, a, b)
                if depth > TOLERANCE and depth > worst.get((joint, core), 0):
                    worst[(joint, core)] = depth
        for (joint, core), depth in sorted(worst.items()):
            out.append("%s in the %s by %.1f cm" % (joint, core, depth * 100))
        if clip in ENDING_CLIPS and face:
            x0, x1 = min(p[0] for p in face), max(p[0] for p in face)
            y0, y1 = min(p[1] for p in face), max(p[1] for p in face)
            front = min(p[2] for p in face)
            hiding = sorted({j for j, _, p in arms if x0 <= p[0] <= x1 and y0 <= p[1] <= y1 and p[2] > front})
            if hiding:
                out.append("the face hidden behind " + ", ".join(hiding))
        return out


def invert(m):
    """Inverse of an affine 4 x 4 matrix (rows)."""
    a = [row[:3] for row in m[:3]]
    det = (a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
           + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]))
    inv = [[(a[(j + 1) % 3][(i + 1) % 3] * a[(j + 2) % 3][(i + 2) % 3]
             - a[(j + 1) % 3][(i + 2) % 3] * a[(j + 2) % 3][(i + 1) % 3]) / det for j in range(3)] for i in range(3)]
    t = [m[i][3] for i in range(3)]
    ti = [-sum(inv[i][k] * t[k] for k in range(3)) for i in range(3)]
    return [inv[i] + [ti[i]] for i in range(3)] + [[0, 0, 0, 1]]


def check_figure(name, clips):
    bad = []
    c = Check(name)
    have = set(c.fig.clips)
    if have != clips:
        bad.append("%s: clips %s, wanted %s" % (name, sorted(have), sorted(clips)))
    missing = [j for j in JOINTS if j not in c.index]
    if missing:
        bad.append("%s: no joint %s" % (name, ", ".join(missing)))
    if len(c.fig.joints) > 64:
        bad.append("%s: %d joints, at most 64" % (name, len(c.fig.joints)))
    tris = c.triangles
    if c.stray_clips:
        bad.append("%s: clips in %s, which follow the skin's" % (name, ", ".join(c.stray_clips)))
    if tris > MAX_TRIANGLES:
        bad.append("%s: %d triangles, at most %d" % (name, tris, MAX_TRIANGLES))
    for v, inf, mat in c.verts:
        if abs(sum(w for _, w in inf) - 1) > 2e-3:
            bad.append("%s: a vertex's weights add up to %.3f" % (name, sum(w for _, w in inf)))
            break
    if missing:
        return bad
    for clip in sorted(have & clips):
        length = c.fig.length(clip)
        steps = max(1, int(round(length / STEP)))
        for k in range(steps + 1):
            t = length * k / steps
            for p in c.problems(clip, t):
                bad.append("%s %s at %.2f s: %s" % (name, clip, t, p))
    return bad


def figure_files():
    return {n + s for n, _ in FIGURES for s in ("",) + PARTS}


def standing():
    """The models that stand on the floor: the furniture and the things modelled by hand (what a
    level sets on a table or hangs on a line sits as the scene puts it)."""
    import furniture
    import things
    return (furniture.prop_names() | set(things.MODELS)) - NOT_ON_THE_FLOOR


def check_props():
    bad = []
    stand = standing()
    for f in sorted(os.listdir(MODELS)):
        name = f[:-4]
        if not f.endswith(".glb") or name not in stand:
            continue
        g = Glb(os.path.join(MODELS, f))
        low = min(g.json["accessors"][p["attributes"]["POSITION"]]["min"][1]
                  for m in g.json["meshes"] for p in m["primitives"])
        if abs(low) > 0.005:
            bad.append("%s: its lowest point is %.3f m from the floor" % (name, low))
    return bad


def pieces(positions, indices):
    """The triangles (first index of each) of every connected piece, joined where corners share a place."""
    place, parent = {}, {}

    def find(x):
        while parent[x] != x:
            parent[x] = parent[parent[x]]
            x = parent[x]
        return x
    ids = [place.setdefault(tuple(round(c, 5) for c in v), len(place)) for v in positions]
    parent.update((i, i) for i in set(ids))
    for k in range(0, len(indices), 3):
        a, b, c = (find(ids[indices[k + j]]) for j in range(3))
        parent[b] = a
        parent[find(c)] = a
    out = {}
    for k in range(0, len(indices), 3):
        out.setdefault(find(ids[indices[k]]), []).append(k)
    return list(out.values())


def check_inside_out():
    """Each piece's volume about its middle, counted by its triangles' winding (glTF's front faces
    wind anticlockwise): below nought, most of it faces inwards."""
    bad = []
    for f in sorted(os.listdir(MODELS)):
        if not f.endswith(".glb"):
            continue
        g = Glb(os.path.join(MODELS, f))
        for mesh in g.json["meshes"]:
            for p in mesh["primitives"]:
                pos = g.accessor(p["attributes"]["POSITION"])
                idx = g.accessor(p["indices"])
                for tris in pieces(pos, idx):
                    corners = [pos[idx[k + j]] for k in tris for j in range(3)]
                    mid = [sum(v[i] for v in corners) / len(corners) for i in range(3)]
                    vol = 0.0
                    for k in tris:
                        a, b, c = ([pos[idx[k + j]][i] - mid[i] for i in range(3)] for j in range(3))
                        vol += (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0])
                                + a[2] * (b[0] * c[1] - b[1] * c[0])) / 6
                    if vol < -1e-9:
                        material = g.json["materials"][p["material"]]["name"] if "material" in p else "?"
                        bad.append("%s: a piece in %s (%d triangles, about (%.2f, %.2f, %.2f)) is inside out"
                                   % (f[:-4], material, len(tris), mid[0], mid[1], mid[2]))
    return bad


def main(names):
    bad = []
    for name, clips in FIGURES:
        if not names or name in names:
            bad += check_figure(name, clips)
    if not names:
        bad += check_props()
        bad += check_inside_out()
    for b in bad:
        print(b)
    if not bad:
        print("figures and props are fine")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
