"""Level 7: Special delivery."""
from family import WAVE
from scene import obj
import items as it
import props_errands as chore
from levels.common import Level, closing, door_ajar, ending_calls, figure, intro_tour, marked, objective, on, tour


def make():
    lv = Level(7, "Special delivery",
               "Ding dong! A parcel has come. Answer the front door, take the parcel from the doorstep and put "
               "it on the hall table.",
               65, [5, 8], (8.8, 3.75), 170)
    parcel_at = (9.5, 0.03, -0.5)
    table_at = (10.745, 0.82, 5.56)
    lv.content = [
        lv.start_zone(door_ajar("Door_Living") + [objective("The doorbell! Open the front door")]),
        it.zone("Door_Zone", (9.5, 0, 1.2), (2.4, 2.0, 1.0), [objective("Take the parcel from the doorstep")]),
        # Its reach stands taller than the box, so it can be taken from the doorway.
        it.pick("Parcel", parcel_at, marked(chore.parcel(), 0.5), (0.4, 0.9, 0.34),
                [objective("Put the parcel on the hall table"), on(lv.path("Content/Table_Spot"))], active=True,
                heading=10),
        it.pick("Table_Spot", table_at, marked([], 0.42), (1.0, 0.3, 0.36),
                [on(lv.path("Content/Parcel_On_Table")), objective("Delivered!")] + ending_calls(lv, "Ending_Spot"),
                heading=270),
        obj("Parcel_On_Table", pos=table_at, rot=(0, 90, 0), active=False, children=chore.parcel()),
        it.marker("Ending_Spot", (6.0, 0.92, 3.75), 90),
    ]
    lv.cutscene("Intro", [
        obj("Parcel", pos=parcel_at, rot=(0, 10, 0), children=marked(chore.parcel(), 0.55)),
        it.highlight("Table_Mark", table_at, 0.45),
    ], intro_tour([
        (2.4, (9.5, 1.8, 4.6), (9.5, 1.0, 0.2), (9.5, 1.7, 3.6), (9.5, 1.0, 0.2)),
        (2.6, (11.6, 1.7, -3.0), (9.5, 0.2, -0.5), (11.0, 1.5, -2.6), (9.5, 0.2, -0.5)),
        (2.2, (9.0, 1.9, 4.0), (10.7, 0.85, 5.6), (9.1, 1.8, 4.5), (10.7, 0.85, 5.6)),
    ], [(0.3, "Door_Bell_Sound_Play"), (1.5, "Door_Bell_Sound_Play")]))
    lv.cutscene("Ending", [
        figure("daughter", "Daughter", (9.95, 0, 6.55), 135, sets=WAVE),
        figure("father", "Father", (10.45, 0, 3.7), 330),
        figure("baby", "Baby", (9.3, 0, 6.35), 120),
    ], tour([
        (2.6, (8.6, 1.65, 3.2), (10.6, 0.9, 5.7), (8.8, 1.55, 3.6), (10.6, 0.9, 5.7)),
        (2.4, (8.75, 1.35, 4.8), (10.75, 0.9, 5.6), (8.85, 1.35, 5.0), (10.75, 0.9, 5.6)),
    ], [(0.3, "Door_Bell_Sound_Play"), (2.8, "BabyHappy_Sound_Play")] + closing(4.9)))
    return lv
