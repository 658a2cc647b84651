"""The scene file itself: the controller with its level data, the screen, the player, the
cutscene camera, the light, the house and the levels."""
from clips import look
from scene import instance, obj, write
import ui_paths as ui


# What a level number without a design holds: nothing to play, which the game reports.
GAP = {"info": "", "time": 0, "doors": [], "content": None, "start": None, "cutscenes": None,
       "inner": [], "clips": []}


def game_manager(levels):
    levels = [lv or GAP for lv in levels]
    level_data = {
        "L_info": [lv["info"] for lv in levels],
        "Level_CutScene": [lv["cutscenes"] for lv in levels],
        "Levels": [lv["content"] for lv in levels],
        "Levels_Position": [lv["start"] for lv in levels],
        "Door_Blocker": door_blockers(),
        "Level_Time": [lv["time"] for lv in levels],
    }
    fields = {
        "type": "GameManager",
        "soundmanger": ui.SOUND_BANK,
        "audiosource": "/GameManager/Cue_Source:AudioSource",
        "audiosource_music": "/GameManager/Music_Source:AudioSource",
        "audiosource_etc": [],
        "ui_setting": ui.UI_SETTING,
        "player_data": {"Players": "/Player"},
        "level_data": level_data,
        "cutscene_setting": [{"Inner_CutScene": lv["inner"], "CutScene_Animation": lv["clips"]} for lv in levels],
        "door_setting": [{"Door_Num": lv["doors"]} for lv in levels],
        "CutScene_Camera": "/CutScene_Camera",
    }
    if ui.DEMO_JOYSTICK_ANIM:
        fields["DemojoystickAnim"] = ui.DEMO_JOYSTICK_ANIM
    return obj("GameManager", comps=[fields], children=[
        obj("Cue_Source", comps=[{"type": "AudioSource", "playOnAwake": False}]),
        obj("Music_Source", comps=[{"type": "AudioSource", "playOnAwake": False, "loop": True}]),
    ])


def door_blockers():
    from layout import DOORS
    return ["/House/Doors/%s/Blocker" % d["name"] for d in DOORS]


def cutscene_camera(levels):
    clips = [c for lv in levels if lv for c in lv["clips"]]
    # Until the first cutscene it shows the house from the garden, behind the instructions.
    pos = (9.5, 3.2, -9.0)
    return obj("CutScene_Camera", pos=pos, rot=look(pos, (9.5, 1.2, 4.0)), comps=[
        {"type": "Camera", "fov": 60, "near": 0.05, "far": 150},
        {"type": "Animation", "clips": clips, "playAutomatically": False},
        {"type": "cutscene_Manager"},
    ])


def environment():
    return [
        # A warm sun from the south-west, low enough to model faces, and a soft cool fill.
        obj("Sun", rot=(55, 35, 0), comps=[{"type": "Light", "color": [1.0, 0.9, 0.74, 1], "intensity": 0.72}]),
        obj("Environment", comps=[{"type": "RenderSettings", "ambientLight": [0.62, 0.63, 0.7, 1],
                                   "skyColor": [0.45, 0.66, 0.92, 1], "horizonColor": [0.84, 0.9, 0.95, 1],
                                   "groundColor": [0.42, 0.5, 0.36, 1], "fog": True, "fogColor": [0.84, 0.9, 0.95, 1],
                                   "fogStart": 30, "fogEnd": 110}]),
    ]


def write_scene(levels):
    objects = [game_manager(levels)]
    if ui.UI_PREFAB:
        objects.append(instance(ui.UI_PREFAB))
    objects += [
        # Her aiming dot is the screen's (in the crosshair control), hidden with the controls.
        instance("player", "Player", active=False, comps=[
            {"type": "FirstPersonController", "crosshair": False},
            # No friction of her own: she slides down a fence she walks into rather than clinging to it.
            {"type": "Rigidbody", "friction": 0},
            {"type": "Fall_Guard", "lowest": -3},
            # She looks from 20 degrees above the horizon to 85 below it: level and a little up
            # (a lamp, a high shelf), and down to her feet.
            {"type": "FirstPersonController", "maxLookAngle": 85},
        ]),
        cutscene_camera(levels),
    ] + environment() + [
        instance("house/house"),
        obj("Levels", children=[instance("levels/level_%d" % (i + 1)) for i, lv in enumerate(levels) if lv]),
    ]
    write("scenes/GamePlay.json", {"objects": objects})
