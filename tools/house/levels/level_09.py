"""Level 9: Lunch."""
from family import SIT, sit_drop
from scene import obj
import items as it
import props_errands as chore
from levels.common import GM, Level, closing, ending_calls, figure, intro_tour, marked, objective, off, on, tour
from scene import call

BURNER = (16.06, 0.91, 6.985)   # the stove's front left burner


def make():
    lv = Level(9, "Lunch",
               "Lunch time. Take the vegetables from the fridge, chop them on the cutting board, cook them in "
               "the pot on the stove and serve the soup at the dining table.",
               65, [6], (8.55, 3.75), 90)
    veg_at = (13.975, 0.86, 7.0)
    board_at = (15.5, 0.9, 6.98)
    pot_at = (17.3, 0.9, 6.98)
    table_at = (14.0, 0.765, 3.2)
    c = lv.path("Content/")
    lv.content = [
        lv.start_zone([objective("Open the kitchen door, then take the vegetables from the fridge")]),
        it.pick("Vegetables", veg_at, chore.vegetables(), (0.3, 0.2, 0.22),
                [objective("Chop the vegetables on the cutting board"), on(c + "Board_Spot")], active=True,
                heading=180),
        obj("Board", pos=board_at, rot=(0, 180, 0), children=chore.cutting_board()),
        it.pick("Board_Spot", board_at, marked([], 0.42), (0.4, 0.3, 0.28),
                [off(c + "Board"), on(c + "Chopped"), objective("Take the pot from the counter"), on(c + "Pot")]),
        obj("Chopped", pos=board_at, rot=(0, 180, 0), active=False, children=chore.chopped_vegetables()),
        it.pick("Pot", pot_at, marked(chore.pot(), 0.4), (0.34, 0.26, 0.3),
                [objective("Put the pot on the stove"), on(c + "Stove_Spot")]),
        it.pick("Stove_Spot", BURNER, marked([], 0.3), (0.32, 0.3, 0.32),
                [on(c + "Cooking"), call(GM, "Flame"), off(c + "Chopped"), on(c + "Board"),
                 objective("Stay by the stove while the soup cooks"), on(c + "Cook_Zone")]),
        obj("Cooking", pos=BURNER, active=False, children=[
            obj("Flames", children=chore.flame()),
            obj("Pot", pos=(0, 0.01, 0), children=chore.pot(full=True)),
        ]),
        it.stay_zone("Cook_Zone", (16.1, 0, 6.1), (1.2, 2.0, 0.9), 3.0,
                     [on(c + "Steam"), call(GM, "Flame"), objective("Serve the soup at the dining table"),
                      on(c + "Table_Spot")]),
        obj("Steam", pos=(BURNER[0], BURNER[1] + 0.2, BURNER[2]), active=False, children=chore.steam()),
        it.pick("Table_Spot", table_at, [it.highlight("Mark", (0.4, 0, 0), 0.5)], (1.5, 0.3, 0.85),
                [on(c + "Served"), objective("Lunch is ready!")] + ending_calls(lv, "Ending_Spot")),
        obj("Served", active=False, children=[
            obj("Bowl_%d" % i, pos=(x, 0.765, z), children=chore.soup_bowl())
            for i, (x, z) in enumerate([(13.6, 3.5), (14.4, 3.5), (13.6, 2.9), (14.4, 2.9)])]),
        it.marker("Ending_Spot", (12.0, 0.92, 6.4), 90),
    ]
    lv.cutscene("Intro", [
        it.highlight("Fridge_Mark", (13.975, 0.01, 6.4), 0.8),
        obj("Board", pos=board_at, rot=(0, 180, 0), children=marked(chore.cutting_board(), 0.45)),
        obj("Pot", pos=pot_at, children=marked(chore.pot(), 0.45)),
        it.highlight("Table_Mark", (14.0, 0.775, 3.2), 0.6),
    ], intro_tour([
        (2.2, (12.6, 1.9, 4.6), (13.975, 0.9, 7.0), (12.9, 1.8, 4.9), (13.975, 0.9, 7.0)),
        (2.4, (16.4, 1.9, 5.0), (16.4, 0.9, 7.0), (16.1, 1.8, 5.3), (16.4, 0.9, 7.0)),
        (2.0, (16.5, 2.0, 1.3), (14.0, 0.75, 3.2), (16.2, 1.9, 1.6), (14.0, 0.75, 3.2)),
    ], [(0.3, "Morning_Sound_Play")]))
    father_at = (13.6, sit_drop(1.8), 2.3)
    lv.cutscene("Ending", [
        figure("father", "Father", father_at, sets=SIT),
        figure("daughter", "Daughter", (14.4, sit_drop(1.3) + 0.02, 2.3), 0, sets=SIT),
        figure("baby", "Baby", (15.2, 0, 3.5), 270),
        obj("Steam", children=[obj("Puffs_%d" % i, pos=(x, 0.84, z), scale=(0.5, 0.5, 0.5), children=chore.steam())
                               for i, (x, z) in enumerate([(13.6, 2.9), (14.4, 2.9)])]),
    ], tour([
        (2.6, (15.9, 1.6, 4.9), (13.9, 0.8, 2.8), (15.4, 1.5, 4.6), (13.9, 0.8, 2.8)),
        (2.4, (12.4, 1.3, 4.2), (14.0, 0.8, 2.8), (12.6, 1.35, 4.0), (14.0, 0.8, 2.8)),
    ], [(0.3, "Morning_Sound_Play"), (2.8, "BabyHappy_Sound_Play")] + closing(4.9)))
    return lv
