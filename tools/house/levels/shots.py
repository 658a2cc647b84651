"""Intro shots from a list of views (time, camera position, point looked at), as the later levels
write them: each view is held until the next one's time while the camera sinks a little, then the
intro cuts to the next view with a fade, so the camera never flies through a wall between rooms."""
from levels.common import intro_tour

SINK = 0.25   # metres the camera drops through a held view
LAST = 1.6    # seconds the last view is held


def views(keys, events=()):
    """`keys`: (time, position, looked at); `events`: (time, operation) besides the fades and the end."""
    shots = []
    for i, (t, pos, at) in enumerate(keys):
        dur = (keys[i + 1][0] - t) if i + 1 < len(keys) else LAST
        shots.append((dur, pos, at, (pos[0], pos[1] - SINK, pos[2]), at))
    return intro_tour(shots, events)
