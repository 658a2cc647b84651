"""Level 14: Nap time."""
from family import HOLD, LIE, WAVE
from scene import call, obj, part
import items as it
import props_care as pk
from levels.shots import views
from levels.common import GM, Level, door_ajar, ending_calls, ending_flight, figure, marked, objective, off, on
from levels.house_paths import furniture

CRIB = (18.8, 13.575)
BOTTLE_AT = (19.5, 0.9, 6.2)         # on the kitchen counter by the sink
TEDDY_AT = (15.05, 0.84, 10.05)      # on the daughter's dresser
PACIFIER_AT = (15.95, 0.96, 12.4)    # on the changing table
CURTAINS_AT = (17.75, 0, 13.84)      # under the window in the baby's room
BABY_UP = ((17.9, 0.012, 11.3), 200)   # crying on the rug
ASLEEP = dict(rot=(-90, 270, 0), sets=LIE)
ASLEEP_AT = (CRIB[0] - 0.15, 0.53 + 0.09, CRIB[1])


def make():
    lv = Level(14, "Nap time",
               "The baby is crying: she is tired. Bring her bottle, her pacifier and her teddy, put her in her "
               "crib and close the curtains so she can sleep.",
               90, [7, 3, 4], (12.5, 8.25), 180)
    lv.content = [
        lv.start_zone(door_ajar("Door_Kitchen_Corridor") + [call(GM, "Level_Cray_Sound"),
                                                             objective("Take her bottle from the kitchen counter by the sink")]),
        it.pick("Bottle", BOTTLE_AT, pk.baby_bottle() + [it.highlight("Mark", (0, 0.005, 0), 0.3)], (0.2, 0.3, 0.2),
                [objective("Fetch her teddy from your daughter's dresser"), on(lv.path("Content/Teddy"))], active=True),
        it.pick("Teddy", TEDDY_AT, pk.teddy() + [it.highlight("Mark", (0, 0.005, 0), 0.35)], (0.25, 0.36, 0.22),
                [call(GM, "Level_Cray_Sound"), objective("Take the pacifier from the changing table"),
                 on(lv.path("Content/Pacifier"))], heading=270),
        it.pick("Pacifier", PACIFIER_AT, pk.pacifier() + [it.highlight("Mark", (0, 0.005, 0), 0.3)], (0.22, 0.2, 0.2),
                [objective("Put her in her crib with her bottle, pacifier and teddy"), on(lv.path("Content/Crib_Spot"))], heading=90),
        it.pick("Crib_Spot", (CRIB[0], 0.5, CRIB[1] - 0.1), [it.highlight("Mark", (0.15, 0.05, 0), 0.5)],
                (1.1, 0.75, 0.75), [off(lv.path("Content/Baby")), on(lv.path("Content/Sleeping_Baby")),
                                    on(lv.path("Content/In_Crib")), call(GM, "Baby_Happy"),
                                    objective("Close the curtains so she can sleep"), on(lv.path("Content/Curtains"))]),
        obj("In_Crib", pos=(CRIB[0], 0.53, CRIB[1]), active=False, children=[
            obj("Teddy", pos=(0.35, 0, -0.05), rot=(0, 200, 0), children=pk.teddy()),
            obj("Bottle", pos=(-0.45, 0, 0.1), rot=(0, 0, 80), children=pk.baby_bottle())]),
        figure("baby", "Baby", BABY_UP[0], BABY_UP[1]),
        dict(figure("baby", "Sleeping_Baby", ASLEEP_AT, **ASLEEP), active=False),
        it.pick("Curtains", (CURTAINS_AT[0], 0.9, CURTAINS_AT[2] - 0.04), [], (1.6, 1.3, 0.1),
                [off(furniture("Baby_Room", "Curtains")), on(lv.path("Content/Curtains_Drawn")),
                 objective("Sweet dreams, little one")] + ending_calls(lv, "Ending_Spot")),
        obj("Curtains_Drawn", pos=CURTAINS_AT, active=False, children=pk.closed_curtains(1.7)),
        it.marker("Ending_Spot", (16.2, 0.92, 9.7), 30),
    ]
    lv.cutscene("Intro", [
        figure("baby", "Baby", BABY_UP[0], BABY_UP[1]),
        obj("Bottle", pos=BOTTLE_AT, children=marked(pk.baby_bottle(), 0.35)),
        obj("Teddy", pos=TEDDY_AT, rot=(0, 270, 0), children=marked(pk.teddy(), 0.4)),
        obj("Pacifier", pos=PACIFIER_AT, rot=(0, 90, 0), children=marked(pk.pacifier(), 0.35)),
    ], views([
        (0.0, (18.6, 1.6, 11.6), (18.7, 0.8, 13.5)),
        (2.2, (18.2, 4.2, 10.4), (18.6, 0.7, 13.3)),
        (4.2, (17.8, 3.8, 4.4), (19.5, 0.9, 6.2)),
        (6.2, (14.0, 3.6, 9.6), (15.0, 0.8, 10.2)),
        (8.0, (17.4, 3.6, 10.8), (16.0, 0.9, 12.4)),
        (9.6, (14.0, 2.2, 8.6), (12.5, 1.2, 7.5)),
    ]))
    # The room dims behind the drawn curtains while the baby falls asleep.
    lv.cutscene("Ending", [
        obj("Dim", comps=[{"type": "RenderSettings", "ambientLight": [0.36, 0.34, 0.42, 1],
                           "skyColor": [0.45, 0.66, 0.92, 1], "horizonColor": [0.84, 0.9, 0.95, 1],
                           "groundColor": [0.42, 0.5, 0.36, 1], "fog": True, "fogColor": [0.84, 0.9, 0.95, 1],
                           "fogStart": 30, "fogEnd": 110}]),
        part("Baby_Blanket", (CRIB[0] + 0.1, 0.62, CRIB[1]), (0.5, 0.05, 0.5), "fabric_baby"),
        figure("mother", "Mother", (17.45, 0, 12.95), 90, sets=HOLD),
        figure("daughter", "Daughter", (17.6, 0, 11.9), 40, sets=WAVE),
    ], ending_flight([
        (0.0, (18.0, 1.6, 11.4), (18.8, 0.7, 13.5)),
        (3.0, (18.4, 1.4, 11.9), (18.8, 0.65, 13.5)),
        (5.0, (17.9, 1.5, 11.7), (18.5, 0.8, 13.4)),
    ], [(0.5, "BabyHappy_Sound_Play")], 4.8))
    return lv
