"""The level panel: twenty level buttons in a horizontal scroll view, each with its current-level
markers, its lock cover and the lock's advert badge, and a scroll bar that follows the view."""
import pictures as pic
from ui import (BLUE, GOLD, GREEN, INK, ORANGE, PINK, back_button, call, device_words, fill, hint, image, label, node, text,
                title, worded)

CANVAS = "/Menu_Canvas"
COUNT = 20
VIEW_W, VIEW_H = 1760, 420
SIDE = 240           # a level button's side
STEP = 300           # from one button to the next
LEFT_PAD = 120
# The right padding makes scroll position L / 20 keep level L inside the view for every L:
# its left edge moves from LEFT_PAD (level 1) to RIGHT_MARK (level 20).
RIGHT_MARK = VIEW_W - SIDE - 120
DRIFT = (RIGHT_MARK - LEFT_PAD) / (COUNT - 1)          # how far the current level moves per level
CONTENT_W = VIEW_W + COUNT * (STEP - DRIFT)
RIGHT_PAD = CONTENT_W - LEFT_PAD - (COUNT - 1) * STEP - SIDE

PULSE = {"name": "Pulse", "length": 1.2, "loop": True,
         "tracks": [{"path": "", "property": "scale",
                     "keys": [[0, [1, 1, 1]], [0.6, [1.14, 1.14, 1]], [1.2, [1, 1, 1]]]}]}


def track(children):
    """The part of the bar the handle's centre runs along: the handle stays on the bar at both ends."""
    t = fill("Track", children=children)
    t["rect"]["sizeDelta"] = [-220, 0]
    return t


def level_stars(d=50, gap=58):
    """The level's best stars, above its button (Star_Row reads them from the player's data)."""
    names = ["Star_%d" % (k + 1) for k in range(3)]
    return node("Stars", (0, SIDE / 2 + 40), (3 * gap, d),
                comps=[{"type": "Star_Row", "lit": GOLD, "stars": ["./Stars/%s:Image" % n for n in names]}],
                children=[node(n, ((k - 1) * gap, 0), (d, d), comps=[image(GOLD, pic.star(d), raycast=False)])
                          for k, n in enumerate(names)])


def level_button_prefab():
    """Child 0 the current-level frame; child 1 the pulsing holder of the PLAY tag (child 0 of
    it); then the number and the best stars; last the lock cover with its advert badge."""
    return node("Level", (0, 0), (SIDE, SIDE), anchor=(0, 0.5), pivot=(0, 0.5),
                comps=[image(ORANGE, pic.button(SIDE, SIDE, 48)), {"type": "Button", "interactable": False}],
                children=[
                    node("Current", (0, 0), (SIDE + 44, SIDE + 44), active=False,
                         comps=[image(GOLD, pic.frame(SIDE + 44, SIDE + 44, 66, 16), raycast=False)]),
                    node("Pulse", (0, 0), (SIDE, SIDE),
                         comps=[{"type": "Animation", "enabled": False, "playAutomatically": True, "clips": [PULSE]}],
                         # The tag takes the pointer, so a tap on it (also where it hangs below the
                         # button) reaches the level's button as a tap on the button does.
                         children=[node("Play_Tag", (0, -SIDE / 2 + 6), (170, 64), active=False,
                                        comps=[image(GREEN, pic.flat(170, 64))],
                                        children=[label("Label", "PLAY", 38, (0, 0), (160, 64), "#FFFFFF")])]),
                    node("Number", (0, 16), (SIDE, 160), comps=[text("1", 110, "#FFFFFF")]),
                    level_stars(),
                    node("Lock", (0, 0), (SIDE, SIDE),
                         comps=[image("#7F8FA6", pic.button(SIDE, SIDE, 48)),
                                {"type": "Button", "interactable": False, "onClick": [call("skipLevel")]}],
                         children=[
                             node("Icon", (0, 14), (110, 110), comps=[image("#E9EEF5", pic.padlock(110), raycast=False)]),
                             node("Number", (0, 84), (120, 50), comps=[text("1", 36, "#E9EEF5")]),
                             node("Ads", (0, -84), (190, 64), active=False,
                                  comps=[image(PINK, pic.flat(190, 64), raycast=False)],
                                  children=[label("Label", "WATCH AD", 30, (0, 0), (180, 64), "#FFFFFF")]),
                         ]),
                ])


def level_panel(w, write_prefab):
    write_prefab("menu/level_button", level_button_prefab())
    p = CANVAS + "/Level_Panel"
    content = p + "/Scroll/Content"
    w["Level_Panel"] = p
    w["Level_selection_demo"] = p + "/Hint"
    w["levelScrollRect"] = p + "/Scroll:ScrollRect"
    w["contentPanel"] = content
    w["levelScroll"] = p + "/Scroll_Bar"
    buttons = []
    for i in range(COUNT):
        name = "Level_%d" % (i + 1)
        w["level"].append(content + "/" + name)
        w["levelLocks"].append(content + "/" + name + "/Lock")
        w["levelLocks_Ads"].append(content + "/" + name + "/Lock/Ads")
        w["level_Num"].append(content + "/" + name + "/Number")
        buttons.append({"prefab": "menu/level_button", "name": name,
                        "rect": {"anchoredPosition": [LEFT_PAD + STEP * i, 0]},
                        "components": [{"type": "Button", "onClick": [call("AsignLevelNo", i)]}],
                        "set": {"Number": {"components": [{"type": "Text", "text": str(i + 1)}]},
                                "Stars": {"components": [{"type": "Star_Row", "level": i}]},
                                "Lock/Number": {"components": [{"type": "Text", "text": str(i + 1)}]}}})
    view = node("Scroll", (0, -10), (VIEW_W, VIEW_H),
                comps=[image([1, 1, 1, 0.35], pic.flat(VIEW_W, VIEW_H, 60)),
                       {"type": "ScrollRect", "content": content + ":RectTransform",
                        "onValueChanged": [{"target": p + "/Scroll_Bar:Slider", "call": "SetValue", "dynamic": True}]}],
                children=[node("Content", (0, 0), (CONTENT_W, VIEW_H), anchor=(0, 0.5), pivot=(0, 0.5), children=buttons)])
    bar = node("Scroll_Bar", (0, -270), (VIEW_W - 200, 24),
               comps=[image([0.29, 0.16, 0.1, 0.35], pic.flat(VIEW_W - 200, 24), raycast=False),
                      {"type": "Slider", "interactable": False, "handleRect": p + "/Scroll_Bar/Track/Handle:RectTransform"}],
               children=[track([
                   node("Handle", (0, 0), (220, 36), anchor=(0, 0.5), comps=[image(BLUE, pic.flat(220, 36), raycast=False)])])])
    return fill("Level_Panel", active=False, children=[
        title("SELECT LEVEL"),
        back_button(call("Mode_Function", False)),
        view,
        bar,
        worded(label("Swipe", "Swipe for more levels", 40, (0, -340), (900, 70), "#FFFFFF"),
               device_words("Scroll or press \u2190 \u2192 for more levels", "Press \u2190 \u2192 for more levels")),
        # It follows the level to play now (LevelHint), over the list wherever it has scrolled; wide
        # enough for the longest wording ("Choose level 20 to play!") on one line.
        hint("Hint", "Tap level 1 to play!", (LEFT_PAD + SIDE / 2 - VIEW_W / 2, 150), (580, 130), "down", pivot=(0.5, 0),
             words=device_words("Click level 1 to play!", "Choose level 1 to play!"),
             comps=[{"type": "CanvasGroup", "alpha": 1, "blocksRaycasts": False}, {"type": "LevelHint"}]),
    ])


def check_scroll_layout():
    """Every saved level L shows its button whole at scroll position L / 20."""
    for L in range(COUNT):
        left = LEFT_PAD + STEP * L - (L / COUNT) * (CONTENT_W - VIEW_W)
        assert -0.5 <= left and left + SIDE <= VIEW_W + 0.5, (L, left)
