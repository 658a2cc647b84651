"""The seven-day reward calendar. Each day card holds, bottom to top, the not-yet marker, the
claim-by-advert button, the free-claim button and the already-claimed cover, so whichever of
them the calendar switches on shows above the ones beneath."""
import family_textures as ft
import pictures as pic
from ui import BLUE, GOLD, GREEN, GREY, INK, ORANGE, PINK, PURPLE, back_button, call, fill, image, label, node, text, title

CANVAS = "/Menu_Canvas"
DAILY = "/DailyReward:DailyRewardSystem"
CARD_W, CARD_H = 230, 440

# What each day gives, as the card shows it: a picture and a caption.
DAYS = [("coin", "100"), ("coin", "200"), ("family1", "FAMILY"), ("coin", "300"),
        ("levels", "5 LEVELS"), ("coin", "500"), ("family2", "FAMILY")]


def day_prefab():
    pill = (200, 84)
    return node("Day", (0, 0), (CARD_W, CARD_H), comps=[image("#FFFFFF", pic.panel(CARD_W, CARD_H, 36, 8), raycast=False)],
                children=[
                    label("Heading", "DAY 1", 42, (0, 170), (210, 70), INK),
                    node("Picture", (0, 55), (150, 150), comps=[image("#FFFFFF", pic.coin(150), raycast=False)]),
                    label("Reward", "100", 40, (0, -55), (220, 70), INK),
                    node("Wait", (0, -150), pill, comps=[image(GREY, pic.flat(*pill, 30), raycast=False)],
                         children=[label("Label", "SOON", 36, (0, 0), (190, 84), "#FFFFFF")]),
                    node("Ads", (0, -150), pill, active=False,
                         comps=[image(PURPLE, pic.button(*pill, 30)), {"type": "Button", "onClick": [call("Ads_Day", target=DAILY)]}],
                         children=[label("Label", "WATCH AD", 32, (0, 4), (190, 84), "#FFFFFF")]),
                    node("Claim", (0, -150), pill, active=False,
                         comps=[image(GREEN, pic.button(*pill, 30)),
                                {"type": "Button", "interactable": False, "onClick": [call("claim_Reward", target=DAILY)]}],
                         children=[label("Label", "CLAIM", 38, (0, 4), (190, 84), "#FFFFFF")]),
                    fill("Claimed", active=False, comps=[image("#43A74E", pic.flat(CARD_W, CARD_H, 36))],
                         children=[label("Heading", "DAY 1", 42, (0, 170), (210, 70), "#FFFFFF"),
                                   label("Tick", "\u2714", 140, (0, 30), (200, 180), "#FFFFFF"),
                                   label("Label", "CLAIMED", 36, (0, -150), (210, 70), "#FFFFFF")]),
                ])


def daily_panel(w, write_prefab):
    write_prefab("menu/day_card", day_prefab())
    p = CANVAS + "/Daily_Panel"
    w["Daily_Reward_Panel"] = p
    days = []
    daily = {"claim_btn": [], "claimed_btn": [], "claimads_btn": [], "claimwait_btn": []}
    step = 255
    for i, (kind, caption) in enumerate(DAYS):
        name = "Day_%d" % (i + 1)
        at = p + "/Days/" + name
        daily["claim_btn"].append(at + "/Claim")
        daily["claimed_btn"].append(at + "/Claimed")
        daily["claimads_btn"].append(at + "/Ads")
        daily["claimwait_btn"].append(at + "/Wait")
        picture = {"coin": pic.coin(150), "levels": pic.star(150)}.get(kind) or ft.texture_name(int(kind[-1]), "portrait")
        colour = GOLD if kind == "levels" else "#FFFFFF"
        card = {"prefab": "menu/day_card", "name": name, "rect": {"anchoredPosition": [-3 * step + step * i, -30]},
                "set": {"Heading": {"components": [{"type": "Text", "text": "DAY %d" % (i + 1)}]},
                        "Claimed/Heading": {"components": [{"type": "Text", "text": "DAY %d" % (i + 1)}]},
                        "Picture": {"components": [{"type": "Image", "picture": picture, "color": colour}]},
                        "Reward": {"components": [{"type": "Text", "text": caption}]}}}
        if i == 0:
            card["set"]["Wait"] = {"active": False}
        if i == 6:
            card["components"] = [{"type": "Image", "color": "#FFE27A"}]
        days.append(card)
    panel = fill("Daily_Panel", active=False, comps=[image([0.98, 0.93, 0.84, 0.6])], children=[
        title("DAILY GIFTS"),
        back_button(call("Daily_reward_Setting", False)),
        label("Note", "A new gift every 24 hours, or open it early with an advert", 40, (0, 265), (1500, 70), INK),
        fill("Days", children=days),
        label("Next_Free", "", 40, (0, -320), (1500, 70), INK),
    ])
    daily["nextFreeTxt"] = p + "/Next_Free:Text"
    return panel, daily
