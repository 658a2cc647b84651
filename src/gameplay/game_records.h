#pragma once
// The gameplay scene's wiring: plain records of references filled in the scene file. They own
// nothing and code never fills them; only Level_Data.Level_Time is counted down in place.
#include <string>
#include <vector>

#include "engine/ref.h"

namespace hd {

class Object;
class Star_Row;
class Text;
template <class T>
class Describe;

// The screen: panels, buttons, labels.
struct UI_Setting {
    Ref<Object> Main_Canvas;
    Ref<Object> Complete_Panel;
    Ref<Object> Before_Complete_Panel;
    Ref<Object> Fail_Panel;
    Ref<Object> Respwan_Panel;
    Ref<Object> Pause_Panel;
    Ref<Object> Loading_Panel;
    std::vector<Ref<Object>> Control_Game;  // the on-screen controls; the tutorial uses 0, 1, 4, 5, 8
    Ref<Object> objective;
    std::vector<Ref<Object>> Demo_Game;  // hints: move, look, pick, door
    Ref<Object> Start_instructions;
    Ref<Text> Start_info_txt;
    Ref<Object> Fade_Screen;
    Ref<Object> Skip_Btn;
    Ref<Object> pick_btn;
    Ref<Object> Door_open;
    Ref<Text> Time_txt;
    Ref<Text> Level_txt;
    std::vector<Ref<Text>> Total_Score;  // coin balance labels
    std::vector<Ref<Text>> Level_Score;  // level reward labels
    Ref<Object> excellentJobObj;
    // Beyond the screen's own wiring: the completion panels' stars, and the fail panel's skip
    // button, which goes where skipping could do nothing.
    std::vector<Ref<Star_Row>> Level_Stars;
    Ref<Object> Skip_Level_Btn;

    static void describe(Describe<UI_Setting>& d);
};

struct Player_Data {
    Ref<Object> Players;  // its first child's first child is the camera with Player_Trigger

    static void describe(Describe<Player_Data>& d);
};

// Per-level content, indexed by level index (Door_Blocker by door number).
struct Level_Data {
    std::vector<std::string> L_info;
    std::vector<Ref<Object>> Level_CutScene;
    std::vector<Ref<Object>> Levels;
    std::vector<Ref<Object>> Levels_Position;
    std::vector<Ref<Object>> Door_Blocker;
    std::vector<float> Level_Time;  // seconds left; the countdown works on it in place

    static void describe(Describe<Level_Data>& d);
};

// One level's cutscenes: content objects and the cutscene camera's clip for each.
struct CutScene_Setting {
    std::vector<Ref<Object>> Inner_CutScene;
    std::vector<std::string> CutScene_Animation;

    static void describe(Describe<CutScene_Setting>& d);
};

// The doors (indices into Level_Data.Door_Blocker) a level makes passable.
struct Door_setting {
    std::vector<int> Door_Num;

    static void describe(Describe<Door_setting>& d);
};

}  // namespace hd
