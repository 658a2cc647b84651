"""Level 15: Welcome home, the last level of the next-level chain."""
from family import HOLD, SIT, WAVE, sit_drop
from scene import call, obj, part
import items as it
import props_care as pk
from levels.shots import views
from levels.common import GM, Level, door_ajar, ending_calls, ending_flight, figure, marked, objective, off, on

FATHER_AT_DOOR = ((9.5, 0, -1.05), 0)
BRIEFCASE_AT = (9.5, 0.82, -0.62)       # held out in front of him
LETTERBOX = (10.7, -3.0)               # beside the garden path
SLIPPERS_AT = (10.72, 0.44, 1.3)       # on the shoe rack
FATHER_ON_SOFA = ((3.05, sit_drop(1.8) + 0.02, 4.3), 0)
POT_AT = (16.06, 0.9, 6.99)            # on the stove's front left ring
TABLE_TOP = (14.0, 0.77, 3.2)


def letterbox():
    return [part("Post", (0, 0.5, 0), (0.08, 1.0, 0.08), "wood_dark"),
            part("Box", (0, 1.1, 0), (0.22, 0.22, 0.36), "plastic_red"),
            part("Roof", (0, 1.23, 0), (0.24, 0.06, 0.38), "plastic_red", "cylinder", rot=(90, 0, 0)),
            part("Slot", (-0.112, 1.12, 0), (0.005, 0.03, 0.2), "black_glossy")]


# His way in once she has his briefcase: through the hall and the living room door to the sofa,
# (seconds, x, z, heading), so he leaves the doorstep on foot rather than vanishing from it.
FATHER_WAY = [(0.0, 9.5, -1.05, 0), (1.8, 9.5, 3.5, 0), (2.4, 8.9, 3.75, -90), (4.2, 4.4, 3.9, -90),
              (5.0, 3.3, 4.5, -30), (5.4, FATHER_ON_SOFA[0][0], 4.6, 0)]


def father_goes_in():
    """The father walking in; at the sofa he sits down: the clip hands over to the seated figure."""
    end = FATHER_WAY[-1][0]
    clip = {"name": "Goes_In", "length": end + 0.05, "loop": False, "tracks": [
        {"path": "Walker", "property": "position", "keys": [[t, [x, 0, z]] for t, x, z, _ in FATHER_WAY]},
        {"path": "Walker", "property": "rotation", "keys": [[t, [0, h, 0]] for t, _, _, h in FATHER_WAY]},
        {"path": "Walker", "property": "active", "keys": [[0, True], [end, False]]},
        {"path": "Seated", "property": "active", "keys": [[0, False], [end, True]]},
    ]}
    return obj("Father_Home", active=False, comps=[{"type": "Animation", "clips": [clip]}], children=[
        # Placed on his way (the clip moves him from the doorstep), never inside the one waiting there.
        figure("father_business", "Walker", (FATHER_WAY[1][1], 0, FATHER_WAY[1][2]), 0),
        dict(figure("father_business", "Seated", FATHER_ON_SOFA[0], FATHER_ON_SOFA[1], sets=SIT), active=False),
    ])


def make():
    lv = Level(15, "Welcome home",
               "Your husband is home from work! Open the door for him, bring him the newspaper and his "
               "slippers, then serve dinner on the dining table.",
               100, [5, 8, 6], (8.8, 3.75), 170)
    business = dict(sets=HOLD)
    lv.content = [
        lv.start_zone(door_ajar("Door_Living") + [objective("The bell! Open the front door and take his briefcase")]),
        figure("father_business", "Father_At_Door", FATHER_AT_DOOR[0], FATHER_AT_DOOR[1], **business),
        it.pick("Briefcase", BRIEFCASE_AT, pk.briefcase(), (0.46, 0.4, 0.16),
                [off(lv.path("Content/Father_At_Door")), on(lv.path("Content/Father_Home")),
                 objective("Fetch the newspaper from the letterbox by the path"), on(lv.path("Content/Newspaper"))],
                active=True),
        obj("Letterbox", pos=(LETTERBOX[0], 0, LETTERBOX[1]), comps=[{"type": "BoxCollider", "size": [0.25, 1.3, 0.4],
                                                                       "center": [0, 0.65, 0]}],
            children=letterbox()),
        it.pick("Newspaper", (LETTERBOX[0] - 0.16, 1.08, LETTERBOX[1]), pk.newspaper(), (0.14, 0.14, 0.34),
                [objective("Take his slippers from the shoe rack"), on(lv.path("Content/Slippers"))], heading=90),
        it.pick("Slippers", SLIPPERS_AT, pk.slippers() + [it.highlight("Mark", (0, 0.11, 0), 0.3)], (0.3, 0.6, 0.34),
                [objective("Give him the newspaper and slippers: he is on the sofa"),
                 on(lv.path("Content/Father_Spot"))], heading=270),
        father_goes_in(),
        it.pick("Father_Spot", (3.05, 0, 4.95), [it.highlight("Mark", (0, 0.01, 0.1), 0.45)], (0.55, 1.2, 0.3),
                [on(lv.path("Content/Slippers_On")), on(lv.path("Content/Paper_Read")), call(GM, "Baby_Happy"),
                 objective("Dinner! Take the pot from the stove"), on(lv.path("Content/Pot"))]),
        obj("Slippers_On", pos=(3.05, 0, 4.95), active=False, children=pk.slippers()),
        obj("Paper_Read", pos=(3.05, 0.62, 4.72), rot=(-10, 0, 0), active=False, children=pk.newspaper_open()),
        it.pick("Pot", POT_AT, pk.dinner_pot() + [it.highlight("Mark", (0, 0.005, 0), 0.35)], (0.34, 0.3, 0.34),
                [objective("Serve dinner on the dining table"), on(lv.path("Content/Table_Spot"))]),
        it.pick("Table_Spot", TABLE_TOP, marked([], 0.6), (1.5, 0.3, 0.85),
                [on(lv.path("Content/Dinner")), off(lv.path("Content/Father_Home")), objective("Welcome home!")] + ending_calls(lv, "Ending_Spot")),
        obj("Dinner", pos=TABLE_TOP, active=False, children=pk.dinner_table()),
        it.marker("Ending_Spot", (18.5, 0.92, 5.8), 235),
    ]
    lv.cutscene("Intro", [
        figure("father_business", "Father", (9.5, 0, -1.6), 0, sets=WAVE),
        obj("Briefcase", pos=(9.85, 0, -1.45), children=pk.briefcase()),
        obj("Paper", pos=(LETTERBOX[0] - 0.16, 1.08, LETTERBOX[1]), rot=(0, 90, 0), children=pk.newspaper()),
        obj("Slippers", pos=SLIPPERS_AT, rot=(0, 270, 0), children=pk.slippers() + [it.highlight("Mark", (0, 0.11, 0), 0.35)]),
        obj("Pot", pos=POT_AT, children=pk.dinner_pot()),
        it.highlight("Table_Mark", (TABLE_TOP[0], TABLE_TOP[1] + 0.005, TABLE_TOP[2]), 0.7),
    ], views([
        (0.0, (9.6, 1.7, -5.2), (9.5, 1.2, -1.4)),
        (2.4, (10.2, 1.5, -4.3), (10.4, 1.0, -2.6)),
        (4.4, (9.2, 3.6, 3.6), (10.7, 0.5, 1.4)),
        (6.6, (15.0, 3.6, 4.6), (16.1, 0.9, 7.0)),
        (8.4, (12.0, 3.6, 1.4), (14.0, 0.8, 3.2)),
        (10.2, (7.2, 2.4, 1.2), (5.6, 1.2, 3.0)),
    ], [(0.3, "Door_Bell_Sound_Play"), (1.6, "Door_Bell_Sound_Play")]))
    lv.cutscene("Ending", [
        figure("father_business", "Father", (13.6, sit_drop(1.8), 2.3), 0, sets=SIT),
        figure("daughter", "Daughter", (14.4, sit_drop(1.3) + 0.02, 4.05), 180, sets=SIT),
        figure("mother", "Mother", (15.2, 0, 3.6), 250, sets=HOLD),
        figure("baby", "Baby", (15.05, 0, 2.6), 300),
        obj("Slippers", pos=(13.6, 0, 1.9), children=pk.slippers()),
    ], ending_flight([
        (0.0, (16.2, 1.7, 5.2), (14.0, 0.9, 3.0)),
        (3.0, (15.9, 1.5, 4.7), (13.9, 0.9, 2.8)),
        (5.4, (16.3, 1.6, 4.9), (14.1, 0.9, 3.0)),
    ], [(0.4, "Door_Bell_Sound_Play"), (1.6, "BabyHappy_Sound_Play")], 5.2))
    return lv
