"""The dialogs over the main panel (settings, quit, rate us) and the store with its two pages."""
import pictures as pic
from ui import (BLUE, CREAM, GOLD, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, TEAL, back_button, button, call,
                coin_display, device_words, dialog, fill, image, label, node, round_button, text, title, worded)

CANVAS = "/Menu_Canvas"
DIALOG_X = 0  # dialogs sit in the middle of the screen, whatever banner shows beside them


def close_button(*calls, size=(1040, 700)):
    w, h = size
    return round_button("Close", "X", (w / 2 - 20, h / 2 - 20), 110, RED, *calls, font=56, shortcut="Back")


def setting_row(name, caption, y, path, toggle_op, slider_op):
    """A caption, an on/off box (its change list passes the toggle itself) and a level slider
    (its change list passes the value)."""
    return node(name, (0, y), (900, 130), children=[
        label("Caption", caption, 54, (-300, 0), (300, 110), INK, "MiddleLeft"),
        node("Toggle", (-40, 0), (120, 120),
             comps=[image("#FFFFFF", pic.panel(120, 120, 28, 8)),
                    {"type": "Toggle", "isOn": True, "graphic": path + "/Toggle/Tick:Text",
                     "onValueChanged": [{"target": "/Menu:MenuScript", "call": toggle_op, "arg": path + "/Toggle:Toggle"}]}],
             children=[node("Tick", (0, 8), (120, 120), comps=[text("\u2714", 76, GREEN)])]),
        node("Slider", (290, 0), (380, 40),
             comps=[image([0.29, 0.16, 0.1, 0.25], pic.flat(380, 40)),
                    {"type": "Slider", "value": 1, "fillRect": path + "/Slider/Fill:RectTransform",
                     "handleRect": path + "/Slider/Handle:RectTransform",
                     "onValueChanged": [{"target": "/Menu:MenuScript", "call": slider_op, "dynamic": True}]}],
             children=[
                 {"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5], "sizeDelta": [0, 0]},
                  "components": [image(ORANGE, pic.flat(380, 40), raycast=False)]},
                 node("Handle", (0, 0), (70, 70), anchor=(1, 0.5), comps=[image("#FFFFFF", pic.circle(70), raycast=False)]),
             ]),
    ])


SETTINGS_CARD = (1400, 900)  # narrow enough for a 4:3 screen, so it sits in the middle


def sound_page(page, w):
    """The Sound page: music and sound, each a toggle and a level slider, and the privacy notice."""
    w["Music_Slider"], w["Sound_Slider"] = page + "/Music/Slider", page + "/Sound/Slider"
    w["musicToggle"], w["soundToggle"] = page + "/Music/Toggle:Toggle", page + "/Sound/Toggle:Toggle"
    w["Music_Tick"], w["Sound_Tick"] = page + "/Music/Toggle/Tick", page + "/Sound/Toggle/Tick"
    return node(page.rsplit("/", 1)[1], (0, -40), (1300, 620), children=[
        setting_row("Music", "MUSIC", 160, page + "/Music", "music_Function", "musicSlider_Function"),
        setting_row("Sound", "SOUND", 10, page + "/Sound", "Sound_Function", "soundSlider_Function"),
        button("Privacy", "PRIVACY POLICY", (0, -180), (480, 110), TEAL, call("Policy_Function"), font=42),
    ])


def page_tabs(card, names):
    """One tab a page, in page order; the mark behind a tab shows which page is up."""
    tabs, marks = [], []
    n = len(names)
    for i, caption in enumerate(names):
        name = caption.title() + "_Tab"
        marks.append(card + "/Tabs/" + name + "/Mark")
        tabs.append(node(name, ((i - (n - 1) / 2) * 360, 0), (340, 96),
                         comps=[image("#FFFFFF", pic.flat(340, 96, 40)), {"type": "Button", "onClick": [call("Settings_Page", i)]}],
                         children=[fill("Mark", active=(i == 0), comps=[image(ORANGE, pic.flat(340, 96, 40), raycast=False)]),
                                   label("Label", caption, 44, (0, 0), (320, 96), INK)]))
    return node("Tabs", (0, 300), (360 * n, 96), children=tabs), marks


def settings_panel(w, controller, pages):
    """`pages`: (tab caption, builder taking the page's path and returning its object), in tab
    order; the settings panel opens on the first. `controller` takes the menu controller's
    page lists."""
    p = CANVAS + "/Settings_Panel"
    card = p + "/Card"
    w["Setting_Panel"] = p
    tabs, marks = page_tabs(card, [c for c, _ in pages])
    built = []
    for i, (caption, make) in enumerate(pages):
        o = make(card + "/" + caption.title() + "_Page")
        o["active"] = i == 0
        built.append(o)
    controller["settingsPages"] = [card + "/" + c.title() + "_Page" for c, _ in pages]
    controller["settingsTabs"] = marks
    return dialog("Settings_Panel", SETTINGS_CARD, "SETTINGS", children=[tabs] + built + [
        close_button(call("Setting_Function", False), size=SETTINGS_CARD),
    ])


def quit_panel(w):
    w["Quit_Panel"] = CANVAS + "/Quit_Panel"
    return dialog("Quit_Panel", (960, 560), "QUIT", pos=(DIALOG_X, 0), children=[
        label("Question", "Leaving so soon?", 64, (0, 80), (860, 100), INK),
        label("Note", "Come back tomorrow for your daily gift!", 40, (0, -10), (860, 80), INK),
        button("Yes", "YES", (-200, -170), (320, 120), RED, call("Exit_Function"), font=54),
        button("No", "NO", (200, -170), (320, 120), GREEN, call("Quit_Function", False), font=54, shortcut="Back"),
    ])


def rate_panel(w):
    p = CANVAS + "/RateUs_Panel"
    card = p + "/Card"
    w["Rate_Us_Panel"] = p
    w["rateusbtn"], w["thankyoubtn"] = card + "/Rate", card + "/Thanks"
    stars = []
    for i in range(5):
        w["rateusSmiles"].append(card + "/Stars/Star_%d/Lit" % (i + 1))
        stars.append(node("Star_%d" % (i + 1), (-320 + 160 * i, 0), (140, 140),
                          comps=[image("#D9CFC2", pic.star(140)), {"type": "Button", "onClick": [call("rateusstarsbtnclick", i)]}],
                          children=[node("Lit", (0, 0), (140, 140), active=False, comps=[image(GOLD, pic.star(140), raycast=False)])]))
    return dialog("RateUs_Panel", (1040, 640), "RATE US", pos=(DIALOG_X, 0), children=[
        label("Question", "Enjoying Homeday?", 60, (0, 140), (900, 90), INK),
        worded(label("Note", "Tap a star to tell us", 40, (0, 70), (900, 70), INK),
               device_words("Click a star to tell us", "Choose a star to tell us")),
        node("Stars", (0, -40), (900, 160), children=stars),
        button("Rate", "RATE NOW", (0, -210), (420, 120), GREEN, call("Rate_Function"), font=50, active=False),
        button("Thanks", "THANK YOU", (0, -210), (420, 120), BLUE, call("Rate_usP_Function", False), font=50, active=False),
        close_button(call("Rate_usP_Function", False), size=(1040, 640)),
    ])


OFFERS = [  # page, name, amount, blurb, operation, counter label wired to the record, colour
    (0, "Coins_100", "+100", "Watch 1 advert", "Coins_100", None, GREEN),
    (0, "Coins_200", "+200", "Watch 2 adverts", "Coins_200", "Ads_Counter1_txt", BLUE),
    (0, "Coins_500", "+500", "Watch 3 adverts", "Coins_300", "Ads_Counter2_txt", PURPLE),
]
EXTRAS = [
    ("Skip_Level", "NEXT LEVEL", "Open the next level now", "skipLevel", "WATCH AD", PINK),
    ("More_Games", "MORE GAMES", "More fun from our studio", "More_Function", "OPEN", TEAL),
    ("Rate", "RATE US", "Tell us how we're doing", "Rate_Function", "RATE", ORANGE),
]


def offer_prefab():
    """A store card: a heading, a picture, a line of text, a counter badge and the action button.
    The card itself is what shrinks on some screens."""
    return node("Offer", (0, 0), (440, 500), comps=[image("#FFFFFF", pic.panel(440, 500, 40, 8), raycast=False)],
                children=[
                    node("Band", (0, 170), (400, 120), comps=[image(GREEN, pic.flat(400, 120, 30), raycast=False)],
                         children=[node("Amount", (30, 0), (300, 120), comps=[text("+100", 70, "#FFFFFF")]),
                                   node("Icon", (-130, 0), (90, 90), comps=[image("#FFFFFF", pic.coin(90), raycast=False)])]),
                    label("Blurb", "Watch 1 advert", 38, (0, 30), (400, 120), INK),
                    node("Counter", (0, -70), (150, 64), active=False,
                         comps=[image([0.29, 0.16, 0.1, 0.8], pic.flat(150, 64), raycast=False)],
                         children=[node("Value", (0, 0), (140, 64), comps=[text("0/2", 38, "#FFFFFF")])]),
                    button("Action", "WATCH AD", (0, -180), (360, 110), ORANGE, font=44),
                ])


def offer(name, x, band_colour, amount, blurb, op, counter, action, with_coin=True):
    o = {"prefab": "menu/store_offer", "name": name, "rect": {"anchoredPosition": [x, 0]},
         "set": {"Band": {"components": [{"type": "Image", "color": band_colour}]},
                 "Band/Amount": {"components": [{"type": "Text", "text": amount}]},
                 "Blurb": {"components": [{"type": "Text", "text": blurb}]},
                 "Action": {"components": [{"type": "Button", "onClick": [call(op)]}]},
                 "Action/Label": {"components": [{"type": "Text", "text": action}]}}}
    if counter:
        o["set"]["Counter"] = {"active": True}
        o["set"]["Counter/Value"] = {"components": [{"type": "Text", "text": counter}]}
    if not with_coin:
        o["set"]["Band/Icon"] = {"active": False}
        o["set"]["Band/Amount"]["rect"] = {"anchoredPosition": [0, 0], "sizeDelta": [380, 120]}
        o["set"]["Band/Amount"]["components"][0]["fontSize"] = 50
    return o


# A page's cards sit in a row in a horizontal scroll view: a page with more cards than the view
# holds scrolls with a finger, the wheel or the focus (arrows, D-pad), as the level list does.
PAGE_VIEW = (1800, 560)
CARD_STEP = 500
CARD_PAD = 180  # from the view's ends to the outer cards' centres, when the row is longer than it


def card_x(i, count):
    """Card i's place in a row of `count`, from the row's centre."""
    return CARD_STEP * (i - (count - 1) / 2)


def store_page(page, name, cards, active):
    vw, vh = PAGE_VIEW
    row_w = max(vw, CARD_STEP * (len(cards) - 1) + 2 * CARD_PAD)
    content = page + "/Scroll/Content"
    return fill(name, active=active, children=[
        node("Scroll", (0, -95), (vw, vh), comps=[{"type": "ScrollRect", "content": content + ":RectTransform"}],
             children=[node("Content", (0, 0), (row_w, vh), anchor=(0, 0.5), pivot=(0, 0.5), children=cards)])])


def store_panel(w, write_prefab):
    write_prefab("menu/store_offer", offer_prefab())
    p = CANVAS + "/Store_Panel"
    w["Store_Panel"] = p
    w["Score"].append(p + "/Coins/Value")
    w["Store_Pack"] = [p + "/Coins_Page", p + "/Extras_Page"]
    w["Store_Pack_btn"] = [p + "/Tabs/Coins_Tab", p + "/Tabs/Extras_Tab"]
    w["Store_Pack_Bg1"], w["Store_Pack_Bg2"] = p + "/Tabs/Coins_Tab/Bg", p + "/Tabs/Extras_Tab/Bg"
    coins, extras = [], []
    coins_row, extras_row = p + "/Coins_Page/Scroll/Content/", p + "/Extras_Page/Scroll/Content/"
    for i, (_, name, amount, blurb, op, counter, colour) in enumerate(OFFERS):
        coins.append(offer(name, card_x(i, len(OFFERS)), colour, amount, blurb, op,
                           {"Ads_Counter1_txt": "0/2", "Ads_Counter2_txt": "0/3"}.get(counter), "WATCH AD"))
        w["packItems"].append(coins_row + name)
        if counter:
            w[counter] = coins_row + name + "/Counter/Value:Text"
    for i, (name, heading, blurb, op, action, colour) in enumerate(EXTRAS):
        extras.append(offer(name, card_x(i, len(EXTRAS)), colour, heading, blurb, op, None, action, with_coin=False))
        w["packItems"].append(extras_row + name)

    def tab(name, caption, x, page):
        return node(name, (x, 0), (400, 110), comps=[image("#FFFFFF", pic.flat(400, 110, 40)),
                                                       {"type": "Button", "onClick": [call("Store_Pack_open", page)]}],
                    children=[fill("Bg", active=(page == 0), comps=[image(ORANGE, pic.flat(400, 110, 40), raycast=False)]),
                              label("Label", caption, 44, (0, 0), (380, 110), INK)])
    return fill("Store_Panel", active=False, comps=[image([0.98, 0.93, 0.84, 0.6])], children=[
        title("STORE"),
        back_button(call("Store_Function", False)),
        coin_display("Coins", (-40, -40), (1, 1), (1, 1)),
        node("Tabs", (0, 255), (860, 110), children=[tab("Coins_Tab", "FREE COINS", -220, 0), tab("Extras_Tab", "EXTRAS", 220, 1)]),
        store_page(p + "/Coins_Page", "Coins_Page", coins, True),
        store_page(p + "/Extras_Page", "Extras_Page", extras, False),
    ])
