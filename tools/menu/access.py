"""The settings panel's Access page: captions, text size, field of view and camera motion, hold
or toggle for crouch and sprint, more time for every level, pausing when the window loses focus.
Its controls call the menu scene's AccessSettings, which saves each option at once."""
import pictures as pic
from ui import GREEN, INK, ORANGE, device_words, image, label, node, text, worded

ACCESS = "/Access:AccessSettings"
ROW_W, ROW_H = 620, 110
TEXT_SIZES = [("Normal", 40), ("Large", 50), ("Largest", 60)]

# Column, row, name, caption, the AccessSettings field of its toggle, the operation it calls.
SWITCHES = [
    (0, 0, "Captions", "CAPTIONS FOR SOUNDS", "captionsToggle", "Captions_Function"),
    (0, 3, "Sprint_View", "SPRINT WIDENS THE VIEW", "sprintFovToggle", "SprintFov_Function"),
    (0, 4, "Camera_Bob", "HEAD BOB WHILE WALKING", "cameraBobToggle", "CameraBob_Function"),
    (1, 0, "Hold_Crouch", "HOLD TO CROUCH", "holdCrouchToggle", "HoldCrouch_Function"),
    (1, 1, "Hold_Sprint", "HOLD TO SPRINT", "holdSprintToggle", "HoldSprint_Function"),
    (1, 3, "More_Time", "MORE TIME (\u00d71.5)", "moreTimeToggle", "MoreTime_Function"),
    (1, 4, "Focus_Pause", "PAUSE WHEN THE WINDOW IS LEFT", "focusPauseToggle", "FocusPause_Function"),
]


def at(col, row):
    return (-330 + 660 * col, 170 - 115 * row)


def switch_row(page, col, row, name, caption, op, targets, field):
    path = page + "/" + name
    targets[field] = path + "/Toggle:Toggle"
    return node(name, at(col, row), (ROW_W, ROW_H), children=[
        label("Caption", caption, 34, (-70, 0), (480, 100), INK, "MiddleLeft"),
        node("Toggle", (255, 0), (100, 100),
             comps=[image("#FFFFFF", pic.panel(100, 100, 24, 8)),
                    {"type": "Toggle", "isOn": True, "graphic": path + "/Toggle/Tick:Text",
                     "onValueChanged": [{"target": ACCESS, "call": op, "arg": path + "/Toggle:Toggle"}]}],
             children=[node("Tick", (0, 6), (100, 100), comps=[text("\u2714", 64, GREEN)])]),
    ])


def text_size_row(page, targets):
    path = page + "/Text_Size"
    targets["textSizeMarks"] = []
    buttons = []
    for i, (name, px) in enumerate(TEXT_SIZES):
        targets["textSizeMarks"].append(path + "/" + name + "/Mark")
        buttons.append(node(name, (40 + 115 * i, 0), (100, 100),
                            comps=[image("#FFFFFF", pic.panel(100, 100, 24, 8)),
                                   {"type": "Button", "onClick": [{"target": ACCESS, "call": "TextSize_Function", "arg": i}]}],
                            children=[node("Mark", (0, 0), (100, 100), active=(i == 0),
                                           comps=[image(ORANGE, pic.panel(100, 100, 24, 8), raycast=False)]),
                                      node("Letter", (0, 4), (100, 100), comps=[text("A", px, INK)])]))
    return node("Text_Size", at(0, 1), (ROW_W, ROW_H), children=[
        label("Caption", "TEXT SIZE", 34, (-170, 0), (280, 100), INK, "MiddleLeft")] + buttons)


def fov_row(page, targets):
    path = page + "/Field_Of_View"
    targets["fovSlider"] = path + "/Slider:Slider"
    targets["fovLabel"] = path + "/Degrees:Text"
    return node("Field_Of_View", at(0, 2), (ROW_W, ROW_H), children=[
        label("Caption", "FIELD OF VIEW", 34, (-170, 0), (280, 100), INK, "MiddleLeft"),
        node("Slider", (130, 0), (200, 40),
             comps=[image([0.29, 0.16, 0.1, 0.25], pic.flat(200, 40)),
                    {"type": "Slider", "minValue": 60, "maxValue": 100, "wholeNumbers": True, "value": 60,
                     "fillRect": path + "/Slider/Fill:RectTransform", "handleRect": path + "/Slider/Handle:RectTransform",
                     "onValueChanged": [{"target": ACCESS, "call": "Fov_Function", "dynamic": True}]}],
             children=[
                 {"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5], "sizeDelta": [0, 0]},
                  "components": [image(ORANGE, pic.flat(200, 40), raycast=False)]},
                 node("Handle", (0, 0), (64, 64), anchor=(1, 0.5), comps=[image("#FFFFFF", pic.circle(64), raycast=False)]),
             ]),
        label("Degrees", "60\u00b0", 38, (272, 0), (90, 100), INK),
    ])


def access_page(page, active=False):
    """The page's object (a child of the settings card at `page`) and the AccessSettings record."""
    targets = {}
    rows = [switch_row(page, c, r, n, cap, op, targets, f) for c, r, n, cap, f, op in SWITCHES]
    rows += [text_size_row(page, targets), fov_row(page, targets),
             node("Hold_Note", at(1, 2), (ROW_W, ROW_H), children=[
                 worded(label("Text", "Off: one tap crouches or sprints, the next one stops", 30, (0, 0), (600, 100), INK),
                        device_words("Off: one press crouches or sprints, the next one stops",
                                     "Off: one press crouches or sprints, the next one stops"))])]
    o = node(page.rsplit("/", 1)[1], (0, -40), (1300, 620), active=active, children=rows)
    return o, dict({"type": "AccessSettings"}, **targets)
