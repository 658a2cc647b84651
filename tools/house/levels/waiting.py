"""Items in place from the level's start. The intro shows where the things are; a thing whose
turn has not come yet stands there all the same, as a stand-in with its looks and nothing else
(not offered, not marked, no collider). The list that makes the item the task at hand switches
it on and its stand-in off, so the player who goes ahead finds it there, waiting for its turn."""
import copy


def _pos(node):
    return (node.get("transform") or {}).get("position")


def _near(a, b):
    return a and b and abs(a[0] - b[0]) < 0.3 and abs(a[2] - b[2]) < 0.3 and abs(a[1] - b[1]) < 0.35


def _looks(children):
    return [copy.deepcopy(c) for c in children if c.get("name") != "Mark" and "prefab" not in c]


def _lists(node):
    for c in node.get("components", []):
        for key in ("Action_PerForm",):
            if key in c:
                yield c[key]
    for ch in node.get("children", []):
        yield from _lists(ch)


def add_stand_ins(level):
    """Stand-ins for the level's content items that its intro shows in place."""
    if not level.cutscenes or any(c.get("name", "").endswith("_Waiting") for c in level.content):
        return
    shown = [_pos(c) for c in level.cutscenes[0].get("children", [])]
    stand_ins = {}
    for item in level.content:
        if item.get("tag") != "Pick" or item.get("active", True) or not item.get("children"):
            continue
        if not any(_near(_pos(item), p) for p in shown):
            continue
        looks = _looks(item["children"])
        if not looks:
            continue
        stand = {"name": item["name"] + "_Waiting", "children": looks}
        if item.get("transform"):
            stand["transform"] = copy.deepcopy(item["transform"])
        stand_ins[level.path("Content/" + item["name"])] = level.path("Content/" + stand["name"])
        level.content.append(stand)
    if not stand_ins:
        return
    for node in list(level.content):
        for calls in _lists(node):
            for e in list(calls):
                if e.get("call") == "SetActive" and e.get("arg") is True and e.get("target") in stand_ins:
                    calls.insert(calls.index(e) + 1,
                                 {"target": stand_ins[e["target"]], "call": "SetActive", "arg": False})
