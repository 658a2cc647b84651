"""Scene-file UI elements: objects with rectangles, images, labels and the entries of callback
lists, in the game's palette. Positions are reference pixels (1920 x 1080) from the parent's
anchor; +y is up."""

# The game's palette: bright and friendly, dark-brown ink on light faces, white on bright ones.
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


def label(name, s, size, pos=(0, 0), box=(600, 100), color=INK, align="MiddleCenter", anchor=None, pivot=None):
    return node(name, pos, box, anchor, pivot, comps=[text(s, size, color, align)])


def call(op, arg, target):
    """One entry of a callback list: `op` of the component `target` ("/Path:Type")."""
    e = {"target": target, "call": op}
    if arg is not None:
        e["arg"] = arg
    return e


def device_words(keyboard, gamepad, touch_only=None):
    """The wordings of a label for mouse and keyboard and for a gamepad (the label's own text is
    touch's); "{Interact}" and the like become the key bound to that action."""
    c = {"type": "DeviceText", "keyboard": keyboard, "gamepad": gamepad}
    if touch_only:
        c["touchOnly"] = touch_only
    return c


def safe_area(o, min_size=(0, 0)):
    """Lays `o`'s children out clear of what is reserved over the screen (the advert banners),
    shrunk as far as needed to keep `min_size` (reference pixels) of room for them; `o`'s own
    picture keeps its whole rectangle. Returns `o`."""
    o.setdefault("components", []).append({"type": "SafeArea", "minSize": list(min_size)})
    return o


def whole(o):
    """A child placed in the whole of a safe area's rectangle: a backdrop, a dim, a fade, or
    what follows the camera. Returns `o`."""
    o["rect"]["wholeArea"] = True
    return o
