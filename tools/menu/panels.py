"""The main panel, the family panel and the two mode panels, with their walkthrough hints."""
import family_textures as ft
import pictures as pic
from ui import (BLUE, CREAM, GOLD, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, TEAL, back_button, button, call,
                coin_display, device_words, fill, hint, image, label, node, text, title)

CANVAS = "/Menu_Canvas"


def main_panel(w):
    p = CANVAS + "/Main_Panel"
    w["mainmenu_Panel"] = p
    w["Score"].append(p + "/Coins/Value")
    w["Mainmenu_demo"] = p + "/Play_Hint"
    w["score_demo"] = p + "/Coins_Hint"
    row = [("Store", "STORE", ORANGE, call("Store_Function", True)),
           ("Daily", "DAILY GIFT", PINK, call("Daily_reward_Setting", True)),
           ("Settings", "SETTINGS", BLUE, call("Setting_Function", True))]
    return fill("Main_Panel", children=[
        node("Logo", (0, 250), (1200, 260), children=[
            label("Shadow", "Homeday", 150, (5, 12), (1200, 200), INK),
            label("Name", "Homeday", 150, (0, 20), (1200, 200), "#FFFFFF"),
            node("Tagline_Box", (0, -96), (640, 76), comps=[image(ORANGE, pic.flat(640, 76), raycast=False)],
                 children=[label("Tagline", "A busy day at home", 44, (0, 0), (620, 76), "#FFFFFF")]),
        ]),
        button("Play", "PLAY", (0, -10), (560, 180), GREEN, call("Customization_open", True), font=96),
        node("Row", (0, -200), (1600, 140), children=[
            button(n, c, (-400 + 400 * i, 0), (360, 130), col, cl, font=46) for i, (n, c, col, cl) in enumerate(row)]),
        # Shown by the menu while another running copy of the game holds the player's saves.
        node("Save_Notice", (0, -345), (1500, 76), active=False,
             comps=[image(INK, pic.flat(1500, 76), raycast=False)],
             children=[label("Text", "Another copy of Homeday is running: progress made here will not be saved.", 36,
                             (0, 0), (1460, 76), "#FFFFFF")]),
        coin_display("Coins", (40, -40), (0, 1), (0, 1)),
        button("Quit", "QUIT", (-40, -40), (220, 110), RED, call("Quit_Function", True), font=46, anchor=(1, 1), pivot=(1, 1),
               shortcut="Back"),
        # The two store buttons stand beside PRIVACY, so a build without a store address loses
        # them without a gap.
        button("More", "MORE GAMES", (-680, 40), (320, 100), TEAL, call("More_Function"), font=38, anchor=(1, 0), pivot=(1, 0)),
        button("RateUs", "RATE US", (-370, 40), (280, 100), PURPLE, call("Rate_usP_Function", True), font=38, anchor=(1, 0),
               pivot=(1, 0)),
        button("Privacy", "PRIVACY", (-40, 40), (300, 100), GREY, call("Policy_Function"), font=38, anchor=(1, 0), pivot=(1, 0)),
        hint("Play_Hint", "Tap PLAY to start!", (300, -10), (480, 120), "left", pivot=(0, 0.5),
             words=device_words("Click PLAY to start!", "Choose PLAY to start!")),
        # Under the coins rather than beside them: the top edge is where the menu's banner runs.
        hint("Coins_Hint", "Your coins: earn more to unlock new families!", (40, -162), (520, 150), "up",
             anchor=(0, 1), pivot=(0, 1)),
    ])


def family_slot(i, fam, w, base):
    """Slot i + 1: family i's portrait (a button), child 0 its name, child 1 the lock icon, child 2
    the lock caption; above it the frame of the family last tapped or chosen."""
    x = -540 + 540 * i
    slot = base + "/Slot_%d" % (i + 1)
    w["familyImgs"].append(slot + ":Image")
    w["familySelectionBtns"].append(slot)
    w["familyLockTxt"].append(slot + "/Caption/Label:Text")
    w["selectedShine"].append(base + "/Shine_%d" % (i + 1))
    return [
        node("Slot_%d" % (i + 1), (x, 20), (380, 380),
             comps=[image("#FFFFFF", ft.texture_name(i, "portrait")),
                    {"type": "Button", "onClick": [call("FamilySelectedClicked", i)]}],
             children=[
                 node("Name", (0, -242), (420, 60), comps=[text(fam["name"], 44, INK)]),
                 node("Lock", (0, 30), (170, 170), comps=[image([0.2, 0.12, 0.08, 0.7], pic.flat(170, 170, 85), raycast=False)],
                      children=[node("Icon", (0, 4), (110, 110), comps=[image(GOLD, pic.padlock(110), raycast=False)])]),
                 node("Caption", (0, -150), (300, 64), comps=[image([0.29, 0.16, 0.1, 0.85], pic.flat(300, 64), raycast=False)],
                      children=[node("Label", (0, 0), (290, 64), comps=[text("LOCKED", 36, "#FFFFFF")])]),
             ]),
        node("Shine_%d" % (i + 1), (x, 20), (500, 500), active=(i == 0),
             comps=[image(GOLD, pic.frame(500, 500, 60, 16), raycast=False)],
             children=[node("Star", (0, 250), (96, 96), comps=[image(GOLD, pic.star(96), raycast=False)])]),
    ]


def family_panel(w):
    p = CANVAS + "/Family_Panel"
    w["Customization"] = p
    w["Score"].append(p + "/Coins/Value")
    w["customization_demo"] = p + "/Next_Hint"
    w["Select_Family"] = p + "/Select"
    w["Germs_Family"] = p + "/Buy"
    w["Ads_Family"] = p + "/Watch"
    w["germ_value"] = p + "/Buy/Price"
    w["Ads_Counter"] = p + "/Watch/Counter/Value"
    slots = []
    for i, fam in enumerate(ft.FAMILIES):
        slots += family_slot(i, fam, w, p + "/Slots")
    return fill("Family_Panel", active=False, children=[
        title("CHOOSE YOUR FAMILY"),
        back_button(call("Customization_open", False)),
        coin_display("Coins", (-40, -40), (1, 1), (1, 1)),
        fill("Slots", children=slots),
        button("Select", "SELECT", (0, -385), (420, 120), GREEN, call("Select_Family"), font=54),
        node("Buy", (-230, -385), (420, 120), active=False,
             comps=[image(ORANGE, pic.button(420, 120)), {"type": "Button", "onClick": [call("Germs_Family")]}],
             children=[label("Label", "UNLOCK", 40, (-70, 6), (200, 100), "#FFFFFF"),
                       node("Icon", (60, 6), (70, 70), comps=[image("#FFFFFF", pic.coin(70), raycast=False)]),
                       node("Price", (145, 6), (130, 100), comps=[text("500", 44, "#FFFFFF")])]),
        node("Watch", (230, -385), (420, 120), active=False,
             comps=[image(PURPLE, pic.button(420, 120)), {"type": "Button", "onClick": [call("Ads_Family")]}],
             children=[label("Label", "WATCH AD", 40, (-40, 6), (280, 100), "#FFFFFF"),
                       node("Counter", (145, 6), (110, 64), comps=[image([1, 1, 1, 0.9], pic.flat(110, 64), raycast=False)],
                            children=[node("Value", (0, 0), (106, 64), comps=[text("0/2", 36, PURPLE)])])]),
        button("Next", "NEXT", (-40, 40), (300, 130), ORANGE, call("Play_Function", True), font=56, anchor=(1, 0), pivot=(1, 0)),
        # Beside NEXT, not above it: above, it would cover the third family's name.
        hint("Next_Hint", "Now tap NEXT!", (-350, 50), (370, 110), "right", anchor=(1, 0), pivot=(1, 0),
             words=device_words("Now click NEXT!", "Now choose NEXT!")),
    ])


def mode_card(name, heading, blurb, pos, color, calls, locked=False):
    kids = [node("Icon", (0, 90), (200, 200), comps=[image("#FFFFFF" if not locked else "#E6E0D8", pic.house_icon(200), raycast=False)]),
            label("Heading", heading, 54, (0, -50), (560, 80), "#FFFFFF"),
            label("Blurb", blurb, 36, (0, -140), (540, 110), "#FFFFFF")]
    if locked:
        kids.append(node("Soon", (0, 220), (300, 70), comps=[image(INK, pic.flat(300, 70), raycast=False)],
                         children=[label("Label", "COMING SOON", 32, (0, 0), (290, 70), "#FFFFFF")]))
    comps = [image(color, pic.button(600, 520, 48))]
    if calls:
        comps.append({"type": "Button", "onClick": calls})
    return node(name, pos, (600, 520), comps=comps, children=kids)


def mode_panels(w):
    p1, p2 = CANVAS + "/Mode_Panel", CANVAS + "/Mode2_Panel"
    w["Mode_Panel"], w["mode2Panel"] = p1, p2
    w["mode_demo"] = p1 + "/Hint"
    w["mode2Demo"] = p2 + "/Hint"
    first = fill("Mode_Panel", active=False, children=[
        title("CHOOSE A MODE"),
        back_button(call("Play_Function", False)),
        mode_card("Family_Life", "FAMILY LIFE", "Help Mum through her busy days", (-340, -40), GREEN,
                  [call("Mode1_Function", True)]),
        mode_card("Party", "PARTY TIME", "Plan the best birthday ever", (340, -40), GREY, None, locked=True),
        hint("Hint", "Tap FAMILY LIFE", (-340, -330), (460, 130), "up", pivot=(0.5, 1),
             words=device_words("Click FAMILY LIFE", "Choose FAMILY LIFE")),
    ])
    second = fill("Mode2_Panel", active=False, children=[
        title("WHERE TO?"),
        back_button(call("BackFromMode2")),
        mode_card("House", "FAMILY HOUSE", "20 levels of busy days", (-340, -40), BLUE, [call("Mode_Function", True)]),
        mode_card("Farm", "GRANDMA'S FARM", "Feed the hens, bake a pie", (340, -40), GREY, None, locked=True),
        hint("Hint", "Tap FAMILY HOUSE", (-340, -330), (460, 130), "up", pivot=(0.5, 1),
             words=device_words("Click FAMILY HOUSE", "Choose FAMILY HOUSE")),
    ])
    return [first, second]
