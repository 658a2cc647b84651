"""The settings panel's Controls page: a button for each action's keyboard key (press it, then
the new key), mouse sensitivity, invert look and the guidance to the task at hand. Its controls
call the menu scene's ControlsSettings, which saves each change at once; the key names it shows
are the bindings in force."""
import pictures as pic
from ui import BLUE, GREEN, INK, ORANGE, image, label, node, text

CONTROLS = "/Controls:ControlsSettings"
ROW_W, ROW_H = 400, 104
# In the order of the game's actions (PlayerAction).
ACTIONS = ["FORWARD", "BACK", "LEFT", "RIGHT", "JUMP", "SPRINT", "CROUCH", "ZOOM", "INTERACT", "PAUSE"]


def at(col, row):
    return (-440 + 440 * col, 215 - 112 * row)


def key_row(page, i, caption, targets):
    path = page + "/Key_%d" % i
    targets["keyLabels"].append(path + "/Key/Label:Text")
    return node("Key_%d" % i, at(i // 5, i % 5), (ROW_W, ROW_H), children=[
        label("Caption", caption, 32, (-95, 0), (200, 100), INK, "MiddleLeft"),
        node("Key", (100, 0), (190, 88),
             comps=[image(BLUE, pic.button(190, 88)), {"type": "Button", "onClick": [
                 {"target": CONTROLS, "call": "Rebind_Function", "arg": i}]}],
             children=[node("Label", (0, 4), (180, 88), comps=[text("-", 30, "#FFFFFF", wrap=False)])]),
    ])


def switch(page, row, name, caption, op, field, targets):
    path = page + "/" + name
    targets[field] = path + "/Toggle:Toggle"
    return node(name, at(2, row), (ROW_W, ROW_H), children=[
        label("Caption", caption, 32, (-50, 0), (290, 100), INK, "MiddleLeft"),
        node("Toggle", (145, 0), (96, 96),
             comps=[image("#FFFFFF", pic.panel(96, 96, 24, 8)),
                    {"type": "Toggle", "isOn": False, "graphic": path + "/Toggle/Tick:Text",
                     "onValueChanged": [{"target": CONTROLS, "call": op, "arg": path + "/Toggle:Toggle"}]}],
             children=[node("Tick", (0, 6), (96, 96), comps=[text("\u2714", 60, GREEN)])]),
    ])


def sensitivity(page, targets):
    path = page + "/Sensitivity"
    targets["sensitivitySlider"] = path + "/Slider:Slider"
    targets["sensitivityLabel"] = path + "/Value:Text"
    return node("Sensitivity", at(2, 0), (ROW_W, ROW_H), children=[
        label("Caption", "MOUSE", 32, (-140, 0), (120, 100), INK, "MiddleLeft"),
        node("Slider", (40, 0), (190, 40),
             comps=[image([0.29, 0.16, 0.1, 0.25], pic.flat(190, 40)),
                    {"type": "Slider", "minValue": 0.25, "maxValue": 3, "value": 1,
                     "fillRect": path + "/Slider/Fill:RectTransform", "handleRect": path + "/Slider/Handle:RectTransform",
                     "onValueChanged": [{"target": CONTROLS, "call": "Sensitivity_Function", "dynamic": True}]}],
             children=[
                 {"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5], "sizeDelta": [0, 0]},
                  "components": [image(ORANGE, pic.flat(190, 40), raycast=False)]},
                 node("Handle", (0, 0), (60, 60), anchor=(1, 0.5), comps=[image("#FFFFFF", pic.circle(60), raycast=False)]),
             ]),
        label("Value", "1\u00d7", 32, (170, 0), (80, 100), INK),
    ])


def controls_page(page, active=False):
    """The page's object (a child of the settings card at `page`) and the ControlsSettings record."""
    targets = {"keyLabels": []}
    rows = [key_row(page, i, c, targets) for i, c in enumerate(ACTIONS)]
    rows += [sensitivity(page, targets),
             switch(page, 1, "Invert", "INVERT LOOK", "Invert_Function", "invertToggle", targets),
             switch(page, 2, "Guidance", "SHOW THE WAY", "Guidance_Function", "guidanceToggle", targets),
             node("Reset", at(2, 4), (300, 90),
                  comps=[image(ORANGE, pic.button(300, 90)), {"type": "Button", "onClick": [
                      {"target": CONTROLS, "call": "Reset_Function"}]}],
                  children=[node("Label", (0, 4), (290, 90), comps=[text("DEFAULT KEYS", 32, "#FFFFFF", wrap=False)])])]
    o = node(page.rsplit("/", 1)[1], (0, -40), (1300, 620), active=active, children=rows)
    return o, dict({"type": "ControlsSettings"}, **targets)
