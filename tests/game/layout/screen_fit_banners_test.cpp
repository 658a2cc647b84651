// The banners never cover the game: for every screen state of the menu, the play screen and the splash,
// with the banners the game itself shows in that state (a live advert manager over the real
// scenes), no shown button, toggle, slider or label overlaps a shown banner and no control is
// pushed off the screen, at 4:3, 16:9 and 21:9, and each banner stands in its own corner.
#include <functional>
#include <sstream>

#include "engine/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "game/levels/house_scene.h"
#include "menu/menu_script.h"
#include "shell/splash_scr.h"

namespace hd::test {
namespace {

struct Size {
    int w, h;
};
// One window per shape; the test walks through all states at each of them.
constexpr Size kShapes[] = {{800, 600}, {1280, 720}, {2560, 1080}};

// A screen state as a recipe: the scene to load, the steps that lead to it, and the banners
// expected at the end.
struct State {
    const char* name;
    const char* scene;
    // Runs after the scene has loaded. The table is built before any scene exists, so the steps
    // capture nothing and look up the live objects when they are called.
    std::function<void()> open;
    // Compared as one comma-joined string, so the order counts as well as the set:
    // "top,bottom-left" does not match "bottom-left,top".
    const char* banners;  // as the game shows them in this state, in the order they were made
};

// These read the live instance at each call and dereference it unchecked, so they may be used only
// while the scene that holds it is loaded. Don't keep the result across a scene load.
MenuScript& menu() { return *MenuScript::Instance; }
GameManager& gm() { return *GameManager::instance; }
SplashScr& splash() { return *Engine::get().find("/Splash_UI")->get_component<SplashScr>(); }

// Each entry starts from a freshly loaded scene, so it spells out its whole path instead of
// building on the entry above. Adding a step to the way into a panel means adding it to each entry
// that passes through.
const State kStates[] = {
    {"main panel", "Menu", [] {}, "top,bottom-left"},
    {"privacy notice", "Menu",
     [] {
         MenuScript* m = &menu();
         m->Policy_Function();
     },
     "top,bottom-left"},
    {"rate us", "Menu",
     [] {
         MenuScript* m = &menu();
         m->Rate_usP_Function(true);
     },
     "top,bottom-left"},
    {"quit", "Menu",
     [] {
         MenuScript* m = &menu();
         m->Quit_Function(true);
     },
     "top-right,bottom-right"},
    {"settings: sound", "Menu",
     [] {
         MenuScript* m = &menu();
         // No page is chosen here: the sound page is the one the panel opens on, while the next
         // two entries ask for pages 1 and 2.
         m->Setting_Function(true);
     },
     "top-right,bottom-right"},
    {"settings: access", "Menu",
     [] {
         MenuScript* m = &menu();
         m->Setting_Function(true);
         m->Settings_Page(1);
     },
     "top-right,bottom-right"},
    {"settings: controls", "Menu",
     [] {
         MenuScript* m = &menu();
         m->Setting_Function(true);
         m->Settings_Page(2);
     },
     "top-right,bottom-right"},
    {"store: coins", "Menu",
     [] {
         MenuScript* m = &menu();
         // The coins page is what the store opens on; the extras entry below asks for page 1.
         m->Store_Function(true);
     },
     "top,bottom-left"},
    {"store: extras", "Menu",
     [] {
         MenuScript* m = &menu();
         m->Store_Function(true);
         m->Store_Pack_open(1);
     },
     "top,bottom-left"},
    {"daily gifts", "Menu",
     [] {
         MenuScript* m = &menu();
         m->Daily_reward_Setting(true);
     },
     "top"},
    {"family", "Menu",
     [] {
         MenuScript* m = &menu();
         m->Customization_open(true);
     },
     "top,bottom-left"},
    {"mode", "Menu",
     [] {
         MenuScript* m = &menu();
         m->Customization_open(true);
         m->Play_Function(true);
     },
     "top,bottom-left"},
    {"advert cover", "Menu",
     [] {
         MenuScript* m = &menu();
         m->Customization_open(true);
         m->Play_Function(true);
         // This step puts up the cover and swaps the banners to the right-hand pair.
         // DisableLoading1() in the next entry takes it away, and the top and bottom-left pair
         // returns.
         m->Mode1_Function(true);
     },
     "top-right,bottom-right"},
    {"where to", "Menu",
     [] {
         MenuScript* m = &menu();
         m->Customization_open(true);
         m->Play_Function(true);
         m->Mode1_Function(true);
         m->DisableLoading1();
     },
     "top,bottom-left"},
    {"levels", "Menu",
     [] {
         MenuScript* m = &menu();
         m->Customization_open(true);
         m->Play_Function(true);
         m->Mode1_Function(true);
         m->DisableLoading1();
         m->Mode_Function(true);
     },
     "top,bottom-left"},
    {"level loading", "Menu",
     [] {
         MenuScript* m = &menu();
         // Called straight from the main panel, without walking through the mode and level panels
         // first.
         m->AsignLevelNo(0);
     },
     "top-right,bottom-right"},
    // The level shows its own banners only: the menu's top-right one goes as it starts.
    {"instructions", "GamePlay", [] {}, "top-left"},
    {"play screen", "GamePlay",
     [] {
         GameManager* g = &gm();
         // Closing the instructions starts the cutscene, which the second call ends; only then is
         // the play screen itself reached. The cutscene entry below stops after the first call.
         g->hide_instructions();
         g->hide_CutSCene();
         auto& s = g->ui_setting;
         for (Object* o : {s.pick_btn.get(), s.Door_open.get()}) o->set_active(true);
     },
     "top-left"},
    {"cutscene", "GamePlay",
     [] {
         GameManager* g = &gm();
         g->hide_instructions();
     },
     "top-left"},
    {"pause", "GamePlay",
     [] {
         GameManager* g = &gm();
         g->hide_instructions();
         g->hide_CutSCene();
         g->Pause_Function();
     },
     "bottom-right"},
    {"respawn offer", "GamePlay",
     [] {
         GameManager* g = &gm();
         g->hide_instructions();
         g->hide_CutSCene();
         // The offer keeps the banner of the play screen, whereas failing outright, in the next
         // entry, changes it to the one at the bottom right.
         g->Respwan_Function();
     },
     "top-left"},
    {"fail", "GamePlay",
     [] {
         GameManager* g = &gm();
         g->hide_instructions();
         g->hide_CutSCene();
         g->Fail_Function();
     },
     "bottom-right"},
    {"level complete", "GamePlay",
     [] {
         GameManager* g = &gm();
         g->hide_instructions();
         // No level is played through here, so completion is set by hand. The flag is static and
         // is not put back by this entry.
         GameManager::Complete = true;
         g->CompleteDelay();
     },
     "bottom-right"},
    {"well done", "GamePlay",
     [] {
         GameManager* g = &gm();
         g->hide_instructions();
         GameManager::Complete = true;
         g->CompleteDelay();
         // Goes one step further than the level-complete entry, past its offer, and the same
         // banner has to stay.
         g->No_Thanks();
     },
     "bottom-right"},
    // After the last level of the chain the splash comes back under the completion's rectangle.
    {"splash loading", "Splash", [] {}, "top-right,bottom-right"},
    {"intro story", "Splash",
     [] {
         splash().LoadingPanelOff();
         splash().Skip_Delay();
         // covered() passes over empty labels, so the story needs real text for its label to be
         // measured.
         splash().intro_txt_Set("Another busy day begins at home, and the whole family needs Mum.");
     },
     "top-right,bottom-right"},
    {"loading", "GamePlay",
     [] {
         GameManager* g = &gm();
         g->hide_instructions();
         g->hide_CutSCene();
         g->Pause_Function();
         // Leaves by way of the pause panel, whose bottom-right banner is still expected over the
         // loading screen.
         g->Home_Function();
     },
     "bottom-right"},
};

// An empty list becomes "none", so a mismatch reads clearly in the failure message.
std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (auto& x : v) s += (s.empty() ? "" : ",") + x;
    return s.empty() ? "none" : s;
}

// Runs the house scenes with a live advert manager, so the banners measured are the ones the game
// asks for and not ones placed by the test.
class BannerFit : public HouseScene {
protected:
    void SetUp() override {
        HouseScene::SetUp();
        // The network is forced on before the manager exists, so that the manager finds it when it
        // starts.
        device().force_reachability(Reachability::ViaLocalAreaNetwork);
        engine->create_object("Ads_Manager")->add_component<Ads_Manager>();
        seconds(2);  // initialised, every banner loaded
        Ads_Manager& a = *Ads_Manager::Instance;
        // A banner that did not load could not cover anything and would weaken the check. A fatal
        // failure in SetUp() keeps the test body from running at all.
        ASSERT_TRUE(a.SmallBannerOnceLoadedT && a.SmallBannerOnceLoadedTL && a.SmallBannerOnceLoadedTR &&
                    a.SmallBannerOnceLoadedBM && a.LargeBannerOnceLoaded);
    }

    // Opens the state as the player reaches it, at the current window size.
    void open(const State& st) {
        // Each state begins in the menu, including those of other scenes, because that is where
        // the player comes from and what decides which banners are already up. Each problem
        // reported by a load becomes a failure of its own.
        for (auto& p : engine->scenes().load_now("Menu")) ADD_FAILURE() << p;
        frames(2);
        if (std::string(st.scene) == "GamePlay") {
            // Leaves two right-hand banners standing before the level loads. The level's entries
            // expect only their own, so a leftover shows up as a mismatch.
            menu().ShowQuitbanners();  // as the level choice leaves them
            for (auto& p : load(0)) ADD_FAILURE() << p;
            frames(2);
        } else if (std::string(st.scene) == "Splash") {
            menu().ShowQuitbanners();  // the completion's rectangle, and the top-right one for good measure
            for (auto& p : engine->scenes().load_now("Splash")) ADD_FAILURE() << p;
            frames(2);
        }
        st.open();
        frames(1);
        // An advert brought up by the steps would stand over the state to be measured. It is
        // closed, and one more frame lets the game react to that.
        if (adsdk::AdService::get().showing()) adsdk::AdService::get().close_now();
        frames(1);
    }

    // The shown controls and labels of the game's own canvases that a shown banner overlaps.
    std::string covered(const std::string& what, Size s) {
        UiSystem& ui = engine->ui();
        // The nodes hold the positions of the last layout, so it is run again here for the current
        // size and state.
        ui.layout();
        std::ostringstream out;
        for (const UiNode& n : ui.nodes()) {
            if (n.alpha <= 0.01f || !n.canvas || n.canvas->overlay) continue;
            // A node can carry a handler that sits on another object. Only the node that owns the
            // control counts, so a button is measured once by its own frame and not again through
            // its parts.
            const bool control = dynamic_cast<Selectable*>(n.handler) && n.handler->object() == n.object;
            const auto* label = dynamic_cast<const Text*>(n.graphic);
            if (!control && !(label && !label->text.empty())) continue;
            // Only the part left by the clip can be covered, so a row scrolled out of its list has
            // no area and is skipped.
            const Rect r = n.frame.rect.intersect(n.clip);
            if (r.w <= 0 || r.h <= 0) continue;
            // Making room for the banners pushes nothing off the screen either.
            const float e = 0.5f;
            // Half a pixel is allowed for rounding: in a window 800 wide a right edge at 800.4
            // passes and one at 800.6 does not. Labels are not held to this, only controls.
            if (control && (r.x < -e || r.y < -e || r.x + r.w > float(s.w) + e || r.y + r.h > float(s.h) + e))
                out << s.w << "x" << s.h << " " << what << ": " << n.object->path() << " off the screen\n";
            for (const Rect& b : ui.reserved()) {
                const Rect i = r.intersect(b);
                // The overlap must exceed half a pixel both ways, so a control that merely touches
                // a banner's edge does not count.
                if (i.w > 0.5f && i.h > 0.5f)
                    out << s.w << "x" << s.h << " " << what << ": " << n.object->path() << " under a banner\n";
            }
        }
        return out.str();
    }

    // Each shown banner in its own corner or edge, whole on the screen.
    std::string misplaced(Size s) {
        std::ostringstream out;
        // These are the endings of the banner objects' names, and the position to be checked is
        // read from the same text.
        for (const char* corner : {"top", "top-left", "top-right", "bottom-left", "bottom-right"}) {
            Object* b = engine->find(std::string("/Ad_Overlay/Banners/Banner_") + corner);
            // A banner that was not made or is hidden is no fault here; which ones must show is
            // settled by the comparison in the test.
            if (!b || !b->active_in_hierarchy()) continue;
            const Rect r = engine->ui().screen_rect(b->get_component<RectTransform>());
            const std::string c = corner;
            // Plain "top" sets neither left nor right and so has to be centred.
            const bool top = c.starts_with("top"), left = c.ends_with("left"), right = c.ends_with("right");
            const float e = 0.5f;
            // Heights are measured from the bottom edge: in a window 720 high a top banner needs y
            // + h at 720, a bottom one needs y at 0.
            bool ok = top ? std::abs(r.y + r.h - float(s.h)) < e : std::abs(r.y) < e;
            if (left) ok = ok && std::abs(r.x) < e;
            else if (right) ok = ok && std::abs(r.x + r.w - float(s.w)) < e;
            else ok = ok && std::abs(r.x + r.w / 2 - float(s.w) / 2) < e;
            if (!ok) out << s.w << "x" << s.h << " banner " << c << " at (" << r.x << ", " << r.y << ")\n";
        }
        return out.str();
    }
};

TEST_F(BannerFit, NoBannerCoversAControlOrALabelInAnyState) {
    // Findings are collected and compared once at the end, so a single run names each faulty spot
    // in all states and sizes.
    std::string report;
    for (Size s : kShapes) {
        // The size is set before the state is opened, so the panels come up in the window they are
        // measured in.
        engine->set_screen_size(s.w, s.h);
        for (const State& st : kStates) {
            open(st);
            EXPECT_EQ(joined(adsdk::AdService::get().shown_banners()), st.banners) << st.name;
            report += covered(st.name, s) + misplaced(s);
        }
    }
    EXPECT_EQ(report, "");
}

}  // namespace
}  // namespace hd::test
