"""The game's icon: the first family's portrait from the menu, drawn at each size a desktop asks
for (icons/homeday_<size>.png), so it is sharp at every size rather than scaled from one."""
import family_textures as ft

SIZES = (32, 48, 64, 128, 256, 512)


def write_all(write_bytes, skip=None):
    for size in SIZES:
        rel = "icons/homeday_%d.png" % size
        if not (skip and skip(rel)):
            write_bytes(rel, ft.portrait_png(ft.FAMILIES[0], size))
