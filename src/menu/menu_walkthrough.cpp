/*
 * Moves the first-run hints along by clearing the four step hints and lighting the one asked for,
 * until the saved Demo1 flag reads 1.
 */
#include "menu/menu_walkthrough.h"

#include "menu/menu_records.h"
#include "menu/menu_steps.h"
#include "save/prefab_data.h"

namespace hd {

using namespace menu;

void MenuWalkthrough::show(int step) {
    if (Prefab_Data::Demo1_Get() == 1) return;
    set_active(ui_.Level_selection_demo, false, "ui.Level_selection_demo");
    set_active(ui_.mode_demo, false, "ui.mode_demo");
    set_active(ui_.customization_demo, false, "ui.customization_demo");
    set_active(ui_.Mainmenu_demo, false, "ui.Mainmenu_demo");
    set_active(ui_.score_demo, true, "ui.score_demo");
    set_active(ui_.mode2Demo, true, "ui.mode2Demo");
    switch (step) {
        case MainMenu: set_active(ui_.Mainmenu_demo, true, "ui.Mainmenu_demo"); break;
        case Family: set_active(ui_.customization_demo, true, "ui.customization_demo"); break;
        case Mode: set_active(ui_.mode_demo, true, "ui.mode_demo"); break;
        case LevelSelection: set_active(ui_.Level_selection_demo, true, "ui.Level_selection_demo"); break;
        // Step 4 lights no step hint but leaves score_demo and mode2Demo on. The flag is written
        // last, so a set_active that throws on the way leaves the walkthrough unfinished and the
        // next call tries again.
        case LevelChosen:
            set_active(ui_.Level_selection_demo, false, "ui.Level_selection_demo");
            Prefab_Data::Demo1_Set(1);
            break;
        default: break;
    }
}

}  // namespace hd
