"""The privacy notice: the game's own words on what it keeps and shows, opened by every PRIVACY
button whether or not the build has a policy address; the link out shows only when it has one."""
import pictures as pic
from ui import BLUE, INK, TEAL, button, call, dialog, label, node, text

CANVAS = "/Menu_Canvas"
CARD = (1500, 900)

# Heading and body of each part, as the player reads them.
NOTICE = [
    ("ON THIS COMPUTER",
     "Your progress (open levels, coins, families, daily gifts and your settings) is kept in the game's save "
     "folder, ~/.local/share/homeday. A log of the game's running and your screenshots go to "
     "~/.local/state/homeday. Deleting these folders removes everything."),
    ("ANALYTICS",
     "The file analytics_events.jsonl in the save folder lists what happened and when: levels started, completed, "
     "failed or paused, and a few menu choices. It holds no name or other personal detail, and this game sends it "
     "nowhere."),
    ("ADVERTS",
     "At most one full-screen advert every 90 seconds: as you pick a mode or a level, finish, fail, pause or leave "
     "one, or come back to the game. Banners sit at the screen's edges. Videos for coins, a skip, more time or a "
     "gift play only when you ask. All are the game's own; nothing about you goes into them."),
    ("CONSENT",
     "Where the game asks for your consent, your answer (kept in the save folder) decides whether adverts may be "
     "chosen from what you do in the game. This game never chooses them so, and plays the same either way."),
]


def privacy_panel(targets):
    p = CANVAS + "/Privacy_Panel"
    card = p + "/Card"
    targets["privacyPanel"] = p
    targets["privacyLink"] = card + "/Full_Policy"
    targets["privacyClose"] = card + "/Close:RectTransform"
    w, h = CARD
    parts = []
    y = 320
    for i, (heading, body) in enumerate(NOTICE):
        parts.append(label("Heading_%d" % (i + 1), heading, 38, (0, y), (1360, 48), TEAL, "MiddleLeft"))
        parts.append(node("Body_%d" % (i + 1), (0, y - 72), (1360, 110), comps=[text(body, 30, INK, "UpperLeft")]))
        y -= 150
    return dialog("Privacy_Panel", CARD, "PRIVACY", children=parts + [
        button("Full_Policy", "FULL POLICY", (-260, -360), (440, 110), TEAL, call("Policy_Link"), font=42, active=False),
        button("Close", "CLOSE", (260, -360), (440, 110), BLUE, call("Policy_Close"), font=42, shortcut="Back"),
    ])
