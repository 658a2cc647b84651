"""What covers the play screen for a moment: the level's instructions, the praise after the
ending, the screen fade of the cutscenes and the loading screen."""
import hud_pictures as pic
from hud_ui import (CREAM, DIM, GOLD, GREEN, INK, ORANGE, SHADE, button, call, fill, image, label, node, picture, pop,
                    safe_area, shadowed, text, whole)


def ribbon(name, caption, y, w, color, font=60):
    h = 130
    return node(name, (0, y), (w, h), comps=[image(color, pic.ribbon(w, h), raycast=False)],
                children=[node("Title", (0, h * 0.1), (w - h * 2, h * 0.8), comps=[text(caption, font, "#FFFFFF")])])


def instructions():
    """The level's task before the intro. It closes by itself after 3 s (the bar runs down
    meanwhile) or on the button."""
    w, h = 1160, 660
    bar_w = 560
    return safe_area(fill("Instructions", active=False, comps=[
        image(DIM),
        {"type": "Animation", "clips": [{"name": "Countdown", "length": 3,
                                         "tracks": [{"path": "Bar/Fill", "property": "Image.fill", "keys": [[0, 1], [3, 0]]}]}]},
    ], children=[
        picture("Card", pic.card(w, h), (0, -20), (w, h), CREAM),
        ribbon("Header", "TODAY'S TASK", h / 2 - 30, 760, ORANGE, font=58),
        node("Info", (0, 50), (1000, 300), comps=[text("", 44, INK)]),
        button("Close", "LET'S GO!", (0, -175), (440, 124), GREEN, call("hide_instructions"), font=50, icon="▶"),
        node("Bar", (0, -285), (bar_w, 26), comps=[image([0.29, 0.16, 0.1, 0.2], pic.flat(bar_w, 26), raycast=False)],
             children=[fill("Fill", inset=4, comps=[image(GOLD, pic.flat(bar_w - 8, 18), raycast=False)
                                                    | {"fillMethod": "Horizontal"}])]),
    ]), (w + 80, h + 160))


def excellent():
    """The praise between the ending cutscene and the completion panels: it pops in."""
    return node("Excellent", (0, 60), (1000, 520), active=False, comps=[pop()], children=[
        picture("Burst", pic.burst(520), (0, 20), (520, 520), [1, 0.85, 0.3, 0.65]),
        picture("Star_L", pic.star(120), (-250, 110), (120, 120), GOLD),
        picture("Star_M", pic.star(170), (0, 150), (170, 170), GOLD),
        picture("Star_R", pic.star(120), (250, 110), (120, 120), GOLD),
        shadowed("Words", "EXCELLENT!", 140, (0, -30), (1000, 180), "#FFFFFF", "#C85A12", drop=8),
        shadowed("Note", "Job well done!", 50, (0, -140), (800, 70), "#FFFFFF", INK, drop=4),
    ])


def fade():
    """The cutscenes' fade from dark: switching it on plays the fade from its start."""
    return fill("Fade", comps=[
        image("#1E140C", raycast=False),
        {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False, "interactable": False},
        {"type": "Animation", "clips": [{"name": "Fade_In", "length": 0.8, "tracks": [
            {"path": "", "property": "CanvasGroup.alpha", "keys": [[0, 1], [0.15, 1], [0.8, 0]]}]}]},
    ])


def loading():
    """Shown while the next scene loads: the sky, a title and three hopping dots."""
    dots = [picture("Dot_%d" % i, pic.disc(44), (-80 + 80 * i, 0), (44, 44), "#FFFFFF") for i in range(3)]
    tracks = []
    for i in range(3):
        t0 = i * 0.15
        tracks.append({"path": "Dots/Dot_%d" % i, "property": "scale",
                       "keys": [[0, [1, 1, 1]], [t0, [1, 1, 1]], [t0 + 0.15, [1.45, 1.45, 1]], [t0 + 0.3, [1, 1, 1]],
                                [0.9, [1, 1, 1]]]})
    # The sky covers the screen in its own shape, so the sun stays round on any window.
    sky = fill("Sky", inset=-8, comps=[image("#FFFFFF", pic.backdrop(), raycast=False)])
    sky["rect"]["aspect"] = 16 / 9
    return safe_area(fill("Loading", active=False, comps=[
        image("#6EC6F5"),
        {"type": "Animation", "clips": [{"name": "Dots", "loop": True, "length": 0.9, "tracks": tracks}]},
    ], children=[
        whole(sky),
        shadowed("Title", "Homeday", 150, (0, 230), (1400, 190), "#FFFFFF", INK, drop=8),
        node("Label", (0, 70), (900, 100), comps=[text("Loading", 70, INK)]),
        node("Dots", (0, -30), (300, 80), children=dots),
        node("Tip", (0, -400), (1000, 84), comps=[image(SHADE, pic.flat(1000, 84), raycast=False)],
             children=[label("Text", "Tip: glowing marks show where to go next.", 40, (0, 0), (960, 84), "#FFFFFF")]),
    ]), (1400, 900))
