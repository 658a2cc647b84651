"""Level 2: Breakfast."""
from family import SIT, sit_drop
from scene import call, obj
from clips import flight
import items as it
from levels.common import GM, Level, ending_calls, ending_flight, figure, marked, objective, on


def make():
    lv = Level(2, "Breakfast",
               "Breakfast time. Toast the bread, take a plate and the juice from the fridge, and serve it "
               "at the dining table where your husband is waiting.",
               70, [6], (8.55, 3.75), 90)
    bread_at = (15.3, 0.9, 7.1)
    toaster_at = (14.75, 0.9, 7.075)
    plate_at = (19.5, 0.9, 5.75)
    juice_at = (13.975, 0.86, 7.02)
    table_at = (14.0, 0, 3.2)
    father_sit = dict(sets=SIT)
    father_at = (13.6, sit_drop(1.8), 2.3)
    lv.content = [
        lv.start_zone([objective("Open the kitchen door")]),
        it.zone("Kitchen_Zone", (11.9, 0, 3.5), (1.2, 2.0, 1.4),
                [objective("Take the bread from the counter"), on(lv.path("Content/Bread"))]),
        it.pick("Bread", bread_at, marked(it.bread_loaf(), 0.42), (0.4, 0.3, 0.3),
                [objective("Put the bread into the toaster"), on(lv.path("Content/Toaster_Spot"))]),
        it.pick("Toaster_Spot", toaster_at, marked([], 0.4), (0.36, 0.34, 0.3),
                [on(lv.path("Content/Toast_In_Toaster")), objective("Take a plate from the counter by the sink"),
                 on(lv.path("Content/Plate")), call(GM, "CutScene_Show")]),
        obj("Toast_In_Toaster", pos=toaster_at, active=False, children=[
            obj("Toast", pos=(0, 0.03, 0), comps=[{"type": "Animation", "clips": ["Toast_Pop"]}],
                children=it.toast_slices())]),
        it.pick("Plate", plate_at, marked(it.plate(), 0.36), (0.32, 0.16, 0.32),
                [objective("Get the juice from the fridge"), on(lv.path("Content/Juice"))], heading=270),
        it.pick("Juice", juice_at, it.juice_carton(), (0.16, 0.3, 0.16),
                [objective("Serve breakfast at the dining table"), on(lv.path("Content/Table_Spot"))], heading=180),
        it.pick("Table_Spot", (table_at[0], 0.77, table_at[2]), [it.highlight("Mark", (-0.4, 0, -0.2), 0.5)],
                (1.5, 0.3, 0.85), [on(lv.path("Content/Breakfast")), objective("Enjoy your breakfast!")]
                + ending_calls(lv, "Ending_Spot")),
        obj("Breakfast", pos=(13.6, 0.77, 2.95), active=False, children=it.breakfast()),
        figure("father_business", "Father", father_at, **father_sit),
        it.marker("Ending_Spot", (16.6, 0.92, 5.6), 235),
    ]
    lv.cutscene("Intro", [
        figure("father_business", "Father", father_at, **father_sit),
        obj("Bread", pos=bread_at, children=marked(it.bread_loaf(), 0.45)),
        it.highlight("Fridge_Mark", (13.975, 0.01, 6.4), 0.8),
        it.highlight("Plate_Mark", (19.5, 0.91, 5.75), 0.4),
    ], flight([
        (0.0, (9.5, 4.5, 1.0), (10.8, 0.8, 3.8)),
        (2.4, (13.2, 4.0, 3.5), (15.0, 0.9, 7.1)),
        (4.6, (17.5, 3.8, 3.0), (19.5, 0.9, 5.6)),
        (6.8, (16.4, 2.6, 5.0), (13.8, 0.9, 2.6)),
        (8.4, (9.0, 4.4, 1.2), (9.6, 0.9, 3.8)),
    ], [(0.0, "Fade_Screen"), (0.3, "Morning_Sound_Play"), (8.5, "hide_cutscene")], 8.6))
    lv.cutscene("Toast", [], flight([
        (0.0, (14.4, 1.35, 6.3), (14.75, 1.0, 7.1)),
        (2.2, (14.6, 1.25, 6.45), (14.75, 1.0, 7.1)),
    ], [(2.2, "hide_cutscene")], 2.3))
    lv.cutscene("Ending", [
        figure("daughter_school", "Daughter", (14.4, sit_drop(1.3) + 0.02, 4.05), 180, sets=SIT),
        figure("baby", "Baby", (15.05, 0, 3.3), 270),
    ], ending_flight([
        (0.0, (15.9, 1.6, 4.9), (13.8, 0.8, 2.7)),
        (3.0, (15.2, 1.4, 4.3), (13.7, 0.9, 2.6)),
        (5.0, (15.5, 1.5, 4.6), (13.9, 0.8, 2.8)),
    ], [(0.5, "Morning_Sound_Play"), (2.0, "BabyHappy_Sound_Play")], 4.8))
    return lv
