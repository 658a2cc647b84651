"""Blender's side of a figure: the armature from skeleton.py's joints, the parts skinned to it
(at most four joints a vertex), and the clips as actions. Clip keys are written as the house
generator writes poses: Euler angles in degrees (game axes) for a joint, relative to its rest, in
its parent's axes; locations in metres; scales."""
import bpy
from mathutils import Matrix, Quaternion, Vector

import blend
import geometry as g

FPS = 24
C = Matrix(((-1, 0, 0), (0, 0, -1), (0, 1, 0)))  # game axes to Blender's (blend.to_blender)


def armature(skel):
    data = bpy.data.armatures.new("Armature")
    ob = bpy.data.objects.new("Armature", data)
    bpy.context.scene.collection.objects.link(ob)
    bpy.context.view_layer.objects.active = ob
    bpy.ops.object.mode_set(mode="EDIT")
    for name in skel.order:
        j = skel.joints[name]
        e = data.edit_bones.new(name)
        e.head = blend.to_blender(j.pos)
        e.tail = blend.to_blender(j.tail)
        # the bone's roll from the joint's own forward (+Z), so its axes follow the figure's
        e.align_roll(Vector(blend.to_blender(g.apply(j.frame, (0, 0, 1)))))
        if j.parent:
            e.parent = data.edit_bones[j.parent]
            e.use_connect = False
    bpy.ops.object.mode_set(mode="OBJECT")
    return ob


def skin(arm, parts, family=0, white=False):
    """The parts skinned to `arm`, one object for each material (and tint)."""
    for name, mesh, material, tint in blend.by_material(parts):
        ob = blend.mesh_object(name, mesh, material, family, tint, white=white)
        groups = {}
        for i, w in enumerate(mesh.weights):
            top = sorted(w.items(), key=lambda kv: (-kv[1], kv[0]))[:4]
            total = sum(v for _, v in top) or 1.0
            for joint, v in top:
                if v <= 1e-4:
                    continue
                if joint not in groups:
                    groups[joint] = ob.vertex_groups.new(name=joint)
                groups[joint].add([i], v / total, "REPLACE")
        mod = ob.modifiers.new("Armature", "ARMATURE")
        mod.object = arm
        ob.parent = arm


def clip(arm, skel, name, tracks):
    """`tracks`: {joint: [(seconds, {"rot": (x, y, z), "loc": (x, y, z), "scale": (x, y, z)})]}; what a
    key leaves out is at rest."""
    action = bpy.data.actions.new(name)
    arm.animation_data_create()
    arm.animation_data.action = action
    for joint in sorted(tracks):
        pb = arm.pose.bones[joint]
        pb.rotation_mode = "QUATERNION"
        B = arm.data.bones[joint].matrix_local.to_3x3()
        j = skel.joints[joint]
        parent_frame = skel.joints[j.parent].frame if j.parent else g.IDENTITY
        for t, p in tracks[joint]:
            frame = round(t * FPS) + 1
            # a turn about the parent's axes at rest, as the armature holds it: in the bone's own axes
            D = g.matrix(p.get("rot", (0, 0, 0)))
            world = g.mul(g.mul(parent_frame, D), g.transpose(parent_frame))
            Mb = C @ Matrix(world) @ C.transposed()
            pb.rotation_quaternion = (B.inverted() @ Mb @ B).to_quaternion()
            pb.keyframe_insert("rotation_quaternion", frame=frame)
            pb.location = B.inverted() @ (C @ Vector(p.get("loc", (0, 0, 0))))
            pb.keyframe_insert("location", frame=frame)
            pb.scale = _bone_scale(B, j, p.get("scale", (1, 1, 1)))
            pb.keyframe_insert("scale", frame=frame)
    for fc in action.fcurves:
        for kp in fc.keyframe_points:
            kp.interpolation = "LINEAR"
    track = arm.animation_data.nla_tracks.new()
    track.name = name
    strip = track.strips.new(name, 1, action)
    strip.name = name
    arm.animation_data.action = None
    reset_pose(arm)
    return action


def _bone_scale(B, joint, sc):
    """A scale given along the game's axes of the joint, as the bone's own axes need it."""
    out = [1.0, 1.0, 1.0]
    frame = Matrix(joint.frame)
    for axis in range(3):
        game_axis = frame @ Vector([1.0 if k == axis else 0.0 for k in range(3)])
        local = B.inverted() @ (C @ game_axis)
        k = max(range(3), key=lambda i: abs(local[i]))
        out[k] = sc[axis]
    return Vector(out)


def reset_pose(arm):
    for pb in arm.pose.bones:
        pb.rotation_mode = "QUATERNION"
        pb.rotation_quaternion = Quaternion()
        pb.location = Vector()
        pb.scale = Vector((1, 1, 1))
