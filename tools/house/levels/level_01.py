"""Level 1: Good morning."""
from family import HOLD, LIE, WAVE, lie_lift
from scene import call, obj, part
from clips import flight
import items as it
from levels.common import GM, Level, ending_calls, ending_flight, figure, marked, objective, off, on
from ui_paths import DOOR_HINT, PICK_HINT


def make():
    lv = Level(1, "Good morning",
               "Good morning! The baby is awake and hungry. Open the bedroom door, take her milk bottle "
               "from the kitchen and bring it to her crib.",
               95, [0, 7, 4], (3.9, 11.3), 180)
    milk_at = (15.55, 0.9, 7.12)
    crib_at = (18.8, 0, 13.575)
    # On the duvet of the double bed, under a blanket of his own.
    father_in_bed = dict(rot=(-90, 180, 0), sets=LIE)
    father_at = (1.6, 0.575 + lie_lift(1.8), 11.93)
    lv.content = [
        lv.start_zone(size=1.4, calls=[objective("Walk to the bedroom door and open it")]),
        # Out in the corridor: the look lesson, then the errand.
        it.zone("Corridor_Zone", (3.0, 0, 8.2), (1.6, 2.0, 0.9),
                [call(GM, "Tutorial2"), off(DOOR_HINT), objective("Take the milk bottle from the kitchen"),
                 on(lv.path("Content/Milk_Bottle"))]),
        it.pick("Milk_Bottle", milk_at, marked(it.milk_bottle(), 0.3), (0.24, 0.34, 0.24),
                [off(PICK_HINT), objective("Bring the milk bottle to the baby's crib"), on(lv.path("Content/Crib_Spot"))]),
        it.pick("Crib_Spot", (crib_at[0], 0.5, crib_at[2] - 0.1), [it.highlight("Mark", (0.15, 0.05, 0), 0.5)],
                (1.1, 0.75, 0.75), [on(lv.path("Content/Bottle_In_Crib")), objective("The baby has her milk!")]
                + ending_calls(lv, "Ending_Spot")),
        obj("Bottle_In_Crib", pos=(crib_at[0] + 0.35, 0.56, crib_at[2] - 0.05), rot=(0, 0, 80), active=False,
            children=it.milk_bottle()),
        figure("baby", "Baby", (crib_at[0] - 0.2, 0.53, crib_at[2]), 180),
        figure("father", "Father_Asleep", father_at, **father_in_bed),
        part("Blanket", (1.6, 0.765, 12.55), (0.76, 0.13, 1.3), "fabric_duvet"),
        it.marker("Ending_Spot", (17.75, 0.92, 9.55), 15),
    ]
    lv.cutscene("Intro", [
        obj("Milk", pos=milk_at, children=marked(it.milk_bottle(), 0.35)),
        figure("baby", "Baby", (crib_at[0] - 0.2, 0.53, crib_at[2]), 180),
        figure("father", "Father_Asleep", father_at, **father_in_bed),
        part("Blanket", (1.6, 0.765, 12.55), (0.76, 0.13, 1.3), "fabric_duvet"),
        it.highlight("Door_Mark", (3.0, 0.01, 9.6), 0.8),
    ], flight([
        (0.0, (3.2, 5.2, 7.6), (2.8, 0.5, 11.6)),
        (2.2, (3.6, 4.6, 8.6), (3.0, 0.6, 11.0)),
        (4.4, (13.6, 4.2, 4.6), (15.5, 0.9, 7.1)),
        (6.6, (18.0, 4.4, 9.6), (18.8, 0.6, 13.4)),
        (8.2, (5.2, 2.4, 9.6), (3.5, 1.0, 11.6)),
    ], [(0.0, "Fade_Screen"), (0.3, "Morning_Sound_Play"), (8.3, "hide_cutscene")], 8.4))
    lv.cutscene("Ending", [
        figure("mother", "Mother", (17.55, 0, 12.85), 65, sets=HOLD),
        figure("father", "Father", (19.55, 0, 12.35), 275, sets=WAVE),
    ], ending_flight([
        (0.0, (17.9, 1.55, 10.2), (18.8, 0.75, 13.4)),
        (3.0, (18.2, 1.35, 11.3), (18.75, 0.7, 13.5)),
        (5.0, (17.8, 1.5, 11.0), (18.5, 0.8, 13.3)),
    ], [(0.4, "BabyHappy_Sound_Play"), (2.6, "BabyHappy_Sound_Play")], 4.8))
    return lv
