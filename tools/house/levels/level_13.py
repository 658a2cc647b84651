"""Level 13: Homework."""
from family import HOLD, SIT, WAVE, sit_drop
from scene import obj
import items as it
import props_care as pk
from levels.shots import views
from levels.common import Level, door_ajar, ending_calls, ending_flight, figure, marked, objective, on

DESK_TOP = 0.76
BAG_AT = (4.0, 0.49, 4.5)         # at the front of the sofa's right seat
PENCIL_AT = (10.7, 0.82, 5.75)    # on the hall table
LAMP_AT = (11.3, DESK_TOP, 11.85)
BOOK_AT = (11.42, DESK_TOP, 12.25)
DAUGHTER = ((12.0, sit_drop(1.3) + 0.07, 12.3), 270)   # on the desk chair, clear of the desk


def make():
    lv = Level(13, "Homework",
               "Your daughter has homework to do. Find her notebook and her pencil, bring them to her desk "
               "and switch on the desk lamp.",
               70, [3, 5], (11.6, 8.25), 270)
    seated = dict(sets=SIT)
    lv.content = [
        lv.start_zone(door_ajar("Door_Daughter") + [objective("Find her notebook: it is in her school bag on the living-room sofa")]),
        it.pick("School_Bag", BAG_AT, pk.school_bag_with_notebook() + [it.highlight("Mark", (0, 0.005, 0), 0.45)],
                (0.4, 0.55, 0.3), [objective("Now her pencil case on the hall table"), on(lv.path("Content/Pencils"))],
                active=True, heading=10),
        it.pick("Pencils", PENCIL_AT, pk.pencil_case() + [it.highlight("Mark", (0, 0.005, 0), 0.35)],
                (0.26, 0.2, 0.14), [objective("Bring them to her desk"), on(lv.path("Content/Desk_Spot"))], heading=90),
        it.pick("Desk_Spot", BOOK_AT, [it.highlight("Mark", (0, 0.005, 0), 0.45)], (0.45, 0.2, 0.45),
                [on(lv.path("Content/Homework")), objective("Switch on her desk lamp"),
                 on(lv.path("Content/Lamp_Switch"))]),
        obj("Homework", pos=BOOK_AT, rot=(0, 90, 0), active=False,
            children=pk.notebook_open() + [obj("Case", pos=(0.3, 0, -0.1), children=pk.pencil_case())]),
        obj("Lamp", pos=LAMP_AT, rot=(0, 60, 0), children=pk.desk_lamp()),
        it.pick("Lamp_Switch", LAMP_AT, [], (0.22, 0.42, 0.3),
                [on(lv.path("Content/Lamp_Light")), objective("Time for homework!")] + ending_calls(lv, "Ending_Spot")),
        obj("Lamp_Light", pos=LAMP_AT, rot=(0, 60, 0), active=False, children=pk.desk_lamp_glow()),
        figure("daughter", "Daughter", DAUGHTER[0], DAUGHTER[1], **seated),
        it.marker("Ending_Spot", (14.6, 0.92, 9.8), 300),
    ]
    lv.cutscene("Intro", [
        figure("daughter", "Daughter", DAUGHTER[0], DAUGHTER[1], **seated),
        obj("Bag", pos=BAG_AT, rot=(0, 10, 0), children=marked(pk.school_bag_with_notebook(), 0.5)),
        obj("Pencils", pos=PENCIL_AT, rot=(0, 90, 0), children=marked(pk.pencil_case(), 0.4)),
        it.highlight("Desk_Mark", (BOOK_AT[0], DESK_TOP + 0.005, BOOK_AT[2]), 0.45),
    ], views([
        (0.0, (12.9, 2.2, 10.4), (11.6, 0.9, 12.2)),
        (2.2, (12.6, 1.9, 11.0), (11.5, 0.9, 12.1)),
        (4.4, (5.6, 3.8, 6.6), (4.0, 0.5, 4.3)),
        (6.6, (9.0, 3.4, 4.2), (10.7, 0.8, 5.7)),
        (8.6, (13.6, 2.2, 8.6), (13.25, 1.2, 10.6)),
    ], [(0.3, "Morning_Sound_Play")]))
    # The daughter of the level's content sits on through the ending.
    lv.cutscene("Ending", [
        figure("mother", "Mother", (12.45, 0, 11.35), 300, sets=HOLD),
        figure("father", "Father", (13.3, 0, 9.7), 320, sets=WAVE),
    ], ending_flight([
        (0.0, (13.0, 1.7, 11.3), (11.6, 0.95, 12.2)),
        (2.8, (12.8, 1.5, 12.9), (11.5, 0.9, 12.1)),
        (5.0, (13.3, 1.7, 12.3), (11.8, 1.0, 11.9)),
    ], [(0.4, "Morning_Sound_Play"), (2.6, "BabyHappy_Sound_Play")], 4.8))
    return lv
