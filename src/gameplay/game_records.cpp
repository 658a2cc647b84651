/*
 * Ties the members of the scene's records to text names, so that the values in the scene file can
 * find their C++ fields. Each describe passes names and member pointers to the Describe it is
 * given and touches no record. The quoted name is separate from the member: a member can be
 * renamed freely while its string stays, but a changed string no longer matches existing scenes.
 */
#include "gameplay/game_records.h"

#include "engine/describe.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "menu/star_row.h"

namespace hd {

void UI_Setting::describe(Describe<UI_Setting>& d) {
    using U = UI_Setting;
    d.field("Main_Canvas", &U::Main_Canvas).field("Complete_Panel", &U::Complete_Panel);
    d.field("Before_Complete_Panel", &U::Before_Complete_Panel).field("Fail_Panel", &U::Fail_Panel);
    d.field("Respwan_Panel", &U::Respwan_Panel).field("Pause_Panel", &U::Pause_Panel);
    d.field("Loading_Panel", &U::Loading_Panel).field("Control_Game", &U::Control_Game);
    d.field("objective", &U::objective).field("Demo_Game", &U::Demo_Game);
    d.field("Start_instructions", &U::Start_instructions).field("Start_info_txt", &U::Start_info_txt);
    d.field("Fade_Screen", &U::Fade_Screen).field("Skip_Btn", &U::Skip_Btn);
    d.field("pick_btn", &U::pick_btn).field("Door_open", &U::Door_open);
    d.field("Time_txt", &U::Time_txt).field("Level_txt", &U::Level_txt);
    d.field("Total_Score", &U::Total_Score).field("Level_Score", &U::Level_Score);
    d.field("excellentJobObj", &U::excellentJobObj);
    d.field("Level_Stars", &U::Level_Stars).field("Skip_Level_Btn", &U::Skip_Level_Btn);
}

void Player_Data::describe(Describe<Player_Data>& d) { d.field("Players", &Player_Data::Players); }

void Level_Data::describe(Describe<Level_Data>& d) {
    using L = Level_Data;
    d.field("L_info", &L::L_info).field("Level_CutScene", &L::Level_CutScene).field("Levels", &L::Levels);
    d.field("Levels_Position", &L::Levels_Position).field("Door_Blocker", &L::Door_Blocker);
    d.field("Level_Time", &L::Level_Time);
}

// The lists pair up by index, so each cutscene needs a clip name at its own position; LevelCheck
// reports one without.
void CutScene_Setting::describe(Describe<CutScene_Setting>& d) {
    d.field("Inner_CutScene", &CutScene_Setting::Inner_CutScene);
    d.field("CutScene_Animation", &CutScene_Setting::CutScene_Animation);
}

// With Door_Num {0, 3}, LevelCheck looks for Door_Blocker[0] and Door_Blocker[3].
void Door_setting::describe(Describe<Door_setting>& d) { d.field("Door_Num", &Door_setting::Door_Num); }

}  // namespace hd
