"""Level 8: Bath time."""
from family import WAVE
from scene import obj
import items as it
import props_errands as chore
import props_kids as kid
from levels.common import Level, closing, door_ajar, ending_calls, figure, intro_tour, marked, objective, off, on, tour

TUB = (7.0, 13.55)   # the bathtub's middle; its inner floor is at 0.5, its rim at 0.58
TAP = (7.72, 0.8)    # x and height of the spout's end


def make():
    lv = Level(8, "Bath time",
               "Bath time for the baby! Run the bath, fetch a fresh towel from the laundry and the rubber duck "
               "from the baby's room, then put the baby in the bath.",
               100, [1, 2, 4], (7.0, 8.25), 0)
    towel_at = (10.15, 0.42, 13.55)
    duck_at = (15.72, 1.2, 10.6)
    baby_at = (18.6, 0.53, 13.575)
    c = lv.path("Content/")
    fill = {"name": "Fill", "length": 2.5, "tracks": [
        {"path": "Level", "property": "scale", "keys": [[0, [1, 0.05, 1]], [2.5, [1, 1, 1]]]}]}
    running = it.effect("Running", (TAP[0], TAP[1], TUB[1]), chore.tap_stream(0.28), [
        {"path": "", "property": "scale", "keys": [[0, [1, 0.05, 1]], [0.2, [1, 1, 1]], [2.4, [1, 1, 1]],
                                                   [2.6, [1, 0.05, 1]]]}], 2.6)
    lv.content = [
        lv.start_zone(door_ajar("Door_Bathroom") + [objective("Run the bath: turn on the tap")]),
        it.use_spot("Tap", (TAP[0], 0.56, TUB[1]), (0.26, 0.4, 0.3), c + "Running",
                    [on(c + "Bath_Water"), off(c + "Tap_Mark"), objective("Take a fresh towel from the laundry"),
                     on(c + "Towel")], active=True),
        it.highlight("Tap_Mark", (TAP[0] - 0.1, 0.585, TUB[1]), 0.3),
        running,
        obj("Bath_Water", pos=(TUB[0], 0.5, TUB[1]), active=False, comps=[{"type": "Animation", "clips": [fill]}],
            children=[obj("Level", children=chore.bath_water())]),
        it.pick("Towel", towel_at, marked(kid.folded_towel(), 0.4), (0.34, 0.5, 0.26),
                [objective("Find the rubber duck in the baby's room"), on(c + "Duck")], heading=180),
        it.pick("Duck", duck_at, marked(kid.rubber_duck(), 0.3), (0.16, 0.2, 0.18),
                [objective("Pick up the baby from her crib"), on(c + "Baby_Spot")], heading=90),
        figure("baby", "Baby", baby_at, 180),
        it.pick("Baby_Spot", (baby_at[0], 0.53, baby_at[2]), [], (0.45, 0.9, 0.45),
                [off(c + "Baby"), objective("Put the baby in the bath"), on(c + "Bath_Spot")],
                put=False, looks=c + "Baby", in_arms=True),
        it.pick("Bath_Spot", (TUB[0] - 0.1, 0.58, TUB[1]), [it.highlight("Mark", (0, 0.03, 0), 0.6)], (1.2, 0.3, 0.55),
                [objective("Splish splash!")] + ending_calls(lv, "Ending_Spot")),
        it.marker("Ending_Spot", (7.0, 0.92, 8.25), 90),
    ]
    lv.cutscene("Intro", [
        it.highlight("Tap_Mark", (TAP[0] - 0.1, 0.585, TUB[1]), 0.35),
        obj("Towel", pos=towel_at, rot=(0, 180, 0), children=marked(kid.folded_towel(), 0.45)),
        obj("Duck", pos=duck_at, rot=(0, 90, 0), children=marked(kid.rubber_duck(), 0.35)),
        figure("baby", "Baby", baby_at, 180),
    ], intro_tour([
        (2.4, (6.2, 1.9, 11.0), (7.4, 0.6, 13.5), (6.4, 1.8, 11.4), (7.4, 0.6, 13.5)),
        (2.2, (10.6, 1.9, 11.2), (10.15, 0.45, 13.5), (10.4, 1.8, 11.6), (10.15, 0.45, 13.5)),
        (2.2, (17.0, 1.75, 10.0), (15.72, 1.2, 10.6), (16.8, 1.7, 10.15), (15.72, 1.2, 10.6)),
        (2.2, (18.0, 1.9, 11.4), (18.6, 0.7, 13.55), (18.3, 1.8, 11.7), (18.6, 0.7, 13.55)),
    ], [(0.3, "BabyHappy_Sound_Play")]))
    lv.cutscene("Ending", [
        obj("Bath_Water", pos=(TUB[0], 0.5, TUB[1]), children=chore.bath_water()),
        figure("baby", "Baby", (TUB[0] - 0.15, 0.56, TUB[1]), 180),
        obj("Duck", pos=(TUB[0] + 0.35, 0.61, TUB[1] - 0.12), rot=(0, 200, 0), children=kid.rubber_duck()),
        figure("daughter", "Daughter", (6.1, 0, 12.35), 150, sets=WAVE),
        obj("Towel", pos=(5.85, 0.585, 10.6), children=kid.folded_towel()),
    ], tour([
        (2.6, (7.0, 1.6, 11.2), (7.0, 0.6, 13.5), (6.8, 1.5, 11.6), (6.9, 0.6, 13.5)),
        (2.4, (7.9, 1.25, 12.3), (6.8, 0.7, 13.4), (7.8, 1.3, 12.5), (6.8, 0.7, 13.4)),
    ], [(0.4, "BabyHappy_Sound_Play"), (2.8, "BabyHappy_Sound_Play")] + closing(4.9)))
    return lv
