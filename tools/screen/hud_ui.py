"""Scene-file pieces for the play screen: objects with rectangles, images, labels and buttons.
Positions are reference pixels (1920 x 1080) from the parent's anchor; +y is up."""
import hud_pictures as pic
from uikit.elements import (  # noqa: F401 (the menu's modules take them from here)
    BLUE, CREAM, GOLD, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, TEAL, device_words, fill, image, label, node, safe_area,
    text, whole)
from uikit.elements import call as _call

GM = "/GameManager:GameManager"                        # the controller the panels call
TRIGGER = "/Player/Joint/PlayerCamera:Player_Trigger"  # the player's interaction ray

# The palette is the game's (uikit.elements); these are this screen's own shades.
BUTTER = "#FFE45C"
DIM = [0.12, 0.07, 0.03, 0.62]       # behind a panel: the game still shows through
SHADE = [0.16, 0.09, 0.05, 0.72]     # the play screen's dark see-through plates


def call(op, arg=None, target=GM):
    return _call(op, arg, target)


def shadowed(name, s, size, pos, box, color="#FFFFFF", shadow=INK, drop=5):
    """A big title with a drop shadow: the shadow copy first, the lit face over it."""
    return node(name, pos, box, children=[
        node("Shadow", (drop * 0.6, -drop), box, comps=[text(s, size, shadow)]),
        node("Face", (0, 0), box, comps=[text(s, size, color)])])


def picture(name, pic_name, pos, size, color="#FFFFFF", anchor=None, pivot=None, active=True):
    return node(name, pos, size, anchor, pivot, active=active, comps=[image(color, pic_name, raycast=False)])


def button(name, caption, pos, size, color, *calls, font=None, text_color="#FFFFFF", icon=None, anchor=None,
           pivot=None, active=True, children=None, shortcut=None):
    """A raised button: a caption, optionally led by a glyph in a round badge on its left. A
    shortcut ("Back", "Pause", "Interact") is the key that presses it."""
    w, h = size
    font = font or int(h * 0.4)
    lift = h * 0.045  # the caption sits on the face, above the lip
    kids = []
    if icon:
        d = int(h * 0.62)
        kids.append(node("Badge", (-w / 2 + d / 2 + h * 0.2, lift), (d, d),
                         comps=[image([1, 1, 1, 0.28], pic.disc(d), raycast=False)],
                         children=[node("Icon", (0, d * 0.02), (d, d), comps=[text(icon, int(d * 0.58), text_color)])]))
        kids.append(node("Label", (d / 2 + h * 0.1, lift), (w - d - h * 0.5, h),
                         comps=[text(caption, font, text_color, wrap=False)]))
    elif caption:
        kids.append(node("Label", (0, lift), (w - 24, h), comps=[text(caption, font, text_color, wrap=False)]))
    return node(name, pos, size, anchor, pivot, active=active,
                comps=[image(color, pic.button(w, h)),
                       {"type": "Button", "onClick": list(calls)} | ({"shortcut": shortcut} if shortcut else {})],
                children=kids + (children or []))


def bubble(name, s, pos, size, tip, font=38, anchor=None, color=BUTTER, active=False, comps=None, children=None,
           words=None, tip_apart=False):
    """A hint bubble; it lets taps through to what it points at. Its pivot is the tip's point, so a
    scale pulse grows it away from what it points at. `words` (device_words) speak to the device
    in hand. With `tip_apart` (pointing down only) the pointer is a child of its own, "Tip", for a
    bubble that points at something only some players see."""
    w, h = size
    t = 34
    offs = {"down": (0, t / 2), "up": (0, -t / 2), "left": (t / 2, 0), "right": (-t / 2, 0)}[tip]
    pivot = {"down": (0.5, 0), "up": (0.5, 1), "left": (0, 0.5), "right": (1, 0.5)}[tip]
    inner = (w - 44 - (t if tip in ("left", "right") else 0), h - 16 - (t if tip in ("up", "down") else 0))
    looks, own = [], [image(color, pic.bubble(w, h, tip), raycast=False)]
    if tip_apart:
        assert tip == "down"
        # The tip reaches well into the body, so no seam shows between their soft edges.
        looks = [node("Body", (0, t / 2), (w, h - t), comps=[image(color, pic.flat(w, h - t, 30), raycast=False)]),
                 node("Tip", (0, -h / 2 + (t + 10) / 2), (78, t + 10), comps=[image(color, pic.bubble_tip(78, t + 10), raycast=False)])]
        own = []
    return node(name, pos, size, anchor, pivot, active=active, comps=own + (comps or []),
                children=looks + [node("Text", offs, inner, comps=[text(s, font, INK)] + ([words] if words else []))]
                + (children or []))


def pulse(name="Pulse", length=1.2, grow=1.06):
    """A gentle breathing scale, looped, played whenever the object is switched on."""
    k = [[0, [1, 1, 1]], [length / 2, [grow, grow, 1]], [length, [1, 1, 1]]]
    return {"type": "Animation", "clips": [{"name": name, "loop": True, "length": length,
                                            "tracks": [{"path": "", "property": "scale", "keys": k}]}]}


def pop(name="Pop", peak=1.12):
    """A one-off pop in: from small to a little too big and back."""
    k = [[0, [0.3, 0.3, 1]], [0.18, [peak, peak, 1]], [0.3, [1, 1, 1]]]
    return {"type": "Animation", "clips": [{"name": name, "length": 0.3,
                                            "tracks": [{"path": "", "property": "scale", "keys": k}]}]}


def flipbook(name, frames, length, loop=True, extra=None):
    """An animation that shows one child at a time: `frames` lists (time, path) in time order, each
    path shown from its time until the next frame's. `extra` adds further tracks."""
    paths = []
    for _, p in frames:
        if p not in paths:
            paths.append(p)
    tracks = []
    for p in paths:
        keys, last = [], None
        for t, q in frames:
            on = q == p
            if on != last:
                keys.append([round(t, 3), on])
                last = on
        tracks.append({"path": p, "property": "active", "keys": keys})
    return {"type": "Animation", "clips": [{"name": name, "loop": loop, "length": length,
                                            "tracks": tracks + (extra or [])}]}
