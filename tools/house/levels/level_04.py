"""Level 4: School run."""
from family import WAVE
from scene import obj
import items as it
import props_kids as kid
from levels.common import Level, closing, ending_calls, figure, intro_tour, marked, objective, on, tour


def make():
    lv = Level(4, "School run",
               "School run! Your daughter is waiting at the front door. Bring her school bag from her room, "
               "her water bottle and her lunch box from the kitchen.",
               80, [3, 7], (6.0, 8.25), 90)
    bag_at = (11.4, 0.76, 11.95)
    bottle_at = (19.55, 0.9, 5.5)
    lunch_at = (14.55, 0.765, 3.3)
    girl_at = (9.5, 0, 1.0)
    lv.content = [
        lv.start_zone([objective("Get the school bag from your daughter's room")]),
        it.pick("School_Bag", bag_at, marked(kid.school_bag(), 0.45), (0.32, 0.42, 0.2),
                [objective("Take her water bottle from the kitchen counter"), on(lv.path("Content/Water_Bottle"))],
                active=True, heading=90),
        it.pick("Water_Bottle", bottle_at, marked(kid.water_bottle(), 0.3),
                (0.14, 0.26, 0.14), [objective("Her lunch box is on the dining table"), on(lv.path("Content/Lunch_Box"))]),
        it.pick("Lunch_Box", lunch_at, marked(kid.lunch_box(), 0.36), (0.26, 0.16, 0.18),
                [objective("Give everything to your daughter at the front door"), on(lv.path("Content/Daughter_Spot"))],
                heading=90),
        it.pick("Daughter_Spot", (girl_at[0], 0.55, girl_at[2] + 0.05), [it.highlight("Mark", (0, -0.54, 0), 0.8)],
                (0.6, 0.7, 0.45), [objective("Off to school!")]
                + ending_calls(lv, "Ending_Spot")),
        figure("daughter_school", "Daughter", girl_at, 0),
        it.marker("Ending_Spot", (9.5, 0.92, 5.2), 180),
    ]
    lv.cutscene("Intro", [
        figure("daughter_school", "Daughter", girl_at, 0, sets=WAVE),
        obj("Bag", pos=bag_at, rot=(0, 90, 0), children=marked(kid.school_bag(), 0.5)),
        obj("Bottle", pos=bottle_at, children=marked(kid.water_bottle(), 0.35)),
        obj("Lunch", pos=lunch_at, rot=(0, 90, 0), children=marked(kid.lunch_box(), 0.4)),
    ], intro_tour([
        (2.4, (9.5, 1.9, 3.6), (9.5, 0.9, 0.6), (9.2, 1.7, 2.9), (9.5, 1.0, 0.8)),
        (2.2, (13.6, 2.2, 10.0), (11.5, 0.7, 12.0), (13.0, 2.0, 10.2), (11.4, 0.8, 12.0)),
        (2.2, (17.6, 1.8, 4.2), (19.5, 0.95, 5.5), (17.9, 1.7, 4.6), (19.5, 0.95, 5.5)),
        (2.2, (16.8, 2.2, 1.2), (14.5, 0.75, 3.3), (16.6, 1.9, 1.8), (14.5, 0.8, 3.3)),
    ], [(0.4, "Door_Bell_Sound_Play")]))
    # On her back: the straps' side against her.
    bag_on_back = obj("Bag", pos=(girl_at[0], 0.62, girl_at[2] - 0.17), rot=(0, 180, 0), children=kid.school_bag())
    # The daughter of the level's content is the one who leaves, with her bag on.
    lv.cutscene("Ending", [
        bag_on_back,
        figure("mother", "Mother", (10.3, 0, 1.5), 215),
        figure("baby", "Baby", (8.75, 0, 1.55), 140),
    ], tour([
        (2.6, (9.5, 1.75, 5.6), (9.5, 0.75, 1.3), (9.5, 1.6, 5.0), (9.5, 0.75, 1.3)),
        (2.4, (9.0, 1.2, 3.0), (9.6, 0.9, 1.0), (9.2, 1.3, 3.2), (9.6, 0.9, 1.1)),
    ], [(0.5, "Door_Bell_Sound_Play"), (2.8, "BabyHappy_Sound_Play")] + closing(4.9)))
    return lv
