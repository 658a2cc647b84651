#!/usr/bin/env python3
"""Writes the gameplay screen: the prefab assets/scenes/prefabs/gameplay_ui.json (the "Canvas"
the gameplay scene instantiates), its pictures under assets/textures/hud_*.png, and the gameplay
clip bank assets/data/GamePlay_Sounds.json. Run from anywhere: python3 tools/screen/build_screen.py
(--quick keeps pictures already on disk)."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]  # this generator's modules, then the shared uikit

import hud_captions as captions  # noqa: E402
import hud_controls as controls  # noqa: E402
import hud_fit  # noqa: E402
import hud_hints as hints  # noqa: E402
import hud_overlays as overlays  # noqa: E402
import hud_panels as panels  # noqa: E402
import hud_pictures as pictures  # noqa: E402
from hud_ui import safe_area, whole  # noqa: E402

ROOT = os.path.join(HERE, "..", "..", "assets")
QUICK = "--quick" in sys.argv

# The clip bank's order is the controller's cue numbering: effects 0 to 11, music 0.
EFFECTS = ["level_complete", "level_fail", "baby_cry", "pick", "door", "flame", "button_click", "morning",
           "door_bell", "washing_machine", "baby_happy", "time_low"]
MUSIC = ["gameplay_music"]


def write_bytes(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def write_json(rel, obj):
    write_bytes(rel, (json.dumps(obj, indent=1, ensure_ascii=False) + "\n").encode("utf-8"))


def canvas():
    """Draw order is child order: the look area at the bottom, then the play screen, the hints,
    the panels over all of it, the fade and last the loading screen. The play screen keeps clear
    of the banners shown over it; the look area, the aiming ring and the guide's marks follow
    the camera over the whole screen, and the panels and overlays cover it whole and keep their
    own contents clear."""
    return safe_area({
        "name": "Canvas",
        "components": [{"type": "Canvas", "scaleMode": "Shrink"}],
        "children": [
            whole(controls.look_area()),
            whole(controls.crosshair()),
            whole(controls.guide()),
            *controls.objective(),
            controls.top_bar(),
            controls.stick(),
            *controls.thumb_buttons(),
            *controls.action_buttons(),
            controls.pause_button(),
            hints.hints(),
            controls.skip_button(),
            overlays.excellent(),
            whole(overlays.instructions()),
            whole(panels.respawn()),
            whole(panels.fail()),
            whole(panels.before_complete()),
            whole(panels.complete()),
            whole(panels.pause()),
            captions.captions(),
            whole(overlays.fade()),
            whole(overlays.loading()),
        ],
    })


def build():
    screen = canvas()
    problems = hud_fit.check(screen)
    for p in problems:
        print("label does not fit: " + p, file=sys.stderr)
    write_json("scenes/prefabs/gameplay_ui.json", screen)
    write_json("data/GamePlay_Sounds.json", {"bg_music": MUSIC, "btn_Sound": EFFECTS})
    exists = (lambda rel: os.path.exists(os.path.join(ROOT, rel))) if QUICK else None
    names = pictures.write_all(write_bytes, skip=exists)
    # The hud_ pictures are all this generator's: one no longer made is no longer shown.
    textures = os.path.join(ROOT, "textures")
    for f in sorted(os.listdir(textures)):
        if f.startswith("hud_") and f.endswith(".png") and f[:-4] not in names:
            os.remove(os.path.join(textures, f))
    print("gameplay screen written with %d pictures" % len(names))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(build())
