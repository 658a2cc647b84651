"""The outcome and pause panels. Each covers the whole screen (its dim backdrop takes every tap
meant for the controls beneath) and lays its card, labels and buttons out as direct children, so
the coin and reward labels sit where the controller looks for them."""
import hud_pictures as pic
from hud_overlays import ribbon
from hud_ui import (BLUE, CREAM, DIM, GOLD, GREEN, GREY, INK, ORANGE, PURPLE, RED, button, call, fill, image, label,
                    node, picture, safe_area, text)


def fade_in():
    """A quick fade as the panel appears. It never starts from nothing, so the panel takes taps
    from its first frame (a group at opacity 0 lets them through)."""
    return [{"type": "CanvasGroup", "alpha": 1},
            {"type": "Animation", "clips": [{"name": "Show", "length": 0.25, "tracks": [
                {"path": "", "property": "CanvasGroup.alpha", "keys": [[0, 0.3], [0.25, 1]]}]}]}]


def panel(name, size, title, color, children, card_y=-10, fades=True):
    """Paused play runs no animation, so the pause panel does not fade. The card keeps clear of
    the banners, with room for its ribbon over the top edge."""
    w, h = size
    return safe_area(fill(name, active=False, comps=[image(DIM)] + (fade_in() if fades else []), children=[
        picture("Card", pic.card(w, h), (0, card_y), (w, h), CREAM),
        ribbon("Header", title, card_y + h / 2 - 10, min(820, w - 120), color),
    ] + children), (w + 80, h + 2 * abs(card_y) + 160))


def stars(panel_name, y, big=150, small=112, gap=170):
    """The stars the level earned, lit by the game (Star_Row) by the share of time left."""
    row = "/Canvas/%s/Stars/" % panel_name
    return [node("Stars", (0, y), (2 * gap + small, big),
                 comps=[{"type": "Star_Row", "lit": GOLD,
                         "stars": [row + n + ":Image" for n in ("Star_L", "Star_M", "Star_R")]}],
                 children=[picture("Star_L", pic.star(small), (-gap, -18), (small, small), GOLD),
                           picture("Star_M", pic.star(big), (0, 0), (big, big), GOLD),
                           picture("Star_R", pic.star(small), (gap, -18), (small, small), GOLD)])]


def coin_row(prefix, caption, label_name, y, value_size=64, x=0):
    """A caption, a coin and the value label the controller fills (named `label_name`)."""
    return [
        label(prefix + "_Caption", caption, 36, (x - 190, y), (320, 70), INK, "MiddleRight"),
        picture(prefix + "_Coin", pic.coin(76), (x + 20, y), (76, 76)),
        node(label_name, (x + 180, y), (220, 90), comps=[text("0", value_size, INK, "MiddleLeft")]),
    ]


def respawn():
    return panel("Respawn", (1000, 620), "TIME'S UP!", RED, [
        picture("Clock", pic.clock(170), (0, 110), (170, 170)),
        node("Offer", (0, -35), (860, 110), comps=[text("Watch a short video and get 20 more seconds!", 42, INK)]),
        button("Watch", "+20 SECONDS", (-190, -190), (480, 126), GREEN, call("Ads_Respwan"), font=42, icon="▶"),
        button("No", "NO THANKS", (250, -190), (320, 110), GREY, call("not_respwan_function"), font=38),
    ])


def fail():
    return panel("Fail", (1100, 620), "OUT OF TIME", RED, [
        label("Title", "Oh no, the day ran away!", 60, (0, 110), (1000, 90), INK),
        label("Note", "Try again: now you know where everything is.", 38, (0, 20), (1000, 70), INK),
        button("Home", "HOME", (-370, -170), (280, 124), BLUE, call("Home_Function"), font=42, icon="⌂"),
        button("Restart", "RETRY", (-40, -170), (300, 124), GREEN, call("Restart_Function"), font=46, icon="↻"),
        button("Skip", "SKIP LEVEL", (330, -170), (360, 124), ORANGE, call("skipLevel"), font=38, icon="▶"),
    ])


def before_complete():
    return panel("BeforeComplete", (1040, 700), "LEVEL COMPLETE!", GREEN, [
        *stars("BeforeComplete", 175),
        *coin_row("Earned", "You earned", "Reward", 40, value_size=76),
        *coin_row("Balance", "Your coins", "Coins", -45, value_size=48),
        button("Double", "DOUBLE IT  ×2", (0, -170), (540, 130), ORANGE, call("Double_Coins2"), font=48, icon="▶"),
        button("NoThanks", "NO THANKS", (0, -290), (300, 86), GREY, call("No_Thanks"), font=34),
    ], card_y=-20)


def complete():
    return panel("Complete", (1100, 700), "WELL DONE!", GREEN, [
        *stars("Complete", 175),
        *coin_row("Earned", "You earned", "Reward", 40, value_size=76),
        *coin_row("Balance", "Your coins", "Coins", -45, value_size=48),
        button("Double", "×2 COINS", (0, -140), (300, 90), GOLD, call("Double_Coins"), font=36, text_color=INK,
               icon="▶"),
        button("Home", "HOME", (-350, -270), (280, 124), BLUE, call("Home_Function"), font=42, icon="⌂"),
        button("Replay", "REPLAY", (0, -270), (300, 124), PURPLE, call("RestartComplete_Function"), font=42, icon="↻"),
        button("Next", "NEXT", (350, -270), (300, 136), GREEN, call("Next_Function"), font=52, icon="▶"),
    ], card_y=-20)


def pause():
    return panel("Pause", (1000, 660), "PAUSED", BLUE, fades=False, children=[
        *coin_row("Earned", "Level reward", "Reward", 150, value_size=56),
        *coin_row("Balance", "Your coins", "Coins", 70, value_size=56),
        button("Resume", "RESUME", (0, -60), (480, 136), GREEN, call("Resume_Function"), font=54, icon="▶",
               shortcut="Pause"),
        button("Restart", "RESTART", (-200, -215), (360, 116), ORANGE, call("Restart_Function"), font=42, icon="↻"),
        button("Home", "HOME", (200, -215), (360, 116), BLUE, call("Home_Function"), font=42, icon="⌂"),
    ])
