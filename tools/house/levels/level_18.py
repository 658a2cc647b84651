"""Level 18: Rainy day. The sky turns grey and rain falls in the garden and runs down the windows."""
from family import HOLD, SIT, sit_drop
from scene import obj, part
from clips import flight, write_clip
import items as it
import props_chores as pc
from levels.shots import views
from levels.common import Level, door_ajar, ending_calls, ending_flight, figure, marked, objective, on

LIVING_WINDOW = (0.0, 0.9, 3.75)     # on the west wall, 1.6 wide
KITCHEN_WINDOW = (14.0, 1.0, 0.0)    # on the south wall, 1.6 wide
BASKET_AT = (15.0, 0, -7.9)          # under the clothesline
BASKET_SPOT = (17.2, 0, 1.0)         # inside the garden door
TOWELS_AT = (19.55, 0.9, 2.3)        # on the counter by the garden door
MAT_SPOT = (18.6, 0, 0.8)


def weather(name, everywhere=True):
    """Grey light and rain over the garden; `everywhere`: also by the house and on the two windows
    the level closes (the intro shows the rain only where its first views look)."""
    wide, high = 1.6, 1.2
    near = [
        pc.rain_curtain("Rain_Patio", (16.5, 0, -2.0), 7.0, 2.4),
        pc.rain_curtain("Rain_West", (-1.4, 0, 3.75), 1.6, 3.0),
        obj("Rain_Living", pos=(0.08, LIVING_WINDOW[1], 3.75), rot=(0, 90, 0), children=pc.rain_on_glass(wide, high)),
        obj("Rain_Kitchen", pos=(14.0, KITCHEN_WINDOW[1], 0.07), children=pc.rain_on_glass(wide, high)),
    ] if everywhere else []
    return obj(name, children=[
        obj("Sky", comps=[
            {"type": "Light", "color": [0.82, 0.86, 0.95, 1], "intensity": 0.38},
            {"type": "RenderSettings", "ambientLight": [0.55, 0.57, 0.62, 1], "skyColor": [0.52, 0.56, 0.62, 1],
             "horizonColor": [0.68, 0.7, 0.74, 1], "groundColor": [0.34, 0.4, 0.32, 1], "fog": True,
             "fogColor": [0.66, 0.68, 0.72, 1], "fogStart": 12, "fogEnd": 70}], rot=(70, 30, 0)),
        pc.rain_curtain("Rain_Line", (15.0, 0, -7.0), 6.0, 4.0),
    ] + near)


def make():
    lv = Level(18, "Rainy day",
               "It is starting to rain! Close the open windows, bring the washing in from the garden and "
               "lay towels by the garden door for wet feet.",
               110, [5, 6, 9], (9.5, 5.0), 230)
    write_clip(*pc.clips()[0])
    lv.content = [
        weather("Weather"),
        lv.start_zone(door_ajar("Door_Living") + [objective("Close the living-room window before the rain comes in")]),
        it.pick("Living_Window", (LIVING_WINDOW[0] + 0.1, LIVING_WINDOW[1], LIVING_WINDOW[2]),
                [obj("Sash", rot=(0, 90, 0), children=pc.open_sash(1.5, 1.15))], (0.5, 1.2, 1.6),
                [objective("Now the kitchen window"), on(lv.path("Content/Kitchen_Window"))], active=True,
                center=(0.2, 0.6, 0)),
        it.pick("Kitchen_Window", (KITCHEN_WINDOW[0], KITCHEN_WINDOW[1], KITCHEN_WINDOW[2] + 0.1),
                [obj("Sash", children=pc.open_sash(1.5, 1.05))], (1.6, 1.1, 0.5),
                [objective("Bring the washing in from the clothesline"), on(lv.path("Content/Basket"))],
                center=(0, 0.55, 0.2)),
        it.pick("Basket", BASKET_AT, marked(pc.laundry_basket_full(), 0.7),
                (0.6, 1.2, 0.5), [objective("Put the basket down inside the garden door"),
                                  on(lv.path("Content/Basket_Spot"))]),
        it.pick("Basket_Spot", BASKET_SPOT, marked([], 0.6), (0.6, 1.2, 0.6),
                [on(lv.path("Content/Basket_Inside")), objective("Take the towels from the counter"),
                 on(lv.path("Content/Towels"))]),
        obj("Basket_Inside", pos=BASKET_SPOT, rot=(0, 20, 0), active=False, children=pc.laundry_basket_full()),
        it.pick("Towels", TOWELS_AT, pc.towel_stack() + [it.highlight("Mark", (0, 0.005, 0), 0.4)], (0.4, 0.3, 0.32),
                [objective("Lay the towels by the garden door"), on(lv.path("Content/Mat_Spot"))], heading=90),
        it.pick("Mat_Spot", MAT_SPOT, marked([], 0.6), (0.7, 1.2, 0.6),
                [on(lv.path("Content/Towels_Down")), objective("Dry and cosy inside!")] + ending_calls(lv, "Ending_Spot")),
        obj("Towels_Down", pos=MAT_SPOT, active=False, children=[obj("Towel", rot=(0, 10, 0), children=[
            part("Towel", (0, 0.01, 0), (0.7, 0.02, 0.45), "fabric_towel"),
            part("Towel_2", (0.1, 0.025, 0.05), (0.6, 0.02, 0.4), "fabric_baby")])]),
        it.marker("Ending_Spot", (12.0, 0.92, 5.5), 135),
    ]
    lv.cutscene("Intro", [
        weather("Weather", everywhere=False),
        obj("Living_Window", pos=(0.1, LIVING_WINDOW[1], LIVING_WINDOW[2]), rot=(0, 90, 0),
            children=pc.open_sash(1.5, 1.15)),
        obj("Kitchen_Window", pos=(14.0, KITCHEN_WINDOW[1], 0.1), children=pc.open_sash(1.5, 1.05)),
        obj("Basket", pos=BASKET_AT, children=marked(pc.laundry_basket_full(), 0.75)),
        obj("Towels", pos=TOWELS_AT, rot=(0, 90, 0), children=pc.towel_stack()),
    ], views([
        (0.0, (15.2, 2.6, -12.0), (15.0, 1.2, -7.4)),
        (2.6, (12.8, 1.8, -10.2), (15.0, 0.6, -7.9)),
        (4.6, (2.4, 2.0, 5.4), (0.2, 1.4, 3.75)),
        (6.6, (14.0, 2.0, 2.6), (14.0, 1.5, 0.1)),
        (8.4, (17.2, 2.3, 3.2), (19.5, 1.0, 2.3)),
        (10.0, (9.5, 2.2, 2.6), (9.5, 1.2, 5.0)),
    ], [(0.3, "Morning_Sound_Play")]))
    lv.cutscene("Ending", [
        figure("father", "Father", (3.05, sit_drop(1.8) + 0.02, 4.3), 0, sets=SIT),
        figure("daughter", "Daughter", (3.95, sit_drop(1.3) + 0.02, 4.45), 0, sets=SIT),  # short legs: nearer the front
        figure("mother", "Mother", (1.9, 0, 4.8), 110, sets=HOLD),
    ], ending_flight([
        (0.0, (3.5, 1.6, 6.6), (3.3, 0.8, 4.3)),
        (3.0, (2.6, 1.5, 6.2), (3.4, 0.8, 4.2)),
        (5.0, (4.2, 1.6, 6.4), (3.2, 0.9, 4.2)),
    ], [(0.4, "Morning_Sound_Play")], 4.8))
    return lv
