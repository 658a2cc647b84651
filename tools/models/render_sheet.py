"""A contact sheet of models for looking at them: each .glb given is scaled to fit its own cell,
seen from the front, a little from the right and above.
blender -b --factory-startup -P tools/models/render_sheet.py -- OUT.png [--eevee] [--cull] [--turn DEG] [--clip NAME@SECONDS] A.glb B.glb:wave@0.5 ..."""
import math
import os
import sys

import bpy
import numpy

if not hasattr(numpy, "bool"):  # the importer of Debian's Blender 3.4 still spells it so
    numpy.bool = bool
from mathutils import Vector

args = sys.argv[sys.argv.index("--") + 1:]
out = args.pop(0)
engine = "BLENDER_WORKBENCH"
turn = 25.0
clip = None
files = []
family = None
cull = False
while args:
    a = args.pop(0)
    if a == "--eevee":
        engine = "BLENDER_EEVEE"
    elif a == "--turn":
        turn = float(args.pop(0))
    elif a == "--clip":
        clip = args.pop(0)
    elif a == "--cull":
        cull = True
    elif a == "--family":
        family = int(args.pop(0))
    else:
        files.append(a)

bpy.ops.wm.read_factory_settings(use_empty=True)
scene = bpy.context.scene
cols = max(1, math.ceil(math.sqrt(len(files) * 1.5)))
cell = 2.4
used = set()
for i, f in enumerate(files):
    before = set(bpy.data.objects)
    for one in f.split(":")[0].split("+"):  # A.glb+B.glb: files drawn together in one cell
        bpy.ops.import_scene.gltf(filepath=one)
    new = [o for o in bpy.data.objects if o not in before]
    for o in new:
        if o.type != "ARMATURE" or not o.animation_data:
            continue
        o.animation_data.action = None
        for pb in o.pose.bones:
            pb.location, pb.scale = (0, 0, 0), (1, 1, 1)
            pb.rotation_quaternion = (1, 0, 0, 0)
        want = f.split(":")[1] if ":" in f else clip
        if want:
            name, t = want.split("@")
            act = next((a for a in bpy.data.actions if a.name.split("_Armature")[0] == name and a.name not in used), None)
            if act:
                used.add(act.name)
                o.animation_data.action = act
                scene.frame_set(int(float(t) * scene.render.fps) + 1)
    root = bpy.data.objects.new("Cell_%d" % i, None)
    scene.collection.objects.link(root)
    for o in new:
        if o.parent is None:
            o.parent = root
    bpy.context.view_layer.update()
    lo = Vector((1e9, 1e9, 1e9))
    hi = -lo
    for o in new:
        if o.type == "MESH":
            for c in o.bound_box:
                w = o.matrix_world @ Vector(c)
                lo = Vector(map(min, lo, w))
                hi = Vector(map(max, hi, w))
    size = max(hi - lo)
    k = 1.8 / size if size > 0 else 1
    mid = (lo + hi) / 2
    root.scale = (k, k, k)
    root.rotation_euler = (0, 0, math.radians(turn))
    x, y = (i % cols) * cell, -(i // cols) * cell
    bpy.context.view_layer.update()
    root.location = (x - mid.x * k, -mid.y * k, y - lo.z * k)
if family is not None:
    # the menu's textures of that family on the family materials, as the game puts them there
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import palette
    textures = os.path.join(palette.TOOLS, "..", "assets", "textures")
    for m in bpy.data.materials:
        base = m.name.split(".")[0]
        if base in palette.FAMILY_ROLES and m.use_nodes:
            bsdf = next((n for n in m.node_tree.nodes if n.type == "BSDF_PRINCIPLED"), None)
            if not bsdf:
                continue
            img = m.node_tree.nodes.new("ShaderNodeTexImage")
            img.image = bpy.data.images.load(os.path.join(textures, "family%d_%s.png" % (family, palette.FAMILY_ROLES[base])))
            m.node_tree.links.new(img.outputs["Color"], bsdf.inputs["Base Color"])
rows = math.ceil(len(files) / cols)
cam_data = bpy.data.cameras.new("Cam")
cam_data.type = "ORTHO"
cam_data.ortho_scale = max(cols, rows * 1.33) * cell * 1.05
cam = bpy.data.objects.new("Cam", cam_data)
scene.collection.objects.link(cam)
centre = Vector(((cols - 1) * cell / 2, 0, -(rows - 1) * cell / 2 + 0.9))
cam.location = centre + Vector((0, -20, 6))
cam.rotation_euler = (math.radians(90 - 16.7), 0, 0)
scene.camera = cam
scene.render.engine = engine
scene.render.resolution_x, scene.render.resolution_y = 1200, 900
scene.render.film_transparent = False
if engine == "BLENDER_WORKBENCH":
    scene.display.shading.light = "STUDIO"
    scene.display.shading.color_type = "MATERIAL"
    scene.display.shading.show_shadows = False
    scene.display.shading.show_cavity = False
    scene.display.shading.show_backface_culling = cull  # as the engine draws: back faces left out
    scene.display.shading.background_type = "VIEWPORT"
    scene.display.shading.background_color = (0.75, 0.8, 0.85)
else:
    sun = bpy.data.objects.new("Sun", bpy.data.lights.new("Sun", "SUN"))
    sun.rotation_euler = (math.radians(50), 0, math.radians(30))
    sun.data.energy = 3
    scene.collection.objects.link(sun)
    world = bpy.data.worlds.new("W")
    world.use_nodes = True
    world.node_tree.nodes["Background"].inputs[0].default_value = (0.8, 0.85, 0.9, 1)
    world.node_tree.nodes["Background"].inputs[1].default_value = 0.8
    scene.world = world
scene.render.filepath = os.path.abspath(out)
bpy.ops.render.render(write_still=True)
