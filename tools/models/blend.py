"""Blender's side: turns geometry.Mesh parts into objects with the house's materials, and
exports one glTF binary per model. Runs inside `blender -b --factory-startup`."""
import bpy

import palette


def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    _MATERIALS.clear()


_MATERIALS = {}


def material(name, family=0, white=False):
    """A Blender material named after the engine material it stands for, in its colour (or white,
    for a model the scene tints)."""
    key = (name, family, white)
    if key in _MATERIALS:
        return _MATERIALS[key]
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    bsdf = m.node_tree.nodes["Principled BSDF"]
    r, g, b, a = (1.0, 1.0, 1.0, 1.0) if white else palette.colour(name, family)
    bsdf.inputs["Base Color"].default_value = (palette.linear(r), palette.linear(g), palette.linear(b), 1.0)
    bsdf.inputs["Roughness"].default_value = 0.35 if name in ("glass", "water", "black_glossy", "ceramic") else 0.7
    bsdf.inputs["Specular"].default_value = 0.3
    if a < 1.0:
        bsdf.inputs["Alpha"].default_value = a
        m.blend_method = "BLEND"
    m.diffuse_color = (palette.linear(r), palette.linear(g), palette.linear(b), a)
    _MATERIALS[key] = m
    return m


def to_blender(v):
    """Game axes (left-handed, +Y up, +Z forward) to Blender's (+Z up, front -Y); the loader mirrors
    X back, so what is authored here as the right side stays the right side in the game."""
    return (-v[0], -v[2], v[1])


def mesh_object(name, mesh, material_name, family=0, tint=None, smooth_angle=50, white=False, uvs=None):
    """An object of `mesh` in one material; `tint` an RGB vertex colour over it. `uvs`: "atlas" puts
    each face in its material's region of the engine's model atlas, "box" spreads 0..1 over each face
    of a part (for a part the scene draws in its own textured material), None keeps the mesh's own."""
    data = bpy.data.meshes.new(name)
    data.from_pydata([to_blender(v) for v in mesh.verts], [], [list(f) for f in mesh.faces])
    data.materials.append(material(material_name, family, white))
    for p in data.polygons:
        p.use_smooth = True
    data.use_auto_smooth = True
    import math
    data.auto_smooth_angle = math.radians(smooth_angle)
    if uvs is not None:
        _box_uvs(data, mesh, material_name, uvs)
    elif mesh.uvs is not None:
        layer = data.uv_layers.new(name="UVMap")
        for loop in data.loops:
            u, v = mesh.uvs[loop.vertex_index]
            layer.data[loop.index].uv = (u, v)
    if tint is not None:
        col = data.color_attributes.new("Col", "BYTE_COLOR", "CORNER")
        for i in range(len(data.loops)):
            # a colour attribute holds linear values; the tint is meant as seen (sRGB)
            col.data[i].color = (palette.linear(tint[0]), palette.linear(tint[1]), palette.linear(tint[2]), 1.0)
    data.validate(clean_customdata=False)
    data.update()
    if mesh.normals is not None and all(n is not None for n in mesh.normals):
        data.normals_split_custom_set_from_vertices([to_blender(n) for n in mesh.normals])
    ob = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(ob)
    return ob


def _box_uvs(data, mesh, material_name, mode):
    import atlas
    import geometry
    local = mesh.local or [None] * len(mesh.verts)
    if any(p is None for p in local):  # a part made without its box: the whole mesh's box
        whole = geometry.Mesh(list(mesh.verts)).boxed().local
        local = [p if p is not None else w for p, w in zip(local, whole)]
    layer = data.uv_layers.new(name="UVMap")
    for poly in data.polygons:
        corners = [local[v] for v in poly.vertices]
        if mode == "atlas":
            out = atlas.face_uvs(corners, material_name)
        else:
            out = [(a, b) for a, b in atlas.face_uvs(corners, None, raw=True)]
        for li, uv in zip(poly.loop_indices, out):
            layer.data[li].uv = uv


def export(path):
    bpy.ops.export_scene.gltf(
        filepath=path, export_format="GLB", export_yup=True, export_apply=True, export_colors=True,
        export_skins=True, export_animations=True, export_def_bones=True, export_frame_range=False,
        export_force_sampling=True, export_nla_strips=True, export_cameras=False, export_lights=False,
        export_extras=False, export_materials="EXPORT", export_image_format="AUTO")


def by_material(parts):
    """Parts merged where they share a material and tint, named after the first of them."""
    import geometry
    groups = {}
    for name, mesh, material, tint in parts:
        key = (material, tint)
        if key not in groups:
            groups[key] = (name, geometry.Mesh(), material, tint)
        groups[key][1].add(mesh)
    return list(groups.values())
