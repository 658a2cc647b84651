"""Level 16: Spring cleaning."""
from family import HOLD, WAVE
from scene import call, obj, part
import items as it
import props_chores as pc
from levels.shots import views
from levels.common import GM, Level, door_ajar, ending_calls, ending_flight, figure, marked, objective, off, on
from levels.house_paths import furniture

BROOM_AT = (10.8, 0, 10.5)           # the laundry's own broom, by the shelves
DUST_1 = (9.2, 0, 5.2)
DUST_2 = (9.9, 0, 2.3)
BUCKET_AT = (8.45, 0, 6.9)
MUD_AT = (17.4, 0, 1.3)              # footprints in from the garden door
WINDOW = (14.0, 1.0, 0.09)           # the kitchen window's sill, inside
FLOOR_TARGET = (0.5, 1.2, 0.5)       # floor things: tall enough for the look ray to meet from standing
MOPPING = 2.0                        # seconds she stands mopping the footprints


def wipe_effect(lv):
    """The cloth rubbing across the pane, then gone."""
    y, z = WINDOW[1], WINDOW[2] + 0.05
    return it.effect("Wipe", (WINDOW[0], 0, 0), [obj("Cloth", children=[
        part("Cloth", (0, 0, 0), (0.18, 0.16, 0.03), "plastic_yellow"),
        part("Glint", (0, 0, 0.02), (0.3, 0.3, 0.005), "lamp_glow", "sphere")])],
        [{"path": "Cloth", "property": "position", "keys": [
            [0, [-0.5, y + 0.3, z]], [0.3, [0.4, y + 0.5, z]], [0.6, [-0.4, y + 0.7, z]], [0.9, [0.5, y + 0.85, z]]]}],
        0.9)


def make():
    lv = Level(16, "Spring cleaning",
               "Spring cleaning! Take the broom and sweep the hall, mop the muddy kitchen floor and wipe the "
               "kitchen window until it shines.",
               85, [2, 6], (9.75, 8.25), 15)
    sweep = lv.path("Content/Sweep")
    lv.content = [
        lv.start_zone(door_ajar("Door_Laundry") + [objective("Take the broom from the laundry")]),
        it.pick("Broom", BROOM_AT, [], (0.4, 1.4, 0.2),
                [off(furniture("Laundry", "Broom")), objective("Sweep the dust in the hall: 0 of 2"),
                 on(lv.path("Content/Dust_1")), on(lv.path("Content/Dust_2"))], active=True),
        it.counter("Sweep", 2, "Sweep the dust in the hall: {0} of {1}",
                   [on(lv.path("Content/Broom_Leaning")), call(GM, "wahing_Machine"),
                    objective("The hall is swept! Now take the mop and bucket"), on(lv.path("Content/Mop"))]),
        it.pick("Dust_1", DUST_1, marked(pc.dust_pile(), 0.5), FLOOR_TARGET,
                [it.count(sweep)]),
        it.pick("Dust_2", DUST_2, marked(pc.dust_pile(), 0.5), FLOOR_TARGET,
                [it.count(sweep)], heading=40),
        obj("Broom_Leaning", pos=(8.25, 0, 1.0), rot=(0, 0, -12), active=False, children=pc.broom()),
        it.pick("Mop", BUCKET_AT, pc.mop_and_bucket(), (0.45, 1.2, 0.45),
                [objective("Mop the muddy footprints in the kitchen: stand on them a moment"),
                 on(lv.path("Content/Mop_Zone"))]),
        obj("Mud", pos=MUD_AT, rot=(0, 30, 0), children=pc.muddy_prints()),
        it.stay_zone("Mop_Zone", (MUD_AT[0], 0, MUD_AT[2]), (1.0, 2.0, 1.0), MOPPING,
                     [off(lv.path("Content/Mud")), on(lv.path("Content/Wet_Floor")), on(lv.path("Content/Bucket_Used")),
                      objective("Wipe the kitchen window"), on(lv.path("Content/Window"))]),
        obj("Wet_Floor", pos=(MUD_AT[0], 0.003, MUD_AT[2]), active=False, children=[
            part("Shine", (0, 0, 0), (0.9, 0.004, 0.8), "water", "cylinder")]),
        obj("Bucket_Used", pos=(16.7, 0, 0.55), active=False, children=pc.mop_and_bucket()),
        obj("Window", pos=WINDOW, active=False, children=[
            obj("Smudges", pos=(0, 0.1, 0), children=pc.window_smudges(1.4)),
            obj("Spray", pos=(0.5, -0.02, 0.08), children=pc.spray_and_cloth()),
            it.use_spot("Pane", (0, 0, 0), (1.4, 1.0, 0.08), lv.path("Content/Wipe"),
                        [off(lv.path("Content/Window")), objective("The house is sparkling clean!")]
                        + ending_calls(lv, "Ending_Spot"), active=True, center=(0, 0.5, 0.02))]),
        wipe_effect(lv),
        it.marker("Ending_Spot", (19.0, 0.92, 5.9), 225),
    ]
    sparkles = [part("Sparkle_%d" % i, (x, y, 0.1), (0.06, 0.06, 0.06), "lamp_glow", "sphere")
                for i, (x, y) in enumerate([(13.5, 1.9), (14.4, 1.4), (13.8, 1.2), (14.6, 1.95)])]
    lv.cutscene("Intro", [
        obj("Dust_1", pos=DUST_1, children=marked(pc.dust_pile(), 0.55)),
        obj("Dust_2", pos=DUST_2, children=marked(pc.dust_pile(), 0.55)),
        obj("Mud", pos=MUD_AT, rot=(0, 30, 0), children=pc.muddy_prints()),
        obj("Smudges", pos=(WINDOW[0], WINDOW[1] + 0.1, WINDOW[2]), children=pc.window_smudges(1.4)),
        it.highlight("Broom_Mark", (10.4, 0.01, 10.5), 0.7),
        obj("Bucket", pos=BUCKET_AT, children=pc.mop_and_bucket()),
    ], views([
        (0.0, (9.75, 4.2, 9.2), (10.6, 0.6, 10.6)),
        (2.2, (9.5, 4.0, 7.4), (9.5, 0.2, 3.6)),
        (4.6, (15.4, 3.0, 3.4), (17.4, 0.2, 1.3)),
        (6.6, (14.0, 1.7, 2.2), (14.0, 1.5, 0.1)),
        (8.4, (9.75, 2.2, 6.6), (9.75, 1.2, 8.6)),
    ], [(0.3, "washingMachine_Sound_Play")]))
    lv.cutscene("Ending", [
        figure("father", "Father", (15.2, 0, 1.4), 150, sets=WAVE),
        figure("daughter", "Daughter", (13.0, 0, 1.3), 200, sets=WAVE),
        figure("mother", "Mother", (14.1, 0, 1.05), 180, sets=HOLD),
        obj("Sparkles", children=sparkles),
    ], ending_flight([
        (0.0, (14.2, 1.6, 4.6), (14.1, 1.2, 0.5)),
        (3.0, (14.6, 1.5, 4.1), (14.0, 1.3, 0.3)),
        (5.0, (13.8, 1.6, 4.3), (14.1, 1.2, 0.6)),
    ], [(0.4, "washingMachine_Sound_Play"), (2.4, "BabyHappy_Sound_Play")], 4.8))
    return lv
