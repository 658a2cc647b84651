"""Level 10: Dishes."""
from family import WAVE
from scene import call, obj
import items as it
import props_errands as chore
from levels.common import GM, Level, closing, door_ajar, ending_calls, figure, intro_tour, marked, objective, off, on, tour

# name, where it lies on the dining table
PLATES = [("Plate_1", (14.45, 0.765, 2.95)), ("Plate_2", (14.45, 0.765, 3.45)), ("Plate_3", (13.55, 0.765, 3.2))]
SINK = (19.62, 0.9, 4.5)
RACK = (19.575, 0.9, 3.35)


def make():
    lv = Level(10, "Dishes",
               "Lunch was lovely, now the dishes. Bring the three plates from the dining table to the sink, wash "
               "them and put them on the rack to dry.",
               65, [7], (12.5, 8.25), 180)
    c = lv.path("Content/")
    plates = [it.pick(name, at, marked(chore.dirty_plate(), 0.36), (0.26, 0.3, 0.26),
                      [it.count(c + "Plates")], active=True) for name, at in PLATES]
    running = it.effect("Running", (SINK[0] + 0.14, 1.09, SINK[2]), chore.tap_stream(0.3), [
        {"path": "", "property": "scale", "keys": [[0, [1, 0.05, 1]], [0.2, [1, 1, 1]], [1.8, [1, 1, 1]],
                                                   [2.0, [1, 0.05, 1]]]}], 2.0)
    lv.content = [
        lv.start_zone(door_ajar("Door_Kitchen_Corridor") + [objective("Bring the plates from the dining table to the sink: 0 of 3")]),
        it.counter("Plates", 3, "Bring the plates from the dining table to the sink: {0} of {1}",
                   [objective("Wash the plates in the sink"), on(c + "Sink_Spot")]),
    ] + plates + [
        it.use_spot("Sink_Spot", (SINK[0], 0.78, SINK[2]), (0.5, 0.4, 0.4), c + "Running",
                    [on(c + "Washing"), call(GM, "wahing_Machine"), objective("Put the clean plates on the rack"),
                     on(c + "Rack_Spot")], heading=270),
        running,
        obj("Washing", pos=(SINK[0], 0.88, SINK[2]), rot=(0, 270, 0), active=False, children=chore.sink_water()),
        it.pick("Rack_Spot", RACK, marked([], 0.42), (0.45, 0.3, 0.32),
                [off(c + "Washing"), on(c + "Plates_On_Rack"), objective("Sparkling clean!")]
                + ending_calls(lv, "Ending_Spot"), heading=270),
        obj("Plates_On_Rack", pos=RACK, rot=(0, 270, 0), active=False, children=[
            obj("Plate_%d" % i, pos=(-0.135 + 0.09 * i, 0.13, 0), rot=(0, 0, 90), children=chore.plate_stack(1))
            for i in range(3)]),
        it.marker("Ending_Spot", (12.5, 0.92, 6.4), 180),
    ]
    lv.cutscene("Intro", [
        obj("Plates", children=[obj(name, pos=at, children=marked(chore.dirty_plate(), 0.4))
                                for name, at in PLATES]),
        it.highlight("Sink_Mark", (SINK[0] - 0.8, 0.01, SINK[2]), 0.8),
        it.highlight("Rack_Mark", RACK, 0.45),
    ], intro_tour([
        (2.6, (16.3, 2.0, 1.4), (14.0, 0.75, 3.2), (16.0, 1.9, 1.8), (14.0, 0.75, 3.2)),
        (2.6, (17.4, 1.9, 5.6), (19.6, 0.9, 3.9), (17.7, 1.8, 5.3), (19.6, 0.9, 3.9)),
    ], [(0.3, "Morning_Sound_Play"), (3.0, "washingMachine_Sound_Play")]))
    lv.cutscene("Ending", [
        obj("Rack", pos=RACK, rot=(0, 270, 0), children=[
            obj("Plate_%d" % i, pos=(-0.135 + 0.09 * i, 0.13, 0), rot=(0, 0, 90), children=chore.plate_stack(1))
            for i in range(3)]),
        figure("daughter", "Daughter", (18.45, 0, 4.1), 245, sets=WAVE),
        figure("mother", "Mother", (18.5, 0, 2.6), 290),
        figure("baby", "Baby", (17.4, 0, 3.4), 90),
    ], tour([
        (2.6, (16.0, 1.6, 3.5), (19.4, 0.9, 3.6), (16.4, 1.5, 3.5), (19.4, 0.9, 3.6)),
        (2.4, (17.6, 1.3, 5.6), (19.3, 0.95, 3.4), (17.8, 1.35, 5.3), (19.3, 0.95, 3.4)),
    ], [(0.3, "washingMachine_Sound_Play"), (2.8, "BabyHappy_Sound_Play")] + closing(4.9)))
    return lv
