"""Level 20: Family picnic."""
from family import CARRY, HOLD, WAVE
from scene import obj, part
import items as it
import props_party as pp
from levels.shots import views
from levels.common import Level, ending_calls, ending_flight, figure, marked, objective, on

BASKET_AT = (14.6, 0.77, 3.2)        # on the dining table
LEMONADE_AT = (19.55, 0.9, 6.0)      # on the counter north of the sink
SANDWICHES_AT = (19.55, 0.9, 2.6)    # on the counter south of the sink
BLANKET_AT = (13.0, 0.47, -11.45)    # folded on the garden bench
SPOT = (20.4, 0, -9.3)               # the picnic spot, by the big tree in the far corner


def make():
    lv = Level(20, "Family picnic",
               "The sun is out: picnic time! Pack the basket with sandwiches and lemonade, fetch the blanket "
               "from the garden bench and lay out the picnic by the big tree.",
               80, [9], (12.0, 3.75), 90)
    pp.write_clips()
    lv.content = [
        lv.start_zone([objective("Take the picnic basket from the table")]),
        it.pick("Basket", BASKET_AT, pp.picnic_basket(full=False) + [it.highlight("Mark", (0, 0.005, 0), 0.5)],
                (0.46, 0.45, 0.32), [objective("Pack the lemonade from the counter"), on(lv.path("Content/Lemonade"))],
                active=True, heading=90),
        it.pick("Lemonade", LEMONADE_AT, pp.lemonade() + [it.highlight("Mark", (0, 0.005, 0), 0.4)], (0.34, 0.26, 0.26),
                [objective("And the sandwiches by the sink"), on(lv.path("Content/Sandwiches"))], heading=270),
        it.pick("Sandwiches", SANDWICHES_AT, pp.sandwiches() + [it.highlight("Mark", (0, 0.005, 0), 0.4)],
                (0.3, 0.16, 0.3), [objective("Fetch the blanket from the garden bench"), on(lv.path("Content/Blanket"))]),
        it.pick("Blanket", BLANKET_AT, pp.folded_picnic_blanket() + [it.highlight("Mark", (0, 0.005, 0), 0.5)],
                (0.55, 0.3, 0.4), [objective("Lay out the picnic by the big tree"), on(lv.path("Content/Picnic_Spot"))]),
        it.pick("Picnic_Spot", SPOT, [it.highlight("Mark", (0, 0.01, 0), 1.4)], (1.6, 1.2, 1.4),
                [on(lv.path("Content/Picnic")), objective("Enjoy the picnic!")] + ending_calls(lv, "Ending_Spot")),
        obj("Picnic", pos=SPOT, rot=(0, 15, 0), active=False, children=pp.picnic_spread()),
        it.marker("Ending_Spot", (17.0, 0.92, -5.0), 135),
    ]
    lv.cutscene("Intro", [
        obj("Basket", pos=BASKET_AT, rot=(0, 90, 0), children=pp.picnic_basket(full=False)),
        obj("Lemonade", pos=LEMONADE_AT, rot=(0, 270, 0), children=pp.lemonade()),
        obj("Sandwiches", pos=SANDWICHES_AT, children=pp.sandwiches()),
        obj("Blanket", pos=BLANKET_AT, children=marked(pp.folded_picnic_blanket(), 0.55)),
        it.highlight("Spot_Mark", (SPOT[0], 0.01, SPOT[2]), 1.6),
    ], views([
        (0.0, (16.4, 2.4, 5.2), (14.6, 0.8, 3.2)),
        (2.2, (17.6, 2.2, 4.4), (19.5, 0.9, 4.3)),
        (4.4, (13.2, 2.0, -8.6), (13.0, 0.5, -11.4)),
        (6.6, (17.6, 2.8, -6.0), (20.4, 0.3, -9.3)),
        (8.6, (13.6, 2.0, 5.0), (12.0, 1.2, 3.75)),
    ], [(0.3, "Morning_Sound_Play")]))
    # The picnic: everyone by the blanket under the tree, bunting in the branches, balloons and confetti.
    lv.cutscene("Ending", [
        figure("father", "Father", (19.5, 0, -10.1), 40, sets=WAVE),
        figure("mother", "Mother", (21.4, 0, -10.0), 320, sets=CARRY),
        figure("daughter", "Daughter", (20.9, 0, -8.4), 200, sets=WAVE),
        figure("baby", "Baby", (20.2, 0.012, -9.0), 160),
        obj("Bunting", pos=(20.8, 2.3, -10.6), rot=(0, 15, 0), children=pp.bunting(3.4, sag=0.3)),
        obj("Balloons", pos=(19.35, 0, -8.7), children=pp.balloon_bunch(4, 1.2)),
        pp.confetti("Confetti", (20.4, 0.3, -9.3), 3.0, 2.2, 2.6),
        part("Sun_Glow", (20.4, 0.02, -9.3), (3.6, 0.01, 3.0), "highlight_core", "cylinder"),
    ], ending_flight([
        (0.0, (19.9, 1.7, -5.9), (20.4, 0.7, -9.4)),
        (3.0, (18.6, 1.5, -6.6), (20.5, 0.8, -9.5)),
        (5.4, (21.6, 1.7, -6.3), (20.3, 0.9, -9.5)),
    ], [(0.3, "BabyHappy_Sound_Play"), (2.4, "BabyHappy_Sound_Play")], 5.2))
    return lv
