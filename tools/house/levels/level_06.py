"""Level 6: Green thumb."""
from family import WAVE
from scene import obj
import items as it
import props_errands as chore
from levels.common import Level, closing, door_ajar, ending_calls, figure, intro_tour, marked, objective, off, on, tour

PLANTERS = [2.5, 4.5, 6.5]  # the garden's flower boxes, along z -4
PLANTER_Z = -4.0
SOIL_Y = 0.405


def pour(name, x):
    """The watering can tipping over a flower box's front edge, water running onto the soil."""
    can = obj("Can", children=[obj("Held", pos=(-0.35, -0.1, 0), children=chore.watering_can())])
    stream = obj("Stream", pos=(0, 0.16, 0), scale=(1, 0.01, 1), children=chore.pour_stream(0.95 + 0.16 - SOIL_Y))
    tracks = [
        {"path": "Can", "property": "rotation",
         "keys": [[0, [0, 0, 0]], [0.4, [0, 0, -40]], [1.5, [0, 0, -40]], [1.8, [0, 0, 0]]]},
        {"path": "Stream", "property": "scale",
         "keys": [[0, [1, 0.01, 1]], [0.4, [1, 0.01, 1]], [0.55, [1, 1, 1]], [1.45, [1, 1, 1]], [1.55, [1, 0.01, 1]]]},
    ]
    return it.effect(name, (x, 0.95, PLANTER_Z + 0.15), [can, stream], tracks, 1.9)


def make():
    lv = Level(6, "Green thumb",
               "The garden is thirsty. Take the watering can from the laundry and water the three flower "
               "boxes in the front garden.",
               65, [2, 8], (9.75, 8.25), 0)
    can_at = (9.2, 0.86, 13.55)
    garden = lv.path("Content/Garden")
    boxes = []
    for i, x in enumerate(PLANTERS):
        n = i + 1
        boxes += [
            it.use_spot("Plant_%d" % n, (x, SOIL_Y, PLANTER_Z), (1.2, 0.5, 0.5), garden + "/Pour_%d" % n,
                        [on(garden + "/Wet_%d" % n), off(garden + "/Mark_%d" % n), it.count(garden + "/Plants")],
                        active=True),
            pour("Pour_%d" % n, x),
            obj("Wet_%d" % n, pos=(x, SOIL_Y, PLANTER_Z), active=False, children=chore.wet_soil(1.08, 0.38)),
            it.highlight("Mark_%d" % n, (x, 0.01, PLANTER_Z + 0.55), 0.6),
        ]
    lv.content = [
        lv.start_zone(door_ajar("Door_Laundry") + [objective("Take the watering can from the laundry")]),
        it.pick("Watering_Can", can_at, marked(chore.watering_can(), 0.4), (0.34, 0.3, 0.2),
                [objective("Water the flower boxes in the front garden: 0 of 3"), on(garden)], active=True,
                heading=180),
        # The flower boxes wait for the can.
        obj("Garden", active=False, children=[
            it.counter("Plants", 3, "Water the flower boxes in the front garden: {0} of {1}",
                       [objective("The flowers are happy!")] + ending_calls(lv, "Ending_Spot")),
        ] + boxes),
        it.marker("Ending_Spot", (9.5, 0.92, -2.0), 270),
    ]
    lv.cutscene("Intro", [
        obj("Can", pos=can_at, rot=(0, 180, 0), children=marked(chore.watering_can(), 0.45)),
        obj("Marks", children=[it.highlight("Mark_%d" % i, (x, 0.01, PLANTER_Z + 0.55), 0.7)
                               for i, x in enumerate(PLANTERS)]),
    ], intro_tour([
        (2.6, (10.4, 2.0, 10.6), (9.2, 0.9, 13.5), (10.1, 1.8, 11.0), (9.2, 0.9, 13.5)),
        (2.6, (9.5, 2.2, -1.2), (4.5, 0.4, -4.0), (8.5, 2.0, -1.6), (4.5, 0.4, -4.0)),
        (2.4, (5.2, 1.9, -1.7), (4.5, 0.4, -4.0), (4.0, 1.7, -1.9), (3.5, 0.4, -4.0)),
    ], [(0.3, "Morning_Sound_Play")]))
    lv.cutscene("Ending", [
        figure("mother", "Mother", (5.5, 0, -3.05), 190),
        figure("daughter", "Daughter", (3.5, 0, -3.15), 165, sets=WAVE),
        figure("father", "Father", (7.5, 0, -3.2), 205),
    ], tour([
        (2.6, (4.5, 1.5, -7.2), (4.6, 0.8, -3.5), (4.8, 1.4, -6.6), (4.7, 0.8, -3.5)),
        (2.4, (7.0, 1.1, -5.6), (4.0, 0.6, -3.7), (6.6, 1.2, -5.8), (4.0, 0.7, -3.7)),
    ], [(0.4, "Morning_Sound_Play"), (3.0, "BabyHappy_Sound_Play")] + closing(4.9)))
    return lv
