"""Level 5: Tidy up. The doors of this level open as soon as the player looks at them."""
from family import WAVE
from scene import obj
import items as it
import props_kids as kid
from levels.common import Level, closing, ending_calls, figure, intro_tour, marked, objective, on, tour

# name, visual, where it lies, its collider, heading
TOYS = [
    ("Rattle", kid.rattle, (15.95, 0.96, 12.3), (0.14, 0.14, 0.3), 0),
    ("Doll", kid.doll, (14.6, 0.56, 12.2), (0.16, 0.28, 0.16), 180),
    ("Toy_Car", kid.toy_car, (10.72, 0.82, 5.6), (0.16, 0.14, 0.22), 250),
    ("Teddy", kid.teddy, (4.1, 0.49, 4.3), (0.3, 0.7, 0.3), 0),  # above the sofa's own box
    ("Ball", kid.ball, (3.85, 0.42, 5.55), (0.22, 0.22, 0.22), 0),
]
# Where each sits on the closed toy box at the end.
ON_BOX = {"Teddy": ((0.33, 0.48, 1.12), 90), "Doll": ((0.3, 0.48, 1.36), 90), "Rattle": ((0.45, 0.48, 1.35), 20),
          "Toy_Car": ((0.36, 0.48, 1.56), 80), "Ball": ((0.35, 0.48, 1.72), 0)}


def make():
    lv = Level(5, "Tidy up",
               "Toys everywhere! Find the five toys around the house and put them in the toy box in the "
               "living room. The doors open as soon as you look at them.",
               100, [4, 3, 5], (17.75, 8.25), 0)
    counter = lv.path("Content/Toys")
    toys = []
    for name, visual, at, size, heading in TOYS:
        toys.append(it.pick(name, at, marked(visual(), max(size[0], size[2]) + 0.18),
                            size, [it.count(counter)], active=True, heading=heading))
    box_at = (0.35, 0.48, 1.4)
    on_box = [obj(name, pos=ON_BOX[name][0], rot=(0, ON_BOX[name][1], 0), children=visual())
              for name, visual, _, _, _ in TOYS]
    lv.content = [
        lv.start_zone([objective("Find the five toys around the house: 0 of 5")]),
        it.counter("Toys", 5, "Find the five toys around the house: {0} of {1}",
                   [objective("Put the toys in the toy box in the living room"), on(lv.path("Content/Box_Spot"))]),
    ] + toys + [
        it.pick("Box_Spot", box_at, [it.highlight("Mark", (0, 0.01, 0), 0.7)], (0.8, 0.3, 0.45),
                [on(lv.path("Content/Toys_In_Box")), objective("All tidy!")] + ending_calls(lv, "Ending_Spot"),
                heading=90),
        obj("Toys_In_Box", active=False, children=on_box),
        it.marker("Ending_Spot", (6.5, 0.92, 5.6), 90),
    ]
    lv.cutscene("Intro", [
        obj("Toys", children=[obj(name, pos=at, rot=(0, heading, 0),
                                  children=marked(visual(), max(size[0], size[2]) + 0.2))
                              for name, visual, at, size, heading in TOYS]),
        it.highlight("Box_Mark", (1.0, 0.01, 1.4), 0.8),
    ], intro_tour([
        (1.8, (17.6, 2.0, 11.0), (15.95, 0.95, 12.3), (17.3, 1.8, 11.3), (15.95, 0.95, 12.3)),
        (1.8, (13.6, 2.0, 10.2), (14.6, 0.6, 12.2), (13.8, 1.8, 10.5), (14.6, 0.6, 12.2)),
        (1.8, (9.2, 1.9, 4.2), (10.7, 0.85, 5.6), (9.3, 1.8, 4.6), (10.7, 0.85, 5.6)),
        (2.2, (6.2, 2.0, 6.6), (4.0, 0.5, 4.8), (5.8, 1.8, 6.3), (4.0, 0.5, 4.8)),
        (2.0, (2.6, 1.9, 3.2), (0.35, 0.45, 1.4), (2.3, 1.7, 2.9), (0.35, 0.45, 1.4)),
    ], [(0.4, "BabyHappy_Sound_Play")]))
    lv.cutscene("Ending", [
        obj("Toys", children=[obj(name, pos=ON_BOX[name][0], rot=(0, ON_BOX[name][1], 0), children=visual())
                              for name, visual, _, _, _ in TOYS]),
        figure("daughter", "Daughter", (1.45, 0, 2.7), 130, sets=WAVE),
        figure("baby", "Baby", (1.4, 0, 0.7), 60),
        figure("mother", "Mother", (2.35, 0, 2.75), 235),
    ], tour([
        (2.6, (4.3, 1.6, 1.2), (0.8, 0.7, 1.8), (3.9, 1.5, 1.3), (0.8, 0.7, 1.8)),
        (2.4, (2.5, 1.05, 0.35), (0.4, 0.55, 1.45), (2.35, 1.1, 0.5), (0.4, 0.55, 1.45)),
    ], [(0.5, "BabyHappy_Sound_Play"), (3.0, "BabyHappy_Sound_Play")] + closing(4.9)))
    return lv
