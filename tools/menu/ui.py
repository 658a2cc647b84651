"""Scene-file pieces for the menu's UI: objects with rectangles, images, labels and buttons, and
the few widgets every panel uses. Positions are reference pixels (1920 x 1080) from the
parent's anchor; +y is up."""
import pictures as pic

MENU = "/Menu:MenuScript"  # the controller every button calls

# The palette: bright and friendly, dark-brown text on light faces, white on bright ones.
INK = "#4A2A1A"
CREAM = "#FFF8EC"
GREEN = "#43B649"
ORANGE = "#FF8A2A"
PINK = "#FF5C8A"
BLUE = "#2F9BEA"
PURPLE = "#8C5CE0"
TEAL = "#19B3A6"
RED = "#EF4B4B"
GREY = "#9AA3AE"
GOLD = "#FFC72C"
DIM = [0.12, 0.07, 0.03, 0.55]  # behind dialogs


def node(name, pos=(0, 0), size=(100, 100), anchor=None, pivot=None, comps=None, children=None, active=True):
    r = {"anchoredPosition": list(pos), "sizeDelta": list(size)}
    if anchor is not None:
        r["anchorMin"] = list(anchor)
        r["anchorMax"] = list(anchor)
    if pivot is not None:
        r["pivot"] = list(pivot)
    o = {"name": name}
    if not active:
        o["active"] = False
    o["rect"] = r
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def fill(name, comps=None, children=None, active=True, inset=0):
    """An object that covers its parent, less `inset` on each side."""
    o = node(name, size=(-2 * inset, -2 * inset), comps=comps, children=children, active=active)
    o["rect"]["anchorMin"], o["rect"]["anchorMax"] = [0, 0], [1, 1]
    return o


def image(color, picture=None, raycast=True):
    c = {"type": "Image", "color": color}
    if picture:
        c["picture"] = picture
    if not raycast:
        c["raycastTarget"] = False
    return c


def text(s, size, color=INK, align="MiddleCenter", wrap=True):
    c = {"type": "Text", "text": s, "fontSize": size, "color": color, "alignment": align}
    if not wrap:
        c["wrap"] = False
    return c


def call(op, arg=None, target=MENU):
    e = {"target": target, "call": op}
    if arg is not None:
        e["arg"] = arg
    return e


def button_comp(*calls, interactable=True, shortcut=None):
    """A button's component; a shortcut ("Back") is the key that presses it."""
    c = {"type": "Button", "onClick": list(calls)}
    if not interactable:
        c["interactable"] = False
    if shortcut:
        c["shortcut"] = shortcut
    return c


def label(name, s, size, pos=(0, 0), box=(600, 100), color=INK, align="MiddleCenter", anchor=None, pivot=None):
    return node(name, pos, box, anchor, pivot, comps=[text(s, size, color, align)])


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


def device_words(keyboard, gamepad):
    """A label's wordings for mouse and keyboard and for a gamepad; its own text is touch's."""
    return {"type": "DeviceText", "keyboard": keyboard, "gamepad": gamepad}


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
    """A dialog: a dimmed screen that blocks the panel beneath, a card and its title."""
    w, h = size
    return fill(name, active=False, comps=[image(DIM)], children=[
        node("Card", pos, size, comps=[image(CREAM, pic.panel(w, h, 48, 10))], children=[
            node("Header", (0, h / 2 - 20), (w * 0.7, 120), pivot=(0.5, 0.5),
                 comps=[image(ORANGE, pic.flat(int(w * 0.7), 120, 46), raycast=False)],
                 children=[node("Title", (0, 0), (w * 0.66, 120), comps=[text(title_text, 64, "#FFFFFF")])]),
        ] + children)])
