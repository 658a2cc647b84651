"""Animation clips: the doors' swings and the cutscene camera's flights."""
import math

from scene import num, vec, write


def look(pos, at):
    """Euler angles (pitch down, heading) that aim +Z from pos at the point `at`."""
    dx, dy, dz = at[0] - pos[0], at[1] - pos[1], at[2] - pos[2]
    heading = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return [num(pitch), num(heading), 0]


def flight(shots, events, length=None):
    """`shots`: (time, camera position, point looked at); `events`: (time, operation[, object path])."""
    pos = [[num(t), vec(p)] for t, p, _ in shots]
    rot = [[num(t), look(p, a)] for t, p, a in shots]
    ev = []
    for e in events:
        entry = {"time": num(e[0]), "call": e[1]}
        if len(e) > 2:
            entry["object"] = e[2]
        ev.append(entry)
    clip = {"length": num(length if length is not None else max(s[0] for s in shots)), "loop": False,
            "tracks": [{"path": "", "property": "position", "keys": pos},
                       {"path": "", "property": "rotation", "keys": rot}],
            "events": ev}
    return clip


def swing(degrees, seconds):
    return {"length": seconds, "loop": False, "tracks": [
        {"path": "", "property": "rotation",
         "keys": [[0, [0, 0, 0]], [num(seconds * 0.6), [0, num(degrees * 0.85), 0]], [seconds, [0, degrees, 0]]]}]}


def write_clip(name, clip):
    write("anim/" + name + ".json", clip)


def write_props():
    # Door leaves swing into local +Z, from a hinge on the left or the right; the leaf is solid
    # once open.
    for name, degrees in (("Door_Open", -100), ("Door_Open_Right", 100)):
        door = swing(degrees, 0.9)
        door["tracks"].append({"path": "Leaf_Solid", "property": "active", "keys": [[0, False], [0.9, True]]})
        write_clip(name, door)
    write_clip("Fridge_Open", swing(-110, 0.7))
    write_clip("Toast_Pop", {"length": 0.8, "loop": False, "tracks": [
        {"path": "", "property": "position", "keys": [[0, [0, -0.09, 0]], [0.5, [0, -0.09, 0]], [0.62, [0, 0.05, 0]],
                                                      [0.8, [0, 0.03, 0]]]}]})
    write_clip("Drum_Spin", {"length": 1.0, "loop": True, "tracks": [
        {"path": "", "property": "rotation", "keys": [[0, [0, 0, 0]], [0.25, [0, 0, 90]], [0.5, [0, 0, 180]],
                                                      [0.75, [0, 0, 270]], [1.0, [0, 0, 360]]]}]})
