#pragma once
// The gameplay scene's controller: the level being played, its screen and content, and the
// operations the scene binds by name (buttons, callback lists, animation events) or reaches by
// named delayed calls ("CompleteDelay", "Loading_on", "one_function", "two_function"). The scene
// is loaded afresh for every level; everyone reaches the live one through `instance`.
//
// It holds the level's data and hands every operation to the part that does the work: the
// opening and the controls (LevelStart), a level the scene cannot play (LevelCheck), the sounds
// (LevelSounds), the countdown (LevelClock), the outcomes and their rewards (LevelOutcome), pause
// and leaving (LevelNavigation), the cutscenes (CutscenePlayer), the tutorial (LevelTutorial) and
// the automatic door and pick (AutoActions). What the components beside it follow is its
// PlayState. A step that meets missing scene data (an index outside a list, an empty reference)
// stops its operation with an error in the log; the steps already done stay done.
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "gameplay/auto_actions.h"
#include "gameplay/cutscene_player.h"
#include "gameplay/game_records.h"
#include "gameplay/level_check.h"
#include "gameplay/level_clock.h"
#include "gameplay/level_navigation.h"
#include "gameplay/level_outcome.h"
#include "gameplay/level_sounds.h"
#include "gameplay/level_start.h"
#include "gameplay/level_tutorial.h"
#include "gameplay/play_state.h"

namespace hd {

class Animation;
class AsyncLoad;
class AudioSource;
class Object;
class SoundManger;

class GameManager : public Component {
public:
    static Ref<GameManager> instance;  // the controller of the gameplay scene started last

    SoundManger* soundmanger = nullptr;
    Ref<AudioSource> audiosource;                   // one-shot cues
    Ref<AudioSource> audiosource_music;             // background music
    std::vector<Ref<AudioSource>> audiosource_etc;  // the level's other sounds
    UI_Setting ui_setting;
    Player_Data player_data;
    Level_Data level_data;
    std::vector<CutScene_Setting> cutscene_setting;  // per level
    std::vector<Door_setting> door_setting;          // per level
    Ref<Object> CutScene_Camera;                     // carries the Animation whose clips are the cutscenes
    int cutscene_Num = 0;                            // the next cutscene of the level; the one on screen is - 1
    int Level_Num = 0;
    bool Fail = false;          // the respawn offer has been made
    static bool time_start;     // the countdown runs
    static bool Complete;       // raised by the ending cutscene, cleared by completion
    static bool Show_CutScene;  // a cutscene is on screen: the interaction ray rests
    bool tutorial1 = false, tutorial2 = false, tutorial3 = false, tutorial4 = false, tutorial5 = false;
    Ref<Animation> DemojoystickAnim;  // the joystick demonstration of the movement hint

    void Start() override;   // the scene start
    void Update() override;  // the countdown, and the paused frames
    void OnDestroy() override;

    // Scene start and the play screen.
    void volume_Setting();
    void bg_Sound_Play();
    void Start_Info_Show();
    Routine hide_info();  // closes the instructions after 3 s of real time; not started
    void hide_instructions();
    void Level_Info_set();
    void Door_Blocker_on();
    void Position_Assign();
    void Position_change(Object* pos);
    void Controll_on();
    void Controll_off();
    void Gameplay_Sounds_off();

    // Sound cues, by index into the clip bank's effects.
    void Level_Complete_Sound();
    void Level_Fail_Sound();
    void Level_Cray_Sound();
    void Pick_Sound();
    void Door_Sound();
    void Flame();
    void Button_Click();
    void Morning_Sound();
    void Door_Bell();
    void wahing_Machine();
    void Baby_Happy();

    // Countdown and outcomes.
    void Time_Show();
    void DisplayTime(float timeToDisplay);
    void Respwan_Function();
    void Ads_Respwan();
    void Yes_Respwan();
    void not_respwan_function();
    void Fail_Function();
    void Complete_Function();
    void CompleteDelay();
    void Total_Score_Setting();
    void Score_Setting();
    void Double_Coins();
    void Double_Coins2();
    void Get_Coins(int Coins);
    void No_Thanks();
    void skipLevel();
    void rewardSkipLevel();

    // Pause and leaving the scene.
    void Pause_Function();
    void Resume_Function();
    void Home_Function();
    void Restart_Function();
    void RestartComplete_Function();
    void Next_Function();
    void Loading_on();
    void ShowLargebanners();
    void HideLargebanners();
    void Banner_Show_Panel(bool IsOpen);
    void inhouse_Ads(std::string url);

    // The automatic door and pick of the first levels.
    void AutoDoorOpen();
    void AutoPick();

    // Cutscenes and the in-level tutorial.
    void CutScene_Show();
    void hide_CutSCene();
    void End_CutScene();
    void Fade_Screen();
    void Demo(int num);
    void wait_next();
    void one_function();
    void Tutorial2();
    void Delay();
    void two_function();
    void pick_show_Demo();
    void Door_show_Demo();

    static void describe(Describe<GameManager>& d);

    // The parts that do the work, for one another and for the components beside the controller.
    const PlayState& state() const { return state_; }
    LevelStart& opening() { return start_; }
    LevelCheck& check() { return check_; }
    LevelSounds& sounds() { return sounds_; }
    LevelClock& clock() { return clock_; }
    LevelOutcome& outcome() { return outcome_; }
    LevelNavigation& navigation() { return navigation_; }
    CutscenePlayer& cutscenes() { return cutscenes_; }
    LevelTutorial& tutorial() { return tutorial_; }

private:
    // The parts that work on the controller's private fields.
    friend class LevelStart;
    friend class LevelCheck;
    friend class LevelNavigation;
    friend class LevelOutcome;

    RoutineHandle Auto_info_hide;
    std::shared_ptr<AsyncLoad> async;
    bool isDoubleCoinsCollected = false;
    bool failied = false;

    PlayState state_{*this};
    LevelStart start_{*this};
    LevelCheck check_{*this};
    LevelSounds sounds_{*this};
    LevelClock clock_{*this};
    LevelOutcome outcome_{*this};
    LevelNavigation navigation_{*this};
    CutscenePlayer cutscenes_{*this};
    LevelTutorial tutorial_{*this};
    AutoActions auto_actions_{*this};
};

}  // namespace hd
