"""The in-level tutorial's hints: walking with the stick (with the stick's demonstration, which
the tutorial switches on and off) and looking around; the pick and door hints ride on their
buttons (hud_controls). None of them takes a tap: the player's finger goes through to the control
beneath. Each speaks to the device in hand."""
import hud_pictures as pic
from hud_controls import KNOB_D, STICK_AT, STICK_D, objective_card
from hud_ui import GOLD, bubble, device_words, flipbook, image, node, picture, pulse

DEMO_PUSH = [0, 22, 44, 66, 88, 104]  # the demonstration knob's stops up the stick, reference pixels


def move_hint():
    """Over the joystick: a golden knob pushes the stick forward and back while an arrow grows."""
    stops = [picture("Knob_%d" % i, pic.knob(KNOB_D), (0, y), (KNOB_D, KNOB_D), GOLD, active=i == 0)
             for i, y in enumerate(DEMO_PUSH)]
    arrow = node("Trail", (0, 40), (70, 150), comps=[image([1, 1, 1, 0.85], pic.arrow(70, 150), raycast=False)
                                                        | {"fill": 0, "fillMethod": "Vertical"}])
    n = len(DEMO_PUSH)
    step = 0.08
    frames = [(i * step, "Knob_%d" % i) for i in range(n)]                 # push up
    back = 1.0
    frames += [(back + i * step, "Knob_%d" % (n - 1 - i)) for i in range(1, n)]  # and let go
    trail = {"path": "Trail", "property": "Image.fill",
             "keys": [[0, 0], [step * (n - 1), 1], [back, 1], [back + step * (n - 1), 0]]}
    demo = node("DemoStick", STICK_AT, (STICK_D, STICK_D), anchor=(0, 0), comps=[
        image([1, 1, 1, 0], raycast=False),
        flipbook("Stick_Demo", frames, 1.7, extra=[trail]) | {"enabled": False},
    ], children=[arrow] + stops)
    # The hint covers the screen: the demonstration lies over the stick, the bubble above it, and
    # while the objective is hidden for this step a stand-in card says what to do first.
    o = node("Move", active=False, children=[
        objective_card("ObjectiveCard", note="First, learn to walk!"),
        demo,
        # Its pointer shows the stick, which only a finger sees (TouchControlsView); the look
        # hint's shows the finger's swipe.
        bubble("Bubble", "Drag the stick to walk!", (STICK_AT[0] + 70, STICK_AT[1] + STICK_D / 2 + 40), (540, 130),
               "down", font=40, anchor=(0, 0), active=True, comps=[pulse()], tip_apart=True,
               words=device_words("Press {Forward} {Left} {Backward} {Right} to walk!", "Push the left stick to walk!",
                                  ["/Canvas/Hints/Move/DemoStick", "/Canvas/Hints/Move/Bubble/Tip"])),
    ])
    o["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    return o


def look_hint():
    """On the right half: a finger swipes up and down."""
    stops = [-60, -30, 0, 30, 60]
    fingers = [node("Finger_%d" % i, (0, y), (120, 120), active=i == 2,
                    children=[picture("Tip", pic.disc(120), (0, 0), (120, 120), [1, 1, 1, 0.9]),
                              picture("Core", pic.disc(60), (0, 0), (60, 60), GOLD)])
               for i, y in enumerate(stops)]
    order = [2, 1, 0, 0, 1, 2, 3, 4, 4, 3]
    frames = [(i * 0.12, "Swipe/Finger_%d" % k) for i, k in enumerate(order)]
    swipe = node("Swipe", (0, -70), (160, 300), children=[
        picture("Arrows", pic.arrow(60, 280, both=True), (0, 0), (60, 280), [1, 1, 1, 0.6])] + fingers)
    return node("Look", (0, 0), (620, 520), anchor=(0.75, 0.5), active=False,
                comps=[flipbook("Swipe_Demo", frames, 1.2)],
                children=[bubble("Bubble", "Swipe up or down here to look around", (0, 130), (560, 150), "down",
                                 font=38, active=True, tip_apart=True,
                                 words=device_words("Move the mouse up or down to look around",
                                                    "Tilt the right stick up or down to look around",
                                                    ["/Canvas/Hints/Look/Swipe", "/Canvas/Hints/Look/Bubble/Tip"])), swipe])


def hints():
    o = node("Hints", children=[
        move_hint(),
        look_hint(),
    ])
    o["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    return o
