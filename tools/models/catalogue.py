"""Every model, by the name a scene gives it, with what builds it in Blender."""
import blend
import furniture
import figures
import motions
import rig
import things


def static(parts_fn):
    def build():
        for name, mesh, material, tint in blend.by_material(parts_fn()):
            blend.mesh_object(name, mesh, material, tint=tint)
    return build


def figure(name, family=0):
    def build():
        skel, parts = figures.build(name)
        arm = rig.armature(skel)
        rig.skin(arm, parts, family)
        for clip, tracks in sorted(motions.clips(name).items()):
            rig.clip(arm, skel, clip, tracks)
    return build


def models():
    made = dict(things.MODELS)
    made.update(furniture.models(set(made) | furniture.KEPT))
    out = [(name, static(fn)) for name, fn in sorted(made.items())]
    out += [(name, figure(name)) for name in figures.NAMES]
    out.append(("Mother_Arm", static(figures.first_person_arm)))
    return out
