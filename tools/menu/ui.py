"""Scene-file pieces for the menu's UI: objects with rectangles, images, labels and buttons, and
the few widgets every panel uses. Positions are reference pixels (1920 x 1080) from the
parent's anchor; +y is up."""
import pictures as pic
from uikit.elements import (  # noqa: F401 (the menu's modules take them from here)
    BLUE, CREAM, GOLD, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, TEAL, device_words, fill, image, label, node, safe_area,
    text, whole)
from uikit.elements import call as _call

MENU = "/Menu:MenuScript"  # the controller every button calls

# The palette is the game's (uikit.elements); these are this screen's own shades.
DIM = [0.12, 0.07, 0.03, 0.55]  # behind dialogs


def call(op, arg=None, target=MENU):
    return _call(op, arg, target)


def button_comp(*calls, interactable=True, shortcut=None):
    """A button's component; a shortcut ("Back") is the key that presses it."""
    c = {"type": "Button", "onClick": list(calls)}
    if not interactable:
        c["interactable"] = False
    if shortcut:
        c["shortcut"] = shortcut
    return c


def button(name, caption, pos, size, color, *calls, font=None, text_color="#FFFFFF", anchor=None, pivot=None,
           children=None, active=True, interactable=True, shortcut=None):
    """A raised button with a centred caption; the lip takes the bottom of the face."""
    w, h = size
    font = font or int(h * 0.42)
    kids = [node("Label", (0, h * 0.045), (w - 24, h), comps=[text(caption, font, text_color)])] if caption else []
    return node(name, pos, size, anchor, pivot, active=active,
                comps=[image(color, pic.button(w, h)), button_comp(*calls, interactable=interactable, shortcut=shortcut)],
                children=kids + (children or []))


def round_button(name, glyph, pos, d, color, *calls, anchor=None, pivot=None, font=None, shortcut=None):
    return node(name, pos, (d, d), anchor, pivot,
                comps=[image(color, pic.circle(d)), button_comp(*calls, shortcut=shortcut)],
                children=[node("Label", (0, d * 0.04), (d, d), comps=[text(glyph, font or int(d * 0.5), "#FFFFFF")])])


def back_button(*calls):
    return button("Back", "BACK", (40, -40), (240, 110), BLUE, *calls, font=46, anchor=(0, 1), pivot=(0, 1),
                  children=[], shortcut="Back")


def title(s, y=390, size=80):
    return node("Title_Box", (0, y), (1100, 130), comps=[image(CREAM, pic.flat(1100, 130, 46), raycast=False)],
                children=[node("Title", (0, 0), (1060, 130), comps=[text(s, size, INK)])])


def coin_display(name, pos, anchor, pivot):
    """A coin icon and the balance; the label object is one of the menu's coin displays."""
    return node(name, pos, (330, 110), anchor, pivot,
                comps=[image([0.29, 0.16, 0.1, 0.78], pic.flat(330, 110), raycast=False)],
                children=[node("Icon", (-110, 0), (96, 96), comps=[image("#FFFFFF", pic.coin(96), raycast=False)]),
                          node("Value", (46, 0), (200, 100), comps=[text("0", 56, "#FFE27A", "MiddleCenter")])])


def worded(o, words):
    """A label `o` that speaks to the device in hand (device_words)."""
    o["components"].append(words)
    return o


def hint(name, s, pos, size, tip, anchor=None, pivot=None, words=None, comps=None):
    """A walkthrough bubble; it lets taps through to what it points at. `words` (device_words)
    speak to the device in hand."""
    w, h = size
    t = 34
    box = {"down": (0, t / 2), "up": (0, -t / 2), "left": (-t / 2, 0), "right": (t / 2, 0)}[tip]
    offs = {"down": (0, t / 2), "up": (0, -t / 2), "left": (t / 2, 0), "right": (-t / 2, 0)}[tip]
    inner = (w - 40 - (t if tip in ("left", "right") else 0), h - 20 - (t if tip in ("up", "down") else 0))
    return node(name, pos, size, anchor, pivot, active=False,
                comps=[image("#FFE45C", pic.bubble(w, h, tip), raycast=False)] + (comps or []),
                children=[node("Text", offs, inner, comps=[text(s, 40, INK)] + ([words] if words else []))])


def dialog(name, size, title_text, children, pos=(0, 0)):
    """A dialog: a dimmed screen that blocks the panel beneath, a card and its title. The card
    keeps clear of the banners, with room for its header and close button over its edges."""
    w, h = size
    return safe_area(fill(name, active=False, comps=[image(DIM)], children=[
        node("Card", pos, size, comps=[image(CREAM, pic.panel(w, h, 48, 10))], children=[
            node("Header", (0, h / 2 - 20), (w * 0.7, 120), pivot=(0.5, 0.5),
                 comps=[image(ORANGE, pic.flat(int(w * 0.7), 120, 46), raycast=False)],
                 children=[node("Title", (0, 0), (w * 0.66, 120), comps=[text(title_text, 64, "#FFFFFF")])]),
        ] + children)]), (w + 100, h + 140))
