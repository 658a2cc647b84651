"""Level 3: Laundry day."""
from family import WAVE
from scene import obj, part
from clips import flight
import items as it
from levels.common import Level, ending_calls, ending_flight, figure, marked, objective, on


def make():
    lv = Level(3, "Laundry day",
               "Laundry day. Collect the dirty clothes from your daughter's room and the bathroom, load the "
               "washing machine and start it.",
               85, [3, 1, 2], (11.6, 8.25), 90)
    shirt_at = (14.8, 0.55, 12.4)
    socks_at = (11.95, 0.475, 12.3)
    towel_at = (5.85, 0.585, 10.6)
    washer_at = (9.2, 0, 13.625)
    lv.content = [
        lv.start_zone([objective("Collect the dirty clothes: first the shirt in your daughter's room")]),
        it.pick("Shirt", shirt_at, marked(it.shirt(), 0.5), (0.55, 0.3, 0.5),
                [objective("Now the socks on her chair"), on(lv.path("Content/Socks"))], active=True, heading=10),
        it.pick("Socks", socks_at, marked(it.socks(), 0.34), (0.34, 0.34, 0.34),
                [objective("And the wet towel in the bathroom"), on(lv.path("Content/Towel"))]),
        it.pick("Towel", towel_at, marked(it.towel(), 0.42), (0.44, 0.26, 0.36),
                [objective("Put the clothes into the washing machine"), on(lv.path("Content/Washer_Spot"))]),
        it.pick("Washer_Spot", (washer_at[0], 0.2, washer_at[2] - 0.42), [it.highlight("Mark", (0, 0.7, 0.12), 0.5)],
                (0.58, 0.72, 0.3), [on(lv.path("Content/Clothes_In_Drum")), objective("Start the washing machine"),
                                    on(lv.path("Content/Washer_Button"))]),
        obj("Clothes_In_Drum", pos=(washer_at[0], 0.42, washer_at[2] - 0.305), active=False,
            children=it.laundry_in_drum()),
        it.pick("Washer_Button", (washer_at[0] + 0.18, 0.7, washer_at[2] - 0.36), [
            part("Light", (0, 0.1, 0.02), (0.05, 0.05, 0.05), "lamp_glow", "sphere")], (0.26, 0.24, 0.14),
            [objective("The washing is on!")] + ending_calls(lv, "Ending_Spot")),
        it.marker("Ending_Spot", (9.75, 0.92, 9.5), 0),
    ]
    lv.cutscene("Intro", [
        obj("Shirt", pos=shirt_at, rot=(0, 10, 0), children=marked(it.shirt(), 0.55)),
        obj("Socks", pos=socks_at, children=it.socks()),
        obj("Towel", pos=towel_at, children=it.towel()),
        it.highlight("Washer_Mark", (washer_at[0], 0.01, washer_at[2] - 0.7), 0.8),
        figure("daughter", "Daughter", (13.9, 0, 10.6), 200),
    ], flight([
        (0.0, (13.2, 5.0, 7.6), (13.6, 0.5, 11.6)),
        (2.6, (12.4, 4.2, 9.0), (12.8, 0.5, 12.0)),
        (5.0, (7.0, 4.4, 8.4), (6.6, 0.6, 11.0)),
        (7.2, (9.75, 3.6, 9.8), (9.3, 0.5, 13.2)),
        (8.8, (10.6, 2.0, 7.9), (12.4, 1.2, 8.3)),
    ], [(0.0, "Fade_Screen"), (0.3, "Morning_Sound_Play"), (6.9, "washingMachine_Sound_Play"),
        (8.9, "hide_cutscene")], 9.0))
    lv.cutscene("Ending", [
        obj("Drum", pos=(washer_at[0], 0.42, washer_at[2] - 0.31), comps=[{"type": "Animation", "clips": ["Drum_Spin"]}],
            children=it.laundry_in_drum()),
        figure("daughter", "Daughter", (10.35, 0, 12.55), 215, sets=WAVE),
        figure("baby", "Baby", (10.0, 0, 12.7), 230),
    ], ending_flight([
        (0.0, (9.6, 1.5, 10.1), (9.3, 0.6, 13.4)),
        (3.0, (9.4, 1.2, 11.4), (9.2, 0.5, 13.4)),
        (5.0, (9.9, 1.4, 10.9), (9.6, 0.7, 13.0)),
    ], [(0.3, "washingMachine_Sound_Play"), (3.2, "BabyHappy_Sound_Play")], 4.8))
    return lv
