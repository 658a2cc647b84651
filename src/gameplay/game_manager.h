#pragma once
// The gameplay scene's controller: the level being played, its screen and content, the
// countdown and the outcomes, pause and navigation, cutscenes and the in-level tutorial.
// The scene is loaded afresh for every level; everyone reaches the live one through `instance`.
//
// Operations are bound by name from the scene (buttons, callback lists, animation events) and
// reached by named delayed calls ("CompleteDelay", "Loading_on", "one_function",
// "two_function"). A step that meets missing scene data (an index outside a list, an empty
// reference) stops its operation with an error in the log; the steps already done stay done.
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "gameplay/game_records.h"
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
    void Update() override;  // the countdown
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
    void Level_Complete_Sound();  // 0
    void Level_Fail_Sound();      // 1
    void Level_Cray_Sound();      // 2
    void Pick_Sound();            // 3
    void Door_Sound();            // 4
    void Flame();                 // 5
    void Button_Click();          // 6
    void Morning_Sound();         // 7
    void Door_Bell();             // 8
    void wahing_Machine();        // 9
    void Baby_Happy();            // 10
    void Time_Low_Sound();        // 11: the countdown passes the last seconds

    // Countdown and outcomes.
    void Time_Show();
    void DisplayTime(float timeToDisplay);
    static std::string countdown_text(float seconds);  // "mm:ss", minutes as many digits as needed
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

    // The level that the last completion played: what a replay from the complete panel starts.
    int completed_level() const { return completed_level_; }
    // Three, two or one by the share of the level's time still left at the end.
    static int stars_earned(float left, float limit);
    // What the scene lacks to play the current level (empty when it can be played).
    std::vector<std::string> missing_level_data() const;

    // The tutorial hears the player's controller walk and look (PlayerReports); set once, at
    // registration, for whichever controller is live.
    static void listen_to_player();
    // The advert layer pays the gameplay rewards through AdvertHooks; set once, at registration.
    static void listen_to_adverts();

    static void describe(Describe<GameManager>& d);

    // Where the level stands, for the components that follow it.
    const PlayState& state() const { return state_; }

    // The player's access options in play: more time for the level, a pause when the window
    // loses focus during play.
    void apply_more_time();
    void focus_changed(bool focused);

private:
    void play_cue(int index, const char* op);
    void pause_game(bool with_advert);
    void start_loading(const std::string& scene);  // loading panel, held-back load, "Loading_on" in 2.5 s
    // A level without its data: one log line, a message on the instructions panel, then the menu.
    void refuse_level(const std::vector<std::string>& missing);
    void leave_unplayable();

    RoutineHandle Auto_info_hide;
    std::shared_ptr<AsyncLoad> async;
    bool isDoubleCoinsCollected = false;
    bool failied = false;
    int completed_level_ = -1;           // -1 until a completion in this scene
    float time_limit_ = 0;               // the level's whole time, as it started
    bool unplayable_ = false;            // the current level has no playable data
    bool pause_logged_ = false;          // the paused line is written once per pause
    int door_cues_ = 0, pick_cues_ = 0;  // cues played, so an automatic action does not repeat its list's
    int focus_listener_ = 0;             // 0: not listening
    PlayState state_{*this};
};

}  // namespace hd
