"""The twenty levels, one file each (level_01.py ... level_20.py, numbered as the player sees
them). Each file's make() returns its Level. A number with no file yet leaves a gap: the scene
then holds empty entries for it, which the game reports as a level it cannot play."""
import importlib
import os

from clips import write_clip
from scene import write_prefab

COUNT = 20
_HERE = os.path.dirname(__file__)


def designed():
    """The level numbers that have a file."""
    return [n for n in range(1, COUNT + 1) if os.path.exists(os.path.join(_HERE, "level_%02d.py" % n))]


def write_all():
    """Writes each designed level's prefab and clips; returns one record per index up to the
    highest designed level, None where a level has no file."""
    made = designed()
    records = [None] * (max(made) if made else 0)
    for n in made:
        lv = importlib.import_module("levels.level_%02d" % n).make()
        assert lv.number == n, "level_%02d.py makes level %d" % (n, lv.number)
        write_prefab("levels/level_%d" % n, lv.prefab())
        for name, clip in lv.clips:
            write_clip(name, clip)
        records[n - 1] = lv.record()
    return records
