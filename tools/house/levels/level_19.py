"""Level 19: Sick day."""
from family import LIE, SIT, WAVE, lie_lift, sit_drop
from scene import call, obj, part
import items as it
import props_care as pk
from levels.shots import views
from levels.common import GM, Level, door_ajar, ending_calls, ending_flight, figure, marked, objective, on

THERMOMETER_AT = (5.85, 0.915, 11.55)   # on the bathroom basin's rim
MEDICINE_AT = (17.3, 0.9, 7.0)          # on the kitchen counter
STOVE_RING = (16.06, 0.9, 6.99)         # the stove's front left ring
TRAY_AT = (15.1, 0.9, 7.0)              # on the counter by the fridge
BLANKET_AT = (15.1, 0.84, 10.3)         # on her dresser
BED = (14.8, 12.925)
PATIENT = dict(rot=(-90, 180, 0), sets=LIE)
PATIENT_AT = (BED[0], 0.63 + lie_lift(1.3), 12.28)   # her head on the pillow, not in it


def sickbed(covers="fabric_duvet_pink"):
    return [figure("daughter", "Daughter", PATIENT_AT, **PATIENT),
            part("Covers", (BED[0], 0.76, 12.72), (0.9, 0.08, 0.9), covers)]


def make():
    lv = Level(19, "Sick day",
               "Your daughter is ill in bed. Bring the thermometer and her medicine, warm some soup for her "
               "and tuck her in with a warm blanket.",
               80, [1, 7, 3], (7.0, 8.25), 0)
    lv.content = sickbed() + [
        lv.start_zone(door_ajar("Door_Bathroom") + [objective("Take the thermometer from the bathroom basin")]),
        it.pick("Thermometer", THERMOMETER_AT, pk.thermometer() + [it.highlight("Mark", (0, 0.005, 0), 0.3)],
                (0.24, 0.2, 0.2), [objective("Fetch her medicine from the kitchen counter"),
                                    on(lv.path("Content/Medicine"))], active=True, heading=90),
        it.pick("Medicine", MEDICINE_AT, pk.medicine() + [it.highlight("Mark", (0, 0.005, 0), 0.32)], (0.22, 0.25, 0.2),
                [objective("Warm the soup: light the stove under the pot"), on(lv.path("Content/Stove"))], heading=180),
        obj("Pot", pos=STOVE_RING, children=pk.soup_pot()),
        it.pick("Stove", STOVE_RING, [], (0.36, 0.3, 0.36),
                [call(GM, "Flame"), on(lv.path("Content/Flames")), on(lv.path("Content/Tray")),
                 objective("The soup is hot: take the bowl from the counter")]),
        obj("Flames", pos=STOVE_RING, active=False, children=pk.flames()),
        it.pick("Tray", TRAY_AT, pk.soup_bowl() + [it.highlight("Mark", (0, 0.005, 0), 0.4)], (0.4, 0.22, 0.3),
                [objective("Take the warm blanket from her dresser"), on(lv.path("Content/Blanket"))], heading=180),
        it.pick("Blanket", BLANKET_AT, pk.folded_blanket() + [it.highlight("Mark", (0, 0.005, 0), 0.45)],
                (0.5, 0.3, 0.38), [objective("Bring everything to her bed"), on(lv.path("Content/Bed_Spot"))],
                heading=90),
        it.pick("Bed_Spot", (BED[0], 0.55, 12.6), [it.highlight("Mark", (0, 0.08, 0), 0.6)], (1.0, 0.5, 1.4),
                [on(lv.path("Content/Cared_For")), objective("Get well soon!")] + ending_calls(lv, "Ending_Spot")),
        obj("Cared_For", active=False, children=[
            part("Blanket", (BED[0], 0.82, 12.72), (0.98, 0.05, 0.86), "blanket_wool"),
            obj("Tray", pos=(BED[0] - 0.74, 0.5, 13.35), children=pk.soup_bowl()),
            obj("Medicine", pos=(BED[0] - 0.62, 0.5, 13.58), children=pk.medicine()),
            obj("Thermometer", pos=(BED[0] - 0.86, 0.5, 13.58), children=pk.thermometer())]),
        obj("Bedside", pos=(BED[0] - 0.74, 0, 13.45), comps=[{"type": "BoxCollider", "size": [0.42, 0.5, 0.4],
                                                              "center": [0, 0.25, 0]}], children=[
            part("Body", (0, 0.25, 0), (0.42, 0.5, 0.4), "wood_light"),
            part("Drawer", (0, 0.32, 0.201), (0.36, 0.14, 0.01), "paint_pink")]),
        it.marker("Ending_Spot", (12.2, 0.92, 9.9), 45),
    ]
    lv.cutscene("Intro", sickbed() + [
        obj("Thermometer", pos=THERMOMETER_AT, rot=(0, 90, 0), children=marked(pk.thermometer(), 0.35)),
        obj("Medicine", pos=MEDICINE_AT, children=marked(pk.medicine(), 0.35)),
        obj("Pot", pos=STOVE_RING, children=pk.soup_pot()),
        obj("Blanket", pos=BLANKET_AT, rot=(0, 90, 0), children=pk.folded_blanket()),
    ], views([
        (0.0, (13.6, 1.8, 11.0), (14.8, 0.8, 12.9)),
        (2.4, (13.9, 1.6, 11.6), (14.8, 0.9, 13.3)),
        (4.4, (7.2, 2.2, 10.2), (5.9, 0.9, 11.6)),
        (6.4, (16.4, 3.0, 4.6), (16.5, 0.9, 7.0)),
        (8.4, (13.4, 2.4, 9.6), (15.1, 0.9, 10.3)),
        (10.0, (7.0, 2.2, 6.4), (7.0, 1.2, 8.6)),
    ]))
    lv.cutscene("Ending", [
        # The mother sits on the edge of the bed, her legs over its side.
        figure("mother", "Mother", (14.45, sit_drop(1.7) + 0.07, 12.85), 270, sets=SIT),
        figure("father", "Father", (13.5, 0, 10.6), 50, sets=WAVE),
    ], ending_flight([
        (0.0, (13.15, 1.8, 13.8), (15.0, 0.7, 12.5)),
        (3.0, (13.25, 1.7, 13.6), (15.0, 0.7, 12.6)),
        (5.0, (13.15, 1.8, 13.75), (14.9, 0.75, 12.5)),
    ], [(0.5, "BabyHappy_Sound_Play")], 4.8))
    return lv
