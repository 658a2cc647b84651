#!/usr/bin/env python3
"""Writes the menu scene: assets/scenes/Menu.json, its prefabs under assets/scenes/prefabs/menu/,
the menu's pictures and the three families' textures under assets/textures/, and the menu's clip
bank assets/data/Menu_Sounds.json. Run from anywhere: python3 tools/menu/build_menu.py"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [HERE, os.path.dirname(HERE)]  # this generator's modules, then the shared uikit

import access  # noqa: E402
import controls  # noqa: E402
import daily  # noqa: E402
import dialogs  # noqa: E402
import family_textures  # noqa: E402
import icon  # noqa: E402
import levels  # noqa: E402
import overlays  # noqa: E402
import panels  # noqa: E402
import pictures  # noqa: E402
import privacy  # noqa: E402
from ui import safe_area  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")

MATERIALS = ["Father_material_home", "Father_material_Bussiness", "Daughter_material_home", "Daughter_material_school",
             "Mother_material", "Mother_Arm_material", "Baby_material", "Baby_Hair_material"]


QUICK = "--quick" in sys.argv  # keep pictures already on disk: for quick layout work


def write_bytes(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def exists(rel):
    return os.path.exists(os.path.join(ROOT, rel))


def write_json(rel, obj):
    write_bytes(rel, (json.dumps(obj, indent=1, ensure_ascii=False) + "\n").encode("utf-8"))


def write_prefab(name, obj):
    write_json("scenes/prefabs/%s.json" % name, obj)


def build():
    levels.check_scroll_layout()
    w = {k: [] for k in ("Score", "level", "levelLocks", "levelLocks_Ads", "level_Num", "familyImgs", "familyLockTxt",
                         "selectedShine", "familySelectionBtns", "rateusSmiles", "packItems")}
    write_prefab("menu/loading_screen", overlays.loading_prefab())
    daily_panel, calendar = daily.daily_panel(w, write_prefab)
    access_record = {}

    controls_record = {}

    def controls_page(page):
        o, record = controls.controls_page(page)
        controls_record.update(record)
        return o

    def access_page(page):
        o, record = access.access_page(page)
        access_record.update(record)
        return o

    links = {"storeLinks": ["/Menu_Canvas/Main_Panel/More", "/Menu_Canvas/Main_Panel/RateUs",
                            "/Menu_Canvas/Store_Panel/Extras_Page/Scroll/Content/More_Games",
                            "/Menu_Canvas/Store_Panel/Extras_Page/Scroll/Content/Rate"]}
    # Every panel lays itself out clear of the banners shown over it; the dialogs do so themselves.
    canvas_children = [
        overlays.backdrop(),
        safe_area(panels.main_panel(w)),
        safe_area(panels.family_panel(w)),
        *[safe_area(p) for p in panels.mode_panels(w)],
        safe_area(levels.level_panel(w, write_prefab)),
        safe_area(dialogs.store_panel(w, write_prefab)),
        safe_area(daily_panel),
        dialogs.settings_panel(w, links, [("SOUND", lambda page: dialogs.sound_page(page, w)), ("ACCESS", access_page),
                                          ("CONTROLS", controls_page)]),
        dialogs.quit_panel(w),
        dialogs.rate_panel(w),
        privacy.privacy_panel(links),
        {"prefab": "menu/loading_screen"},
        safe_area(overlays.ads_loading(), (860, 360)),
        safe_area(overlays.app_open_backdrop(), (1400, 360)),
    ]
    w["Loading_Screen"] = "/Menu_Canvas/Loading_Screen"
    w["adsLoading"] = "/Menu_Canvas/Ads_Loading"
    w["watchCounterTxt"] = [w["Ads_Counter"] + ":Text", w["Ads_Counter1_txt"], w["Ads_Counter2_txt"]]
    records = family_textures.write_all(write_bytes, skip=exists if QUICK else None)
    portraits = [family_textures.texture_name(i, "portrait") for i in range(len(records))]
    w["selectedImgs"] = portraits
    w["nonSelectedImgs"] = portraits
    w["played_Level"] = "menu_btn_240x240"
    w["Last_open"] = "menu_frame_284x284"
    for m in MATERIALS:
        w[m] = m
    order = ["adsLoading", "watchCounterTxt", "selectedShine", "familySelectionBtns", "Setting_Panel", "Quit_Panel",
             "Mode_Panel", "mode2Panel", "Level_Panel", "mainmenu_Panel", "Rate_Us_Panel", "Loading_Screen",
             "Daily_Reward_Panel", "Mainmenu_demo", "customization_demo", "mode_demo", "mode2Demo", "Level_selection_demo",
             "score_demo", "Score", "levelLocks", "levelLocks_Ads", "level_Num", "level", "played_Level", "Last_open",
             "contentPanel", "levelScroll", "levelScrollRect", "Store_Panel", "Store_Pack", "Store_Pack_btn",
             "Store_Pack_Bg1", "Store_Pack_Bg2", "packItems", "Sound_Slider", "Sound_Tick", "Music_Slider", "Music_Tick",
             "soundToggle", "musicToggle", "Ads_Counter1_txt", "Ads_Counter2_txt", "rateusSmiles", "rateusbtn",
             "thankyoubtn", "Customization", "Ads_Family", "Select_Family", "Germs_Family", "selectedImgs",
             "nonSelectedImgs", "familyImgs", "familyLockTxt", "germ_value", "Ads_Counter"] + MATERIALS
    missing = [k for k in order if k not in w]
    assert not missing, missing
    assert len(w["level"]) == 20 and len(w["rateusSmiles"]) == 5 and len(w["familyImgs"]) == 3
    ui_record = {k: w[k] for k in order}

    scene = {"objects": [
        {"name": "Menu", "components": [{
            "type": "MenuScript", "ui": ui_record, "family_Textures": records, "SoundManger": "Menu_Sounds",
            "audiosource": "/Audio/Click_Source:AudioSource", "audiosource_music": "/Audio/Music_Source:AudioSource",
            "appOpenBG": "/Menu_Canvas/AppOpen_BG", "saveNotice": "/Menu_Canvas/Main_Panel/Save_Notice", **links}]},
        {"name": "DailyReward", "components": [dict({"type": "DailyRewardSystem"}, **calendar)]},
        {"name": "Access", "components": [access_record]},
        {"name": "Controls", "components": [controls_record]},
        {"name": "Audio", "children": [
            {"name": "Click_Source", "components": [{"type": "AudioSource", "playOnAwake": False}]},
            {"name": "Music_Source", "components": [{"type": "AudioSource", "playOnAwake": False, "loop": True}]}]},
        # The whole reference area fits any window: a narrow one matches the width, a wide one
        # the height, and the panels' edges follow the screen's.
        {"name": "Menu_Canvas", "components": [{"type": "Canvas", "scaleMode": "Shrink"}], "children": canvas_children},
    ]}
    write_json("scenes/Menu.json", scene)
    write_json("data/Menu_Sounds.json", {"bg_music": ["menu_music"], "btn_Sound": ["button_click"]})
    pictures.write_all(write_bytes, skip=exists if QUICK else None)
    icon.write_all(write_bytes, skip=exists if QUICK else None)


if __name__ == "__main__":
    build()
