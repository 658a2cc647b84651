"""The models' colours: the house's materials by name (tools/house/materials.py), and for the
eight family materials, which the menu retextures, the average colour of a family's texture, so a
model file looks right on its own and the preview renders show each family."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = os.path.dirname(HERE)
for p in (os.path.join(TOOLS, "house"), os.path.join(TOOLS, "menu"), TOOLS):
    if p not in sys.path:
        sys.path.append(p)

from materials import HOUSE  # noqa: E402
import family_textures  # noqa: E402

# Material name -> the family texture role the menu puts on it.
FAMILY_ROLES = {
    "Father_material_home": "father_home",
    "Father_material_Bussiness": "father_business",
    "Daughter_material_home": "daughter_home",
    "Daughter_material_school": "daughter_school",
    "Mother_material": "mother",
    "Mother_Arm_material": "mother_arm",
    "Baby_material": "baby",
    "Baby_Hair_material": "baby_hair",
}

# The father's hair is darker than the family's (the menu portraits' `hair_dad`): a vertex colour
# over the shared hair material, close for every family.
DAD_HAIR_TINT = (0.62, 0.55, 0.5)


def _hex(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


_AVERAGES = {}


def family_colour(family, material):
    """The average of family `family`'s texture for a family material, sRGB 0..1."""
    key = (family, material)
    if key not in _AVERAGES:
        fn = family_textures.FAMILIES[family][FAMILY_ROLES[material]]
        n = 8
        acc = [0.0, 0.0, 0.0]
        for i in range(n):
            for j in range(n):
                c = fn((i + 0.5) / n, (j + 0.5) / n, 1.0 / 128)
                acc = [a + b for a, b in zip(acc, c[:3])]
        _AVERAGES[key] = tuple(round(a / (n * n), 4) for a in acc)
    return _AVERAGES[key]


def colour(material, family=0):
    """sRGB colour and alpha of a material by its engine name."""
    if material in FAMILY_ROLES:
        return family_colour(family, material) + (1.0,)
    entry = HOUSE[material][0]
    if isinstance(entry, str):
        return _hex(entry) + (1.0,)
    return tuple(entry)


def linear(c):
    """sRGB 0..1 to the linear values glTF base colours are in."""
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
