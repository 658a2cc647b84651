"""The play screen: the look area, the joystick and the thumb buttons, the pick and door buttons,
the pause and skip buttons, the countdown with the level number, and the objective card.
Laid out for a phone held sideways: the left thumb walks, the right thumb looks and acts."""
import hud_pictures as pic
from hud_ui import (BLUE, CREAM, GOLD, GREEN, INK, ORANGE, PURPLE, SHADE, TEAL, TRIGGER, bubble, call, device_words, image,
                    label, node, pulse, text)

STICK_AT = (250, 250)  # the joystick's centre from the bottom-left corner
STICK_D = 320
KNOB_D = 140
PICK_AT = (250, -80)   # the pick and door buttons, from the screen's centre
DOOR_AT = (250, 80)
ACTION_SIZE = (310, 124)
# The stick, the thumb keys and the look area are drawn for a finger only; with keys, a mouse or
# a pad they go on working unseen (TouchControlsView).
TOUCH_ONLY = {"type": "TouchControlsView"}


def look_area():
    """The right half of the screen turns the view; the buttons drawn after it sit on top."""
    o = node("Look", comps=[image([1, 1, 1, 0]), {"type": "LookArea"}, TOUCH_ONLY])
    o["rect"] = {"anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    return o


def guide():
    """The way to the task at hand (Guidance): a soft ring over its target, or a small arrow at
    the edge of the screen toward it. Neither takes a tap."""
    o = node("Guide", comps=[{"type": "Guidance", "marker": "/Canvas/Guide/Marker:RectTransform",
                              "arrow": "/Canvas/Guide/Arrow:RectTransform",
                              "arrowGlyph": "/Canvas/Guide/Arrow/Glyph:Text"}], children=[
        node("Marker", (0, 0), (84, 84), active=False,
             comps=[image([1, 0.83, 0.25, 0.7], pic.ring(84, 7), raycast=False), pulse(grow=1.12)]),
        node("Arrow", (0, 0), (76, 76), active=False,
             comps=[image([0.16, 0.09, 0.05, 0.45], pic.disc(76), raycast=False)],
             children=[node("Glyph", (0, 3), (76, 76), comps=[text("→", 46, GOLD)])]),
    ])
    o["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    return o


def crosshair():
    """The aiming dot in a ring, so the dot reads on any wall. One of the controls, it goes with
    them whenever a cutscene or a panel takes the screen."""
    return node("Crosshair", (0, 0), (46, 46), anchor=(0.5, 0.5),
                comps=[image([1, 1, 1, 0.8], pic.ring(46, 5), raycast=False)],
                children=[node("Dot", (0, 0), (10, 10), comps=[image([1, 1, 1, 1], pic.disc(10), raycast=False)])])


def stick():
    return node("Stick", STICK_AT, (STICK_D, STICK_D), anchor=(0, 0),
                comps=[image([1, 1, 1, 0.9], pic.stick_base(STICK_D)), {"type": "Joystick", "handle": "./Stick/Knob"},
                       TOUCH_ONLY],
                children=[node("Knob", (0, 0), (KNOB_D, KNOB_D),
                               comps=[image(CREAM, pic.knob(KNOB_D), raycast=False)])])


def thumb_button(name, key, glyph, caption, pos, d, color):
    """A round on-screen key: held while a finger is on it."""
    return node(name, pos, (d, d), anchor=(1, 0),
                comps=[image(color, pic.round_button(d)), {"type": "ControlButton", "key": key}, TOUCH_ONLY],
                children=[node("Icon", (0, d * 0.1), (d, d * 0.5), comps=[text(glyph, int(d * 0.34), "#FFFFFF")]),
                          node("Caption", (0, -d * 0.2), (d, d * 0.24), comps=[text(caption, max(22, int(d * 0.15)), "#FFFFFF")])])


def thumb_buttons():
    return [
        # An arc of small keys around the big jump key, each within the thumb's reach.
        thumb_button("Crouch", "LeftControl", "▼", "CROUCH", (-460, 150), 140, BLUE),
        thumb_button("Zoom", "Mouse1", "⊕", "ZOOM", (-384, 379), 120, PURPLE),
        thumb_button("Sprint", "LeftShift", "»", "RUN", (-200, 455), 140, ORANGE),
        thumb_button("Jump", "Space", "▲", "JUMP", (-200, 195), 190, GREEN),
    ]


def action_hint(s, words, above):
    """The tutorial's bubble on a pick or door button, pointing at it: it shows only with its
    button, and a press of the button (or the interact key) is the end of it."""
    h = ACTION_SIZE[1]
    return bubble("Hint", s, (0, h / 2 + 12 if above else -h / 2 - 12), (500, 130), "down" if above else "up", font=36,
                  comps=[pulse()], words=words)


def action_button(name, caption, icon, pos, color, op, hint):
    """The pick or door button: a white badge with the action's picture, and its word. The pick
    button's word follows what the ray rests on (PICK UP, or PUT for a place to put it)."""
    w, h = ACTION_SIZE
    d = int(h * 0.66)
    lift = h * 0.045
    here = "/Canvas/" + name
    caption_comps = [text(caption, 44, "#FFFFFF", wrap=False)]
    if op == "Pick_Button":
        caption_comps.append({"type": "ActionCaption"})
    return node(name, pos, ACTION_SIZE, anchor=(0.5, 0.5), active=False,
                comps=[image(color, pic.button(w, h)),
                       {"type": "Button", "shortcut": "Interact",
                        "onClick": [call(op, target=TRIGGER), call("SetActive", False, target=here + "/Hint")]}],
                children=[
                    node("Badge", (-w / 2 + d / 2 + 16, lift), (d, d), comps=[image("#FFFFFF", pic.disc(d), raycast=False)],
                         children=[node("Icon", (0, 0), (d * 0.72, d * 0.72), comps=[image(color, icon, raycast=False)])]),
                    node("Label", (d / 2 + 8, lift), (w - d - 40, h), comps=caption_comps),
                    hint])


def action_buttons():
    d = int(ACTION_SIZE[1] * 0.66 * 0.72)
    pick_hint = action_hint("Tap PICK UP to take it!", device_words("Press {Interact} or click to take it!",
                                                                     "Press {Interact} to take it!"), above=False)
    door_hint = action_hint("Tap OPEN to go through!", device_words("Press {Interact} or click to open the door!",
                                                                     "Press {Interact} to open the door!"), above=True)
    return [action_button("PickBtn", "PICK UP", pic.hand_icon(d), PICK_AT, GREEN, "Pick_Button", pick_hint),
            action_button("DoorBtn", "OPEN", pic.door_icon(d), DOOR_AT, TEAL, "Door_Button", door_hint)]


def pause_button():
    return node("PauseBtn", (-36, -30), (120, 120), anchor=(1, 1), pivot=(1, 1),
                comps=[image(BLUE, pic.round_button(120)),
                       {"type": "Button", "onClick": [call("Pause_Function")], "shortcut": "Pause"}],
                children=[node("Icon", (0, 6), (120, 120), comps=[text("❚❚", 44, "#FFFFFF")])])


def skip_button():
    w, h = 260, 104
    return node("SkipBtn", (-36, -30), (w, h), anchor=(1, 1), pivot=(1, 1), active=False,
                comps=[image([1, 1, 1, 0.92], pic.button(w, h)), {"type": "Button", "onClick": [call("hide_CutSCene")]}],
                children=[node("Label", (0, 5), (w, h), comps=[text("SKIP  ▶▶", 40, INK)])])


def top_bar():
    """The level number and the countdown, on one dark plate at the top centre."""
    w, h = 500, 112
    return node("TopBar", (0, -26), (w, h), anchor=(0.5, 1), pivot=(0.5, 1),
                comps=[image(SHADE, pic.flat(w, h), raycast=False)],
                children=[
                    node("Badge", (-w / 2 + 110, 0), (188, 90), comps=[image(GREEN, pic.flat(188, 90), raycast=False)],
                         children=[label("Caption", "LEVEL", 22, (0, 24), (180, 30), "#FFFFFF")]),
                    node("Level", (-w / 2 + 110, -10), (180, 64), comps=[text("-", 50, "#FFFFFF")]),
                    node("Clock", (-10, 0), (72, 72), comps=[image("#FFFFFF", pic.clock(72), raycast=False)]),
                    node("Time", (130, 2), (220, 96), comps=[text("--:--", 62, GOLD)]),
                ])


OBJECTIVE_CARD = (660, 132)


def objective_card(name, caption="OBJECTIVE", note=None):
    """The objective's card; with a note it is a stand-in that carries its own text."""
    w, h = OBJECTIVE_CARD
    # The real card's mark follows the tasks (done only when one is); a stand-in's says what to do.
    mark = [text("!", 48, "#FFFFFF")] + ([] if note else [{"type": "ObjectiveMark", "objective": "/Canvas/Objective:Text"}])
    kids = [node("Icon", (-w / 2 + 62, 0), (88, 88), comps=[image(ORANGE, pic.disc(88), raycast=False)],
                 children=[node("Mark", (0, 2), (88, 88), comps=mark)]),
            label("Caption", caption, 22, (52, 44), (w - 150, 30), ORANGE, "MiddleLeft")]
    if note:
        kids.append(label("Note", note, 30, (52, -6), (w - 150, 86), INK, "MiddleLeft"))
    return node(name, (30, -26), (w, h), anchor=(0, 1), pivot=(0, 1),
                comps=[image([1, 0.973, 0.925, 0.94], pic.flat(w, h, 36), raycast=False)], children=kids)


def objective():
    """The task at hand, top left. The card is its own object drawn first: the label is the
    objective object itself, which the tutorial hides and the levels write to."""
    w, h = OBJECTIVE_CARD
    body = node("Objective", (30 + 126, -26 - 40), (w - 150, 86), anchor=(0, 1), pivot=(0, 1),
                comps=[text("Get ready for the day!", 30, INK, "MiddleLeft")])
    return [objective_card("ObjectiveCard"), body]
