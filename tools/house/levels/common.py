"""What every level file shares. Each level is one prefab: its start marker, its content
(switched on when the intro ends) and its cutscenes. Tasks chain through callback lists: an item or a zone hides itself,
names the next task in the objective label and switches on the next task's target."""
import items as it
from scene import call, instance, obj
from ui_paths import OBJECTIVE_MARK, OBJECTIVE_TEXT

GM = it.GM


def objective(text):
    return call(OBJECTIVE_TEXT, "SetText", text)


def on(path):
    return call(path, "SetActive", True)


def off(path):
    return call(path, "SetActive", False)


def marked(visual, size):
    """An item's look with the ring under it that marks it as the task's target; a spot that
    is only the ring: marked([], size)."""
    return list(visual) + [it.highlight("Mark", (0, 0, 0), size)]


def figure(prefab, name, pos, heading=0, sets=None, rot=None):
    return instance("family/" + prefab, name, pos=pos, rot=rot or (0, heading, 0), sets=sets)


def _own(ref, here):
    if isinstance(ref, str) and (ref == "<self>" or ref.startswith("<self>/") or ref.startswith("<self>:")):
        return "./" + here + ref[len("<self>"):]
    return ref


def resolve_self(node, path):
    """Replaces "<self>" (and "<self>/Child") in action targets and reference fields with the
    node's own path inside the level prefab."""
    here = path + "/" + node["name"] if path else node.get("name", "")
    for c in node.get("components", []):
        for k, v in c.items():
            if isinstance(v, str):
                c[k] = _own(v, here)
        for e in c.get("Action_PerForm", []):
            e["target"] = _own(e["target"], here)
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

    def start_zone(self, calls, size=1.2):
        """The zone around the start marker: she stands in it when the intro ends, so `calls`
        (the first task's objective) run then."""
        return it.zone("Start_Zone", (self.start[0], 0, self.start[1]), (size, 2.0, size), calls)

    def cutscene(self, name, children, clip):
        clip_name = "L%d_%s" % (self.number, name)
        self.cutscenes.append(obj(name, active=False, children=children))
        self.clips.append((clip_name, clip))

    def prefab(self):
        from levels.waiting import add_stand_ins
        add_stand_ins(self)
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


def door_ajar(name):
    """A door she finds standing open as her level begins (her start looks through it into the
    room of the first task): the door's own opening list, without its sound."""
    from layout import DOORS
    d = next(d for d in DOORS if d["name"] == name)
    door = "/House/Doors/" + name
    clip = "Door_Open_Right" if d.get("hinge") == "right" else "Door_Open"
    return [call(door + "/Hinge:Event_Handler", "Animation_Play", clip),
            call(door + "/Hinge/Side_In", "SetActive", False),
            call(door + "/Hinge/Side_Out", "SetActive", False),
            call(door + "/Blocker", "SetActive", False)]


def ending_calls(level, spot):
    """The last task: every task is done, the player steps out of the camera's way and the ending plays."""
    return [call(OBJECTIVE_MARK, "All_Done"), call(GM, "Position_change", level.path("Content/" + spot)),
            call(GM, "CutScene_Show")]


def closing(t):
    """The ending's last events: the level is complete, then the cutscene ends."""
    return [(t, "Complete_True"), (t + 0.1, "hide_cutscene")]


def ending_flight(keys, sounds, done_at):
    """An ending's clip flown in one shot: the fade in, `sounds` ((time, event) pairs), then the
    closing events at `done_at`, and the clip runs 0.2 s past them."""
    from clips import flight
    return flight(keys, [(0.0, "Fade_Screen")] + list(sounds) + closing(done_at), done_at + 0.2)


def tour(shots, events=(), fade=True):
    """A cutscene made of shots inside the rooms, cut from one to the next (a camera flying
    between rooms would pass through their walls). `shots`: (seconds, from, looking at, to,
    looking at). `events`: (time, operation) besides the fades at the cuts. Returns the clip;
    the caller adds its closing events through `events`."""
    from clips import flight
    keys, cuts, t = [], [], 0.0
    for i, (dur, p0, a0, p1, a1) in enumerate(shots):
        if i:
            t += 0.02
            cuts.append((t, "Fade_Screen"))
        keys.append((t, p0, a0))
        t += dur
        keys.append((t, p1, a1))
    evs = ([(0.0, "Fade_Screen")] + cuts if fade else []) + list(events)
    evs.sort(key=lambda e: e[0])
    return flight(keys, evs, max(t, max(e[0] for e in evs)) + 0.05)


def intro_tour(shots, events=()):
    """An intro: the shots, then the end of the cutscene."""
    end = sum(s[0] for s in shots) + 0.02 * (len(shots) - 1)
    return tour(shots, list(events) + [(end + 0.02, "hide_cutscene")])
