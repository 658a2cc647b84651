// Every panel and dialog of the menu and the play screen fits every window from 4:3 to 21:9 and
// from 800 x 600 to 4K: each button, toggle and slider shown lies wholly on the screen (a button
// in a scrolling list counts with the part the list shows).
#include <algorithm>
#include <sstream>

#include "engine/scene_manager.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "game/levels/house_scene.h"
#include "menu/menu_script.h"

namespace hd::test {
namespace {

struct Size {
    int w, h;
};
// The last size has the shape of the second at three times the width and height, which tests
// scaling apart from shape.
constexpr Size kSizes[] = {{800, 600}, {1280, 720}, {2560, 1080}, {3840, 2160}};

class ScreenFit : public HouseScene {
protected:
    // What sticks out at each size, as lines "1280x720 /path: rect".
    std::string outside(const std::string& what) {
        std::ostringstream out;
        // The panel stays open while the window changes under it, so this also tests that an open
        // panel adapts. The last size remains set for whatever is measured next.
        for (Size s : kSizes) {
            engine->set_screen_size(s.w, s.h);
            UiSystem& ui = engine->ui();
            ui.layout();
            for (const UiNode& n : ui.nodes()) {
                if (!dynamic_cast<Selectable*>(n.handler) || n.handler->object() != n.object || n.alpha <= 0) continue;
                // Within a scrolling list, the part the list shows; the list itself must fit.
                const Rect screen{0, 0, float(s.w), float(s.h)};
                // A clip smaller than the window marks a list: at 1280x720, one that starts at y
                // 100 does. Otherwise the full frame is used, because cutting it to the window
                // first would hide the very part that sticks out.
                const bool listed = n.clip.x > 0 || n.clip.y > 0 || n.clip.w < screen.w || n.clip.h < screen.h;
                Rect r = listed ? n.frame.rect.intersect(n.clip) : n.frame.rect;
                if (r.w <= 0 || r.h <= 0) continue;  // scrolled out of its list
                const float e = 0.5f;
                if (r.x < -e || r.y < -e || r.x + r.w > float(s.w) + e || r.y + r.h > float(s.h) + e)
                    out << s.w << "x" << s.h << " " << what << ": " << n.object->path() << " at (" << r.x << ", " << r.y
                        << ", " << r.w << " x " << r.h << ")\n";
            }
        }
        return out.str();
    }
    // Shows one panel of the group and hides the rest; a null `shown` hides them all. Objects
    // outside the group keep their state.
    void only(const std::vector<Object*>& panels, Object* shown) {
        for (Object* p : panels)
            if (p) p->set_active(p == shown);
    }
};

TEST_F(ScreenFit, EveryMenuPanelAndDialogFitsEveryWindow) {
    for (auto& p : engine->scenes().load_now("Menu")) ADD_FAILURE() << p;
    frames(2);
    MenuScript* menu = MenuScript::Instance.get();
    ASSERT_TRUE(menu);
    UI& ui = menu->ui;
    Object* main = ui.mainmenu_Panel.get();
    std::vector<Object*> panels = {main,
                                   ui.Customization.get(),
                                   ui.Mode_Panel.get(),
                                   ui.mode2Panel.get(),
                                   ui.Level_Panel.get(),
                                   ui.Store_Panel.get(),
                                   ui.Daily_Reward_Panel.get(),
                                   ui.Setting_Panel.get(),
                                   ui.Quit_Panel.get(),
                                   ui.Rate_Us_Panel.get(),
                                   ui.Loading_Screen.get()};
    std::string report;
    for (Object* p : panels) {
        // only() passes over null entries, so a panel missing from the scene has to be caught
        // here.
        ASSERT_TRUE(p);
        only(panels, p);
        // These three are measured with the main panel showing as well, so its buttons are checked
        // along with theirs. The next call to only() hides it again unless it is wanted.
        if (p == ui.Setting_Panel.get() || p == ui.Quit_Panel.get() || p == ui.Rate_Us_Panel.get())
            main->set_active(true);
        if (p == ui.Store_Panel.get()) {
            // Each store page is measured by itself, so the general measurement below is skipped.
            // Pages count from 0 in the call and from 1 in the report.
            for (int page : {0, 1}) {
                menu->Store_Pack_open(page);
                report += outside(p->name + " page " + std::to_string(page + 1));
            }
            continue;
        }
        report += outside(p->name);
    }
    EXPECT_EQ(report, "");
}

TEST_F(ScreenFit, ThePlayScreenAndItsPanelsFitEveryWindow) {
    for (auto& p : load(0)) ADD_FAILURE() << p;
    frames(2);
    GameManager& gm = *GameManager::instance;
    auto& s = gm.ui_setting;
    // Shows the buttons that play offers only at times, so the fullest screen is measured. No
    // frame runs after this, only layouts, so the game has no chance to hide them again.
    for (Object* o : {s.pick_btn.get(), s.Door_open.get(), s.Skip_Btn.get()}) o->set_active(true);
    for (auto& c : s.Control_Game) c->set_active(true);
    // The null entry stands for the bare play screen with no panel open. The controls switched on
    // above stay on beneath each panel and are measured with it.
    std::vector<Object*> panels = {nullptr,
                                   s.Pause_Panel.get(),
                                   s.Complete_Panel.get(),
                                   s.Before_Complete_Panel.get(),
                                   s.Fail_Panel.get(),
                                   s.Respwan_Panel.get(),
                                   s.Start_instructions.get()};
    std::string report;
    for (Object* p : panels) {
        only(panels, p);
        report += outside(p ? p->name : std::string("play screen"));
    }
    EXPECT_EQ(report, "");
}

}  // namespace
}  // namespace hd::test
