#pragma once
// Small menu scenes built from inline JSON: each test adds the parts of the menu it needs
// (level panel, family panel, settings, hints, reward calendar), wired into one MenuScript.
// The controller is loaded disabled unless a test wants the scene start, so operations can be
// called one by one as buttons and the reward dispatch call them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/ads_manager.h"
#include "analytics/analytics.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/registry.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene_loader.h"
#include "engine/scene_manager.h"
#include "game/game_test.h"
#include "menu/daily_reward_system.h"
#include "menu/menu_script.h"
#include "platform/analytics_sdk/analytics_sdk.h"
#include "platform/device.h"

namespace hd::test {

using nlohmann::json;

inline const char* const kFamilyRoles[8] = {
    "Father_Texture_home", "Father_Texture_Bussiness", "Daughter_Texture_home", "Daughter_Texture_school",
    "Mother_Texture",      "Mother_Arm_Texture",       "Baby_Texture",          "Baby__Hair_Texture"};
inline const char* const kMaterials[8] = {
    "Father_material_home", "Father_material_Bussiness", "Daughter_material_home", "Daughter_material_school",
    "Mother_material",      "Mother_Arm_material",       "Baby_material",          "Baby_Hair_material"};

// The scene being put together: its objects and the controller's wiring.
struct MenuScene {
    json objects = json::array();
    json ui = json::object();
    json menu = json::object();  // MenuScript's own fields besides ui

    static json obj(const std::string& name, std::vector<json> components = {}, std::vector<json> children = {},
                    bool active = true) {
        json o = json::object();
        o["name"] = name;
        o["active"] = active;
        o["components"] = json(components);
        if (!children.empty()) o["children"] = json(children);
        return o;
    }
    static json text(const std::string& s = "") { return {{"type", "Text"}, {"text", s}}; }
    static json button(bool interactable = true) { return {{"type", "Button"}, {"interactable", interactable}}; }

    // An inactive panel "/Panels/NAME" wired to ui.NAME.
    void panel(const std::string& name, bool active = false) {
        if (!has_root("Panels")) objects.push_back(obj("Panels"));
        root("Panels")["children"].push_back(obj(name, {}, {}, active));
        ui[name] = "/Panels/" + name;
    }
    void panels(std::initializer_list<const char*> names) {
        for (auto* n : names) panel(n);
    }

    // Levels 0..n-1, all locked as the scene data leaves them: lock covers active with
    // tappable buttons, badges hidden, level buttons not interactable, markers off.
    void levels(int n = 20) {
        json buttons = json::array(), locks = json::array(), badges = json::array();
        for (int i = 0; i < n; ++i) {
            const std::string k = std::to_string(i);
            json anim = obj("Anim", {{{"type", "Animation"}, {"enabled", false}}}, {obj("Marker", {}, {}, false)});
            buttons.push_back(obj("Level" + k, {button(false)}, {obj("Marker", {}, {}, false), anim}));
            locks.push_back(obj("Lock" + k, {button(true)}));
            badges.push_back(obj("Badge" + k, {}, {}, false));
            ui["level"].push_back("/Levels/Level" + k);
            ui["levelLocks"].push_back("/Locks/Lock" + k);
            ui["levelLocks_Ads"].push_back("/Badges/Badge" + k);
        }
        objects.push_back(obj("Levels", {}, buttons));
        objects.push_back(obj("Locks", {}, locks));
        objects.push_back(obj("Badges", {}, badges));
        objects.push_back(obj("Scroll", {{{"type", "ScrollRect"}, {"scroll", 0.5}}}));
        ui["levelScrollRect"] = "/Scroll:ScrollRect";
        panel("Loading_Screen");
    }

    // Three family slots with lock icons, captions and highlights; the panel's buttons and
    // labels; eight shared materials and a texture set per family (made by add_family_assets).
    void family() {
        json slots = json::array();
        for (int i = 0; i < 3; ++i) {
            const std::string k = std::to_string(i);
            slots.push_back(obj("Slot" + k, {{{"type", "Image"}}}, {obj("Frame"), obj("LockIcon")}));
            ui["familyImgs"].push_back("/Family/Slot" + k + ":Image");
            slots.push_back(obj("Caption" + k, {text("?")}));
            ui["familyLockTxt"].push_back("/Family/Caption" + k + ":Text");
            slots.push_back(obj("Shine" + k, {}, {}, false));
            ui["selectedShine"].push_back("/Family/Shine" + k);
        }
        slots.push_back(obj("Select", {button()}));
        slots.push_back(obj("Germs", {button()}, {}, false));
        slots.push_back(obj("Ads", {button()}, {}, false));
        slots.push_back(obj("Price", {text("-")}));
        slots.push_back(obj("Counter", {text("-")}));
        objects.push_back(obj("Family", {}, slots));
        ui["Select_Family"] = "/Family/Select";
        ui["Germs_Family"] = "/Family/Germs";
        ui["Ads_Family"] = "/Family/Ads";
        ui["germ_value"] = "/Family/Price";
        ui["Ads_Counter"] = "/Family/Counter";
        for (auto* m : kMaterials) ui[m] = std::string("test_") + m;
        for (int f = 0; f < 3; ++f) {
            json set = json::object();
            for (auto* role : kFamilyRoles) set[role] = texture_name(f, role);
            menu["family_Textures"].push_back(set);
        }
    }
    static std::string texture_name(int family, const char* role) {
        return "fam" + std::to_string(family) + "_" + role;
    }

    // Music and click sources, toggles wired to the controller as the settings panel is, sliders.
    void settings() {
        objects.push_back(obj("MusicSource", {{{"type", "AudioSource"}, {"playOnAwake", false}, {"loop", true}}}));
        objects.push_back(obj("ClickSource", {{{"type", "AudioSource"}, {"playOnAwake", false}}}));
        menu["audiosource_music"] = "/MusicSource:AudioSource";
        menu["audiosource"] = "/ClickSource:AudioSource";
        menu["SoundManger"] = "GamePlay_Sounds";
        auto toggle = [&](const char* name, const char* op) {
            json t = {{"type", "Toggle"},
                      {"isOn", true},
                      {"onValueChanged", {{{"target", "/Menu:MenuScript"}, {"call", op}, {"dynamic", true}}}}};
            objects.push_back(obj(name, {t}));
        };
        toggle("MusicToggle", "music_Function");
        toggle("SoundToggle", "Sound_Function");
        ui["musicToggle"] = "/MusicToggle:Toggle";
        ui["soundToggle"] = "/SoundToggle:Toggle";
        objects.push_back(obj("MusicSlider", {{{"type", "Slider"}, {"value", 0.25}}}));
        objects.push_back(obj("SoundSlider", {{{"type", "Slider"}, {"value", 0.25}}}));
        ui["Music_Slider"] = "/MusicSlider";
        ui["Sound_Slider"] = "/SoundSlider";
    }

    // The six walkthrough hints, all hidden, and the coin displays.
    void hints() {
        json list = json::array();
        for (auto* h :
             {"Mainmenu_demo", "customization_demo", "mode_demo", "mode2Demo", "Level_selection_demo", "score_demo"}) {
            list.push_back(obj(h, {}, {}, false));
            ui[h] = std::string("/Hints/") + h;
        }
        objects.push_back(obj("Hints", {}, list));
    }
    void coin_displays(int n = 2) {
        json list = json::array();
        for (int i = 0; i < n; ++i) {
            list.push_back(obj("Coins" + std::to_string(i), {text("old")}));
            ui["Score"].push_back("/CoinDisplays/Coins" + std::to_string(i));
        }
        objects.push_back(obj("CoinDisplays", {}, list));
    }
    void store_counters() {
        objects.push_back(obj("Counter200", {text("0/2")}));
        objects.push_back(obj("Counter500", {text("0/3")}));
        ui["Ads_Counter1_txt"] = "/Counter200:Text";
        ui["Ads_Counter2_txt"] = "/Counter500:Text";
    }

    // Everything the scene start touches.
    void whole_start() {
        levels();
        family();
        settings();
        hints();
        coin_displays();
        panel("mainmenu_Panel");
        objects.push_back(obj("AppOpenBG", {}, {}, true));
        menu["appOpenBG"] = "/AppOpenBG";
    }

    // A calendar of seven days, all four objects of each day hidden as the scene leaves them.
    void calendar() {
        json days = json::array();
        json c = {{"type", "DailyRewardSystem"}};
        for (int i = 0; i < 7; ++i) {
            const std::string d = "Day" + std::to_string(i);
            json claim = obj("Claim", {button(false)}, {}, false);
            days.push_back(obj(
                d, {},
                {claim, obj("Claimed", {}, {}, false), obj("ClaimAds", {}, {}, false), obj("Wait", {}, {}, false)}));
            c["claim_btn"].push_back("/Calendar/" + d + "/Claim");
            c["claimed_btn"].push_back("/Calendar/" + d + "/Claimed");
            c["claimads_btn"].push_back("/Calendar/" + d + "/ClaimAds");
            c["claimwait_btn"].push_back("/Calendar/" + d + "/Wait");
        }
        objects.push_back(obj("Calendar", {c}, days));
    }

    std::string text_of(bool start_controller) const {
        json m = menu;
        m["type"] = "MenuScript";
        m["enabled"] = start_controller;
        m["ui"] = ui;
        json all = objects;
        all.push_back(obj("Menu", {m}));
        return json{{"objects", all}}.dump();
    }

private:
    bool has_root(const std::string& n) const {
        for (auto& o : objects)
            if (o["name"] == n) return true;
        return false;
    }
    json& root(const std::string& n) {
        for (auto& o : objects)
            if (o["name"] == n) return o;
        throw std::logic_error("no root " + n);
    }
};

class MenuTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        device().set_headless(true);
        add_family_assets();
    }

    // Loads the scene; with `start` the controller runs its scene start in the first frame.
    MenuScript& load(const MenuScene& s, bool start = false) {
        SceneFile f = parse_scene_text(s.text_of(start), "menu_inline.json",
                                       std::filesystem::path(HOMEDAY_TEST_DATA) / "scenes" / "prefabs");
        for (auto& e : f.errors) ADD_FAILURE() << e;
        for (auto& e : instantiate_scene(*engine, f, engine->scenes().active())) ADD_FAILURE() << e;
        frames(1);
        MenuScript* m = engine->find_component<MenuScript>();
        if (!m) throw std::runtime_error("no MenuScript in the scene");
        return *m;
    }
    // The scene gone, as when the menu is left; class-level state stays.
    void unload() {
        engine->destroy_scene_objects(engine->scenes().active());
        frames(1);
    }

    // An analytics object; events land in the player folder's events file.
    void analytics() {
        Object* o = engine->create_object("Analytics");
        o->add_component<Analytics>();
        frames(1);
    }
    std::vector<std::string> events() const {
        std::vector<std::string> names;
        std::ifstream in(data_dir / kAnalyticsEventsFile);
        for (std::string line; std::getline(in, line);) names.push_back(json::parse(line).value("name", ""));
        return names;
    }

    // Calls an operation by its registered name, as a button or the reward dispatch does.
    void call(Component& c, const std::string& op, Value arg = {}) {
        const Operation* o = c.type()->operation(op);
        if (!o) throw std::runtime_error(c.type_name() + " has no operation " + op);
        o->call(Registry::self_of(&c, o->owner), arg);
    }

    Object& find(const std::string& path) {
        Object* o = engine->find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    bool active(const std::string& path) { return find(path).active_self(); }
    template <class T>
    T& get(const std::string& path) {
        T* c = find(path).get_component<T>();
        if (!c) throw std::runtime_error("no such component on " + path);
        return *c;
    }
    Prefs& prefs() { return engine->prefs(); }

    Texture* texture(int family, const char* role) {
        return engine->assets().get<Texture>(MenuScene::texture_name(family, role));
    }
    Material* material(const char* name) { return engine->assets().get<Material>(std::string("test_") + name); }

private:
    void add_family_assets() {
        for (int f = 0; f < 3; ++f)
            for (auto* role : kFamilyRoles) {
                auto t = std::make_unique<Texture>(2, 2);
                t->name = MenuScene::texture_name(f, role);
                engine->assets().add(std::move(t));
            }
        for (auto* m : kMaterials) {
            auto mat = std::make_unique<Material>();
            mat->name = std::string("test_") + m;
            engine->assets().add(std::move(mat));
        }
    }
};

}  // namespace hd::test
