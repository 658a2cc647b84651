"""Level 17: Birthday."""
from family import HOLD, SIT, WAVE, sit_drop
from scene import obj
import items as it
import props_party as pp
from levels.shots import views
from levels.common import Level, door_ajar, ending_calls, ending_flight, figure, marked, objective, on

GIFTS_AT = (2.0, 0.56, 11.95)        # on the foot of your bed
BALLOONS_AT = (0.3, 0.84, 10.0)      # tied to the dresser
CAKE_AT = (13.975, 0.86, 7.0)        # in the fridge
CANDLES_AT = (15.0, 0.9, 7.0)        # on the counter by the fridge
TABLE_TOP = (14.0, 0.77, 3.2)


def decorations():
    """The table dressed for the party: gifts at one end, balloons tied to the chairs."""
    return [
        obj("Gifts", pos=(TABLE_TOP[0] - 0.55, TABLE_TOP[1], TABLE_TOP[2] - 0.15), children=pp.gifts()),
        obj("Balloons_N", pos=(13.6, 0.95, 4.25), children=pp.balloon_bunch(3, 0.7)),
        obj("Balloons_S", pos=(14.4, 0.95, 2.15), children=pp.balloon_bunch(3, 0.7)),
    ]


def make():
    lv = Level(17, "Birthday",
               "It is your daughter's birthday! Fetch the gifts and balloons from your bedroom, decorate the "
               "dining table, and bring the cake from the fridge with its candles.",
               90, [0, 7], (4.6, 8.25), 295)
    pp.write_clips()
    lv.content = [
        lv.start_zone(door_ajar("Door_Parents") + [objective("Fetch the gifts from the foot of your bed")]),
        it.pick("Gifts", GIFTS_AT, pp.gifts() + [it.highlight("Mark", (0.1, 0.005, 0), 0.5)], (0.5, 0.42, 0.32),
                [objective("Now the balloons tied to your dresser"), on(lv.path("Content/Balloons"))], active=True),
        it.pick("Balloons", BALLOONS_AT, pp.balloon_bunch(4, 0.75), (0.55, 1.2, 0.55),
                [objective("Decorate the dining table with the gifts and balloons"), on(lv.path("Content/Table_Spot"))],
                center=(0, 0.9, 0)),
        it.pick("Table_Spot", TABLE_TOP, marked([], 0.6), (1.5, 0.3, 0.85),
                [on(lv.path("Content/Decorations")), objective("Open the fridge and take out the cake"),
                 on(lv.path("Content/Cake"))]),
        obj("Decorations", active=False, children=decorations()),
        it.pick("Cake", CAKE_AT, pp.cake(), (0.3, 0.26, 0.3),
                [objective("Take the candles from the counter"), on(lv.path("Content/Candles"))]),
        it.pick("Candles", CANDLES_AT, pp.candle_box() + [it.highlight("Mark", (0, 0.005, 0), 0.3)], (0.22, 0.2, 0.16),
                [objective("Put the cake with its candles on the table"), on(lv.path("Content/Cake_Spot"))], heading=180),
        it.pick("Cake_Spot", (TABLE_TOP[0] + 0.25, TABLE_TOP[1], TABLE_TOP[2]), [it.highlight("Mark", (0, 0.005, 0), 0.45)],
                (0.5, 0.3, 0.5), [on(lv.path("Content/Birthday_Cake")), objective("Happy birthday!")]
                + ending_calls(lv, "Ending_Spot")),
        obj("Birthday_Cake", pos=(TABLE_TOP[0] + 0.25, TABLE_TOP[1], TABLE_TOP[2]), active=False,
            children=pp.cake(candles=True, lit=True)),
        it.marker("Ending_Spot", (18.6, 0.92, 5.8), 235),
    ]
    lv.cutscene("Intro", [
        obj("Gifts", pos=GIFTS_AT, children=pp.gifts() + [it.highlight("Mark", (0.1, 0, 0), 0.55)]),
        obj("Balloons", pos=BALLOONS_AT, children=pp.balloon_bunch(4, 0.75)),
        obj("Cake", pos=CAKE_AT, children=pp.cake()),
        it.highlight("Fridge_Mark", (13.975, 0.01, 6.4), 0.8),
        it.highlight("Table_Mark", (TABLE_TOP[0], TABLE_TOP[1] + 0.005, TABLE_TOP[2]), 0.7),
    ], views([
        (0.0, (3.2, 4.4, 8.4), (1.6, 0.7, 11.2)),
        (2.4, (3.4, 3.6, 9.4), (0.6, 1.2, 10.2)),
        (4.6, (15.4, 3.4, 4.4), (14.0, 0.9, 6.8)),
        (6.6, (16.2, 3.0, 1.4), (14.0, 0.8, 3.2)),
        (8.6, (6.4, 2.2, 7.9), (4.6, 1.2, 8.3)),
    ], [(0.3, "Door_Bell_Sound_Play")]))
    # The party: the family round the cake, balloons, bunting over the table and confetti.
    lv.cutscene("Ending", [
        figure("daughter", "Daughter", (14.4, sit_drop(1.3) + 0.02, 4.05), 180, sets=SIT),
        figure("father", "Father", (13.0, 0, 3.9), 130, sets=WAVE),
        figure("mother", "Mother", (15.3, 0, 3.9), 225, sets=HOLD),
        figure("baby", "Baby", (13.6, 0.47, 4.05), 180),  # on a chair
        obj("Bunting_1", pos=(14.0, 2.45, 3.2), rot=(0, 0, 0), children=pp.bunting(3.2)),
        obj("Bunting_2", pos=(14.0, 2.4, 3.2), rot=(0, 90, 0), children=pp.bunting(2.6)),
        pp.confetti("Confetti", (14.0, 0.9, 3.3), 2.4, 1.6),
    ], ending_flight([
        (0.0, (14.3, 1.6, 1.0), (14.2, 1.0, 3.6)),
        (3.0, (14.9, 1.5, 1.3), (14.2, 1.0, 3.5)),
        (5.4, (13.6, 1.7, 1.1), (14.1, 1.1, 3.4)),
    ], [(0.3, "BabyHappy_Sound_Play"), (1.4, "Door_Bell_Sound_Play"),
        (3.0, "BabyHappy_Sound_Play")], 5.2))
    return lv
