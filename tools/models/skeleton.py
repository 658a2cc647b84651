"""A figure's joints: names, parents, where each sits in its parent at rest and how it is turned
there. Forward kinematics gives every joint's place and frame, which the body's parts are built in
and the clips are written against. Game axes; the character's right is +X."""
import geometry as g
from family import Build  # the house's own measures of a person, so seats and beds still fit


class Joint:
    def __init__(self, name, parent, offset, rot=None):
        self.name, self.parent, self.offset, self.rot = name, parent, offset, rot
        self.pos = None      # in the figure's space, at rest
        self.frame = None    # rotation of the joint's own axes, at rest
        self.tail = None     # where its bone points (for the armature)


class Skeleton:
    def __init__(self):
        self.joints = {}
        self.order = []

    def add(self, name, parent, offset, rot=None, tail=(0, 0.05, 0)):
        j = Joint(name, parent, offset, rot)
        j.tail_local = tail
        self.joints[name] = j
        self.order.append(name)
        return j

    def solve(self):
        for name in self.order:
            j = self.joints[name]
            local = g.matrix(j.rot) if j.rot else g.IDENTITY
            if j.parent:
                p = self.joints[j.parent]
                j.pos = g.add(p.pos, g.apply(p.frame, j.offset))
                j.frame = g.mul(p.frame, local)
            else:
                j.pos, j.frame = j.offset, local
            j.tail = g.add(j.pos, g.apply(j.frame, j.tail_local))
        return self

    def at(self, name, local=(0, 0, 0)):
        """A point given in a joint's own axes, in the figure's space."""
        j = self.joints[name]
        return g.add(j.pos, g.apply(j.frame, local))

    def to_world(self, name, mesh):
        """A mesh built in a joint's own axes, moved to where that joint is at rest."""
        j = self.joints[name]
        mesh.verts = [g.add(j.pos, g.apply(j.frame, v)) for v in mesh.verts]
        if mesh.normals is not None:
            mesh.normals = [None if n is None else g.apply(j.frame, n) for n in mesh.normals]
        return mesh


def person(b, rest=None, arm_out=8, lift=0.0):
    """The joints of a figure of measures `b` (family.Build); `rest` turns joints at rest (the
    baby sits by hers)."""
    rest = rest or {}
    h = b.h
    s = Skeleton()
    s.add("Hips", None, (0, b.hip + lift, 0), rest.get("Hips"), tail=(0, 0.08 * h, 0))
    s.add("Skirt", "Hips", (0, 0, 0), None, tail=(0, -0.1 * h, 0))
    s.add("Spine", "Hips", (0, 0.1 * h, 0), rest.get("Spine"), tail=(0, 0.1 * h, 0))
    s.add("Chest", "Spine", (0, 0.12 * h, 0), rest.get("Chest"), tail=(0, 0.08 * h, 0))
    s.add("Neck", "Chest", (0, b.shoulder + 0.005 * h - b.hip - 0.22 * h, 0), rest.get("Neck"), tail=(0, 0.025 * h, 0))
    s.add("Head", "Neck", (0, b.neck - b.shoulder - 0.005 * h, 0), rest.get("Head"), tail=(0, b.head_r * 2, 0))
    # just inside the skull at the top of the smile: a clip opens the mouth by stretching it out
    s.add("Mouth", "Head", (0, b.head_r * (0.92 - 0.31), 0.84 * b.head_r), None, tail=(0, 0.1 * b.head_r, 0))
    for side, x in (("L", -1), ("R", 1)):
        s.add("Eye_" + side, "Head", (x * 0.34 * b.head_r, b.head_r * 1.02, 0.8 * b.head_r), None, tail=(0, 0.4 * b.head_r, 0))
        shoulder_y = b.shoulder - 0.02 * h - (b.hip + 0.22 * h)
        s.add("Shoulder_" + side, "Chest", (x * b.torso_w * 0.25, shoulder_y, 0), None, tail=(x * b.torso_w * 0.25, 0, 0))
        s.add("UpperArm_" + side, "Shoulder_" + side, (x * (b.torso_w * 0.25 + b.r_arm * 0.8), 0, 0),
              rest.get("UpperArm_" + side, (0, 0, arm_out * x)), tail=(0, -b.upper_arm, 0))
        s.add("LowerArm_" + side, "UpperArm_" + side, (0, -b.upper_arm, 0), rest.get("LowerArm_" + side),
              tail=(0, -b.forearm, 0))
        s.add("Hand_" + side, "LowerArm_" + side, (0, -b.forearm, 0), rest.get("Hand_" + side), tail=(0, -0.05 * h, 0))
        s.add("Thumb_" + side, "Hand_" + side, (-x * 0.008 * h, -0.012 * h, 0.012 * h), None, tail=(0, -0.02 * h, 0.01 * h))
        s.add("UpperLeg_" + side, "Hips", (x * 0.058 * h, 0, 0), rest.get("UpperLeg_" + side), tail=(0, -b.thigh, 0))
        s.add("LowerLeg_" + side, "UpperLeg_" + side, (0, -b.thigh, 0), rest.get("LowerLeg_" + side), tail=(0, -b.shin, 0))
        s.add("Foot_" + side, "LowerLeg_" + side, (0, -b.shin, 0), rest.get("Foot_" + side), tail=(0, 0, 0.1 * h))
    return s.solve()
