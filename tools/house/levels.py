"""Levels 1 to 3. Each level is one prefab: its start marker, its content (switched on when the
intro ends) and its cutscenes. Tasks chain through callback lists: an item or a zone hides itself,
names the next task in the objective label and switches on the next task's target."""
import items as it
from clips import flight, write_clip
from family import HOLD, SIT, WAVE, sit_drop
from scene import call, instance, obj, part, write_prefab
from ui_paths import DOOR_HINT, OBJECTIVE_TEXT, PICK_HINT

GM = it.GM


def objective(text):
    return call(OBJECTIVE_TEXT, "SetText", text)


def on(path):
    return call(path, "SetActive", True)


def off(path):
    return call(path, "SetActive", False)


def figure(prefab, name, pos, heading=0, sets=None, rot=None):
    return instance("family/" + prefab, name, pos=pos, rot=rot or (0, heading, 0), sets=sets)


def resolve_self(node, path):
    """Replaces "<self>" targets with the node's own path inside the level prefab."""
    here = path + "/" + node["name"] if path else node.get("name", "")
    for c in node.get("components", []):
        for e in c.get("Action_PerForm", []):
            if e["target"] == "<self>":
                e["target"] = "./" + here
    for ch in node.get("children", []):
        if "name" in ch:
            resolve_self(ch, here)


class Level:
    def __init__(self, number, title, info, time, doors, start, start_heading):
        self.number = number  # as the player sees it: index + 1
        self.root = "/Levels/Level_%d" % number
        self.title, self.info, self.time, self.doors = title, info, time, doors
        self.start, self.start_heading = start, start_heading
        self.content, self.cutscenes, self.clips = [], [], []

    def path(self, rel):
        return self.root + "/" + rel

    def cutscene(self, name, children, clip):
        clip_name = "L%d_%s" % (self.number, name)
        self.cutscenes.append(obj(name, active=False, children=children))
        self.clips.append((clip_name, clip))

    def prefab(self):
        content = obj("Content", active=False, children=self.content)
        cut = obj("CutScenes", active=False, children=self.cutscenes)
        root = obj("Level_%d" % self.number, children=[
            it.marker("Start", (self.start[0], 0.92, self.start[1]), self.start_heading), content, cut])
        for ch in (content, cut):
            resolve_self(ch, "")
        return root

    def record(self):
        return {
            "info": self.info, "time": self.time, "doors": self.doors,
            "content": self.path("Content"), "start": self.path("Start"), "cutscenes": self.path("CutScenes"),
            "inner": [self.path("CutScenes/" + c["name"]) for c in self.cutscenes],
            "clips": [name for name, _ in self.clips],
        }


def ending_calls(level, spot):
    """The last task: the player steps out of the camera's way and the ending plays."""
    return [call(GM, "Position_change", level.path("Content/" + spot)), call(GM, "CutScene_Show")]


def closing(t):
    """The ending's last events: the level is complete, then the cutscene ends."""
    return [(t, "Complete_True"), (t + 0.1, "hide_cutscene")]


# Level 1: Good morning ----------------------------------------------------------------------

def level_1():
    lv = Level(1, "Good morning",
               "Good morning! The baby is awake and hungry. Open the bedroom door, take her milk bottle "
               "from the kitchen and bring it to her crib.",
               120, [0, 7, 4], (3.9, 11.3), 180)
    milk_at = (15.55, 0.9, 7.12)
    crib_at = (18.8, 0, 13.575)
    father_in_bed = dict(rot=(-90, 180, 0), sets={"Leg_L/Knee/Foot": {"transform": {"rotation": [90, 0, 0]}},
                                                  "Leg_R/Knee/Foot": {"transform": {"rotation": [90, 0, 0]}}})
    lv.content = [
        it.zone("Start_Zone", (3.9, 0, 11.3), (1.4, 2.0, 1.4),
                [objective("Walk to the bedroom door and open it")]),
        # Out in the corridor: the look lesson, then the errand.
        it.zone("Corridor_Zone", (3.0, 0, 8.2), (1.6, 2.0, 0.9),
                [call(GM, "Tutorial2"), off(DOOR_HINT), objective("Take the milk bottle from the kitchen"),
                 on(lv.path("Content/Milk_Bottle"))]),
        it.pick("Milk_Bottle", milk_at, it.milk_bottle() + [it.highlight("Mark", (0, 0, 0), 0.3)], (0.24, 0.34, 0.24),
                [off(PICK_HINT), objective("Bring the milk bottle to the baby's crib"), on(lv.path("Content/Crib_Spot"))]),
        it.pick("Crib_Spot", (crib_at[0], 0.5, crib_at[2] - 0.1), [it.highlight("Mark", (0.15, 0.05, 0), 0.5)],
                (1.1, 0.75, 0.75), [on(lv.path("Content/Bottle_In_Crib")), objective("The baby has her milk!")]
                + ending_calls(lv, "Ending_Spot")),
        obj("Bottle_In_Crib", pos=(crib_at[0] + 0.35, 0.56, crib_at[2] - 0.05), rot=(0, 0, 80), active=False,
            children=it.milk_bottle()),
        figure("baby", "Baby", (crib_at[0] - 0.2, 0.53, crib_at[2]), 180),
        figure("father", "Father_Asleep", (1.6, 0.66, 11.95), **father_in_bed),
        part("Blanket", (1.6, 0.68, 12.55), (0.72, 0.16, 1.3), "fabric_duvet"),
        it.marker("Ending_Spot", (17.75, 0.92, 9.55), 15),
    ]
    lv.cutscene("Intro", [
        obj("Milk", pos=milk_at, children=it.milk_bottle() + [it.highlight("Mark", (0, 0, 0), 0.35)]),
        figure("baby", "Baby", (crib_at[0] - 0.2, 0.53, crib_at[2]), 180),
        figure("father", "Father_Asleep", (1.6, 0.66, 11.95), **father_in_bed),
        part("Blanket", (1.6, 0.68, 12.55), (0.72, 0.16, 1.3), "fabric_duvet"),
        it.highlight("Door_Mark", (3.0, 0.01, 9.6), 0.8),
    ], flight([
        (0.0, (3.2, 5.2, 7.6), (2.8, 0.5, 11.6)),
        (2.2, (3.6, 4.6, 8.6), (3.0, 0.6, 11.0)),
        (4.4, (13.6, 4.2, 4.6), (15.5, 0.9, 7.1)),
        (6.6, (18.0, 4.4, 9.6), (18.8, 0.6, 13.4)),
        (8.2, (5.2, 2.4, 9.6), (3.5, 1.0, 11.6)),
    ], [(0.0, "Fade_Screen"), (0.3, "Morning_Sound_Play"), (8.3, "hide_cutscene")], 8.4))
    lv.cutscene("Ending", [
        figure("mother", "Mother", (17.55, 0, 12.85), 65, sets=HOLD),
        figure("father", "Father", (19.55, 0, 12.35), 275, sets=WAVE),
    ], flight([
        (0.0, (17.9, 1.55, 10.2), (18.8, 0.75, 13.4)),
        (3.0, (18.2, 1.35, 11.3), (18.75, 0.7, 13.5)),
        (5.0, (17.8, 1.5, 11.0), (18.5, 0.8, 13.3)),
    ], [(0.0, "Fade_Screen"), (0.4, "BabyHappy_Sound_Play"), (2.6, "BabyHappy_Sound_Play")] + closing(4.8), 5.0))
    return lv


# Level 2: Breakfast -------------------------------------------------------------------------

def level_2():
    lv = Level(2, "Breakfast",
               "Breakfast time. Toast the bread, take a plate and the juice from the fridge, and serve it "
               "at the dining table where your husband is waiting.",
               120, [6], (9.3, 3.75), 90)
    bread_at = (15.3, 0.9, 7.1)
    toaster_at = (14.75, 0.9, 7.075)
    plate_at = (19.5, 0.9, 5.75)
    juice_at = (13.975, 0.86, 7.02)
    table_at = (14.0, 0, 3.2)
    father_sit = dict(sets=SIT)
    father_at = (13.6, sit_drop(1.8), 2.3)
    lv.content = [
        it.zone("Start_Zone", (9.3, 0, 3.75), (1.2, 2.0, 1.2), [objective("Open the kitchen door")]),
        it.zone("Kitchen_Zone", (11.9, 0, 3.5), (1.2, 2.0, 1.4),
                [objective("Take the bread from the counter"), on(lv.path("Content/Bread"))]),
        it.pick("Bread", bread_at, it.bread_loaf() + [it.highlight("Mark", (0, 0, 0), 0.42)], (0.4, 0.3, 0.3),
                [objective("Put the bread into the toaster"), on(lv.path("Content/Toaster_Spot"))]),
        it.pick("Toaster_Spot", toaster_at, [it.highlight("Mark", (0, 0, 0), 0.4)], (0.36, 0.34, 0.3),
                [on(lv.path("Content/Toast_In_Toaster")), objective("Take a plate from the counter by the sink"),
                 on(lv.path("Content/Plate")), call(GM, "CutScene_Show")]),
        obj("Toast_In_Toaster", pos=toaster_at, active=False, children=[
            obj("Toast", pos=(0, 0.03, 0), comps=[{"type": "Animation", "clips": ["Toast_Pop"]}],
                children=it.toast_slices())]),
        it.pick("Plate", plate_at, it.plate() + [it.highlight("Mark", (0, 0, 0), 0.36)], (0.32, 0.16, 0.32),
                [objective("Get the juice from the fridge"), on(lv.path("Content/Juice"))], heading=270),
        it.pick("Juice", juice_at, it.juice_carton(), (0.16, 0.3, 0.16),
                [objective("Serve breakfast at the dining table"), on(lv.path("Content/Table_Spot"))], heading=180),
        it.pick("Table_Spot", (table_at[0], 0.77, table_at[2]), [it.highlight("Mark", (-0.4, 0, -0.2), 0.5)],
                (1.5, 0.3, 0.85), [on(lv.path("Content/Breakfast")), objective("Enjoy your breakfast!")]
                + ending_calls(lv, "Ending_Spot")),
        obj("Breakfast", pos=(13.6, 0.77, 2.95), active=False, children=it.breakfast()),
        figure("father_business", "Father", father_at, **father_sit),
        it.marker("Ending_Spot", (16.6, 0.92, 5.6), 235),
    ]
    lv.cutscene("Intro", [
        figure("father_business", "Father", father_at, **father_sit),
        obj("Bread", pos=bread_at, children=it.bread_loaf() + [it.highlight("Mark", (0, 0, 0), 0.45)]),
        it.highlight("Fridge_Mark", (13.975, 0.01, 6.4), 0.8),
        it.highlight("Plate_Mark", (19.5, 0.91, 5.75), 0.4),
    ], flight([
        (0.0, (9.5, 4.5, 1.0), (10.8, 0.8, 3.8)),
        (2.4, (13.2, 4.0, 3.5), (15.0, 0.9, 7.1)),
        (4.6, (17.5, 3.8, 3.0), (19.5, 0.9, 5.6)),
        (6.8, (16.4, 2.6, 5.0), (13.8, 0.9, 2.6)),
        (8.4, (11.2, 2.4, 1.6), (9.3, 1.2, 3.75)),
    ], [(0.0, "Fade_Screen"), (0.3, "Morning_Sound_Play"), (8.5, "hide_cutscene")], 8.6))
    lv.cutscene("Toast", [], flight([
        (0.0, (14.4, 1.35, 6.3), (14.75, 1.0, 7.1)),
        (2.2, (14.6, 1.25, 6.45), (14.75, 1.0, 7.1)),
    ], [(2.2, "hide_cutscene")], 2.3))
    lv.cutscene("Ending", [
        figure("daughter_school", "Daughter", (14.4, sit_drop(1.3) + 0.02, 4.05), 180, sets=SIT),
        figure("baby", "Baby", (15.05, 0, 3.3), 270),
    ], flight([
        (0.0, (15.9, 1.6, 4.9), (13.8, 0.8, 2.7)),
        (3.0, (15.2, 1.4, 4.3), (13.7, 0.9, 2.6)),
        (5.0, (15.5, 1.5, 4.6), (13.9, 0.8, 2.8)),
    ], [(0.0, "Fade_Screen"), (0.5, "Morning_Sound_Play"), (2.0, "BabyHappy_Sound_Play")] + closing(4.8), 5.0))
    return lv


# Level 3: Laundry day -----------------------------------------------------------------------

def level_3():
    lv = Level(3, "Laundry day",
               "Laundry day. Collect the dirty clothes from your daughter's room and the bathroom, load the "
               "washing machine and start it.",
               150, [3, 1, 2], (11.6, 8.25), 90)
    shirt_at = (14.8, 0.55, 12.4)
    socks_at = (11.95, 0.475, 12.3)
    towel_at = (5.85, 0.585, 10.6)
    washer_at = (9.2, 0, 13.625)
    lv.content = [
        it.zone("Start_Zone", (11.6, 0, 8.25), (1.2, 2.0, 1.2),
                [objective("Collect the dirty clothes: first the shirt in your daughter's room")]),
        it.pick("Shirt", shirt_at, it.shirt() + [it.highlight("Mark", (0, 0, 0), 0.5)], (0.55, 0.3, 0.5),
                [objective("Now the socks on her chair"), on(lv.path("Content/Socks"))], active=True, heading=10),
        it.pick("Socks", socks_at, it.socks() + [it.highlight("Mark", (0, 0, 0), 0.34)], (0.34, 0.34, 0.34),
                [objective("And the wet towel in the bathroom"), on(lv.path("Content/Towel"))]),
        it.pick("Towel", towel_at, it.towel() + [it.highlight("Mark", (0, 0, 0), 0.42)], (0.44, 0.26, 0.36),
                [objective("Put the clothes into the washing machine"), on(lv.path("Content/Washer_Spot"))]),
        it.pick("Washer_Spot", (washer_at[0], 0.2, washer_at[2] - 0.42), [it.highlight("Mark", (0, 0.7, 0.12), 0.5)],
                (0.58, 0.72, 0.3), [on(lv.path("Content/Clothes_In_Drum")), objective("Start the washing machine"),
                                    on(lv.path("Content/Washer_Button"))]),
        obj("Clothes_In_Drum", pos=(washer_at[0], 0.42, washer_at[2] - 0.305), active=False,
            children=it.laundry_in_drum()),
        it.pick("Washer_Button", (washer_at[0] + 0.18, 0.7, washer_at[2] - 0.36), [
            part("Light", (0, 0.1, 0.02), (0.05, 0.05, 0.05), "lamp_glow", "sphere")], (0.26, 0.24, 0.14),
            [objective("The washing is on!")] + ending_calls(lv, "Ending_Spot")),
        it.marker("Ending_Spot", (9.75, 0.92, 9.5), 0),
    ]
    lv.cutscene("Intro", [
        obj("Shirt", pos=shirt_at, rot=(0, 10, 0), children=it.shirt() + [it.highlight("Mark", (0, 0, 0), 0.55)]),
        obj("Socks", pos=socks_at, children=it.socks()),
        obj("Towel", pos=towel_at, children=it.towel()),
        it.highlight("Washer_Mark", (washer_at[0], 0.01, washer_at[2] - 0.7), 0.8),
        figure("daughter", "Daughter", (13.9, 0, 10.6), 200),
    ], flight([
        (0.0, (13.2, 5.0, 7.6), (13.6, 0.5, 11.6)),
        (2.6, (12.4, 4.2, 9.0), (12.8, 0.5, 12.0)),
        (5.0, (7.0, 4.4, 8.4), (6.6, 0.6, 11.0)),
        (7.2, (9.75, 3.6, 9.8), (9.3, 0.5, 13.2)),
        (8.8, (10.6, 2.0, 7.9), (12.4, 1.2, 8.3)),
    ], [(0.0, "Fade_Screen"), (0.3, "Morning_Sound_Play"), (6.9, "washingMachine_Sound_Play"),
        (8.9, "hide_cutscene")], 9.0))
    lv.cutscene("Ending", [
        obj("Drum", pos=(washer_at[0], 0.42, washer_at[2] - 0.31), comps=[{"type": "Animation", "clips": ["Drum_Spin"]}],
            children=it.laundry_in_drum()),
        figure("daughter", "Daughter", (10.35, 0, 12.55), 215, sets=WAVE),
        figure("baby", "Baby", (10.0, 0, 12.7), 230),
    ], flight([
        (0.0, (9.6, 1.5, 10.1), (9.3, 0.6, 13.4)),
        (3.0, (9.4, 1.2, 11.4), (9.2, 0.5, 13.4)),
        (5.0, (9.9, 1.4, 10.9), (9.6, 0.7, 13.0)),
    ], [(0.0, "Fade_Screen"), (0.3, "washingMachine_Sound_Play"), (3.2, "BabyHappy_Sound_Play")] + closing(4.8), 5.0))
    return lv


LEVELS = [level_1, level_2, level_3]


def write_all():
    records = []
    for make in LEVELS:
        lv = make()
        write_prefab("levels/level_%d" % lv.number, lv.prefab())
        for name, clip in lv.clips:
            write_clip(name, clip)
        records.append(lv.record())
    return records
