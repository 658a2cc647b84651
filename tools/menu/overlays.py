"""What covers the whole menu: the backdrop behind every panel, the loading screen of a chosen
level, the cover around a menu interstitial and the backdrop of the app-open advert."""
import pictures as pic
from ui import CREAM, INK, fill, image, label, node, safe_area, text

CANVAS = "/Menu_Canvas"


def backdrop():
    """The sky over the hills covers the screen in its own shape, so the sun stays round."""
    o = fill("Backdrop", comps=[image("#FFFFFF", pic.backdrop(), raycast=False)])
    o["rect"]["aspect"] = 16 / 9
    return o


def loading_prefab():
    """The level's loading screen: its bar fills over the 2 s before the level starts, and the
    percentage follows the bar."""
    return safe_area(fill("Loading_Screen", active=False, comps=[
        image("#FF9A4D"),
        {"type": "LoadingPanel", "LoadingPercentage": "./Percent", "LoadingSlider": "./Bar/Fill"},
        {"type": "Animation", "playAutomatically": True,
         "clips": [{"name": "Fill", "length": 2, "tracks": [{"path": "Bar/Fill", "property": "Image.fill", "keys": [[0, 0], [2, 1]]}]}]},
    ], children=[
        label("Title", "Homeday", 150, (0, 180), (1400, 190), "#FFFFFF"),
        label("Tagline", "Get ready, the family is waiting!", 54, (0, 50), (1400, 80), INK),
        node("Bar", (0, -110), (1000, 64), comps=[image(INK, pic.flat(1000, 64))], children=[
            fill("Fill", inset=8, comps=[image("#FFE07A", pic.flat(984, 48), raycast=False) | {"fill": 0, "fillMethod": "Horizontal"}])]),
        node("Percent", (-60, -210), (200, 80), comps=[text("0", 60, "#FFFFFF", "MiddleRight")]),
        node("Percent_Sign", (80, -210), (80, 80), comps=[text("%", 60, "#FFFFFF", "MiddleLeft")]),
    ]), (1400, 560))


def ads_loading():
    return fill("Ads_Loading", active=False, comps=[image([0.1, 0.06, 0.03, 0.8])], children=[
        node("Card", (0, 0), (760, 260), comps=[image(CREAM, pic.panel(760, 260, 48, 10), raycast=False)], children=[
            label("Label", "Advert coming up...", 56, (0, 30), (700, 90), INK),
            label("Note", "Thanks for keeping Homeday free!", 36, (0, -50), (700, 60), INK)])])


def app_open_backdrop():
    return fill("AppOpen_BG", active=False, comps=[image("#FF9A4D")], children=[
        label("Title", "Homeday", 150, (0, 40), (1400, 190), "#FFFFFF"),
        label("Tagline", "A busy day at home", 54, (0, -90), (1400, 80), INK)])
