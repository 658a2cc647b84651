"""Every model, by the name a scene gives it, with what builds it in Blender."""
import blend
import furniture
import figures
import motions
import rig
import things


def static(parts_fn, white=False, uvs="atlas"):
    """`white`: base colours white, for a model the scene draws in a material of its own (the
    first-person arm in the family's skin and sleeve). `uvs` as blend.mesh_object takes them: the
    house's things find their patterns in the engine's model atlas."""
    def build():
        for name, mesh, material, tint in blend.by_material(parts_fn()):
            blend.mesh_object(name, mesh, material, tint=tint, white=white, uvs=uvs)
    return build


def figure(name, group, family=0):
    """One of a figure's files: the parts of one group on the whole skeleton; the skin's file
    carries the clips. The family groups are white, for the scene to draw in the family material."""
    def build():
        skel, parts = figures.build(name)
        arm = rig.armature(skel)
        mine = [p for p in parts if figures.group_of(name, p[2]) == group]
        rig.skin(arm, mine, family, white=group in figures.FAMILY_GROUPS)
        if group == "":
            for clip, tracks in sorted(motions.clips(name).items()):
                rig.clip(arm, skel, clip, tracks)
    return build


def models():
    made = dict(things.MODELS)
    made.update(furniture.models(set(made) | furniture.KEPT))
    # a kept part is drawn in its scene material, whose texture spreads over each face as on a box
    out = [(name, static(fn, white=name in furniture.WHITE, uvs="box" if name in furniture.WHITE else "atlas"))
           for name, fn in sorted(made.items())]
    out += [(name + group, figure(name, group)) for name in figures.NAMES for group in figures.GROUPS]
    out.append(("Mother_Arm", static(lambda: figures.first_person_arm("arm"), white=True, uvs=None)))
    out.append(("Mother_Arm_Grip", static(lambda: figures.first_person_arm("grip"), white=True, uvs=None)))
    out.append(("Mother_Sleeve", static(lambda: figures.first_person_arm("sleeve"), white=True, uvs=None)))
    return out
