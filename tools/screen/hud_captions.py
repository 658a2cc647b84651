"""The caption strip at the bottom of the screen: while a cue that carries meaning plays, its
line shows there (when the player's access options have captions on)."""
import hud_pictures as pic
from hud_ui import SHADE, image, node, text

# Clip name and the words shown while it plays.
LINES = [
    ("baby_cry", "[The baby is crying]"),
    ("door_bell", "[The door bell rings]"),
    ("washing_machine", "[The washing machine has finished]"),
    ("time_low", "[Time is running out!]"),
]


def captions():
    c = "/Canvas/Captions"
    # Clear of the thumb buttons, with two lines of room: two cues may sound at once.
    return node("Captions", (0, 300), (1000, 120), anchor=(0.5, 0), pivot=(0.5, 0.5),
                comps=[{"type": "Captions", "lines": [{"clip": k, "text": t} for k, t in LINES],
                        "box": c + "/Strip", "label": c + "/Strip/Words:Text"}],
                children=[node("Strip", (0, 0), (1000, 120), active=False,
                               comps=[image(SHADE, pic.flat(1000, 120, 30), raycast=False)],
                               children=[node("Words", (0, 0), (960, 116), comps=[text("", 44, "#FFFFFF")])])])
