"""Level 11: Take out the trash."""
from family import WAVE
from scene import obj
import items as it
import props_errands as chore
from levels.common import Level, closing, door_ajar, ending_calls, figure, intro_tour, marked, objective, on, tour

BATH_BIN = (8.22, 0.36, 12.55)
KITCHEN_BIN = (19.55, 0.67, 1.05)
OUTDOOR_BIN = (21.0, 1.03, -1.2)


def make():
    lv = Level(11, "Take out the trash",
               "The bins are full. Take the bag out of the bathroom bin and the one out of the kitchen bin, and "
               "carry them out to the big bin in the garden.",
               75, [1, 7, 9], (7.0, 8.25), 0)
    c = lv.path("Content/")
    lv.content = [
        lv.start_zone(door_ajar("Door_Bathroom") + [objective("Take the bag out of the bathroom bin")]),
        it.pick("Bathroom_Bag", BATH_BIN, marked(chore.small_bin_bag(), 0.34),
                (0.3, 0.6, 0.3), [objective("Now the bag in the kitchen bin"), on(c + "Kitchen_Bag")], active=True),
        it.pick("Kitchen_Bag", KITCHEN_BIN, marked(chore.bin_bag(), 0.42),
                (0.4, 0.6, 0.4), [objective("Carry the bags out to the big bin in the garden"),
                                  on(c + "Outdoor_Spot")]),
        it.pick("Outdoor_Spot", OUTDOOR_BIN, marked([], 0.6), (0.62, 0.3, 0.76),
                [objective("The bins are empty!")] + ending_calls(lv, "Ending_Spot"), heading=270),
        it.marker("Ending_Spot", (16.0, 0.92, -4.0), 0),
    ]
    lv.cutscene("Intro", [
        obj("Bath_Bag", pos=BATH_BIN, children=marked(chore.small_bin_bag(), 0.38)),
        obj("Kitchen_Bag", pos=KITCHEN_BIN, children=marked(chore.bin_bag(), 0.45)),
        it.highlight("Bin_Mark", (OUTDOOR_BIN[0] - 0.75, 0.01, OUTDOOR_BIN[2]), 0.8),
    ], intro_tour([
        (2.4, (6.6, 1.9, 10.6), (8.2, 0.4, 12.5), (6.8, 1.8, 10.9), (8.2, 0.4, 12.5)),
        (2.4, (17.0, 1.9, 3.0), (19.5, 0.7, 1.1), (17.3, 1.8, 2.7), (19.5, 0.7, 1.1)),
        (2.4, (18.0, 1.9, -3.8), (21.0, 0.8, -1.6), (18.4, 1.8, -3.9), (21.0, 0.8, -1.6)),
    ], [(0.3, "Morning_Sound_Play")]))
    lv.cutscene("Ending", [
        figure("father", "Father", (19.6, 0, -2.9), 235, sets=WAVE),
        figure("daughter", "Daughter", (18.7, 0, -2.3), 215),
    ], tour([
        (2.6, (17.2, 1.6, -4.8), (20.4, 0.9, -1.8), (17.6, 1.5, -4.5), (20.4, 0.9, -1.8)),
        (2.4, (18.6, 1.3, -5.0), (20.2, 0.9, -2.0), (18.8, 1.35, -4.6), (20.2, 0.9, -2.0)),
    ], [(0.3, "Morning_Sound_Play"), (2.8, "BabyHappy_Sound_Play")] + closing(4.9)))
    return lv
