#pragma once
// Pause and leaving the level: the pause panel (also when the window loses focus during play),
// the two banner layouts of the play screen, and the loading sequence every way out of the scene
// takes: the loading screen, a background load held back from activating, and "Loading_on"
// letting it through 2.5 s of game time later.
#include <string>

namespace hd {

class GameManager;

class LevelNavigation {
public:
    explicit LevelNavigation(GameManager& gm) : gm_(gm) {}

    void Pause_Function();
    void Resume_Function();
    void Home_Function();
    void Restart_Function();
    void RestartComplete_Function();
    void Next_Function();
    void Loading_on();
    void ShowLargebanners();
    void HideLargebanners();
    void inhouse_Ads(const std::string& url);

    void start_loading(const std::string& scene);
    // Every frame: while the game stands still, the door button is down.
    void paused_frame();

    // The player's access option of a pause when the window loses focus during play. The device
    // tells the live controller; listening ends with the scene.
    void listen_to_focus();
    void stop_listening();
    void focus_changed(bool focused);

private:
    // The pause button shows an advert with the pause panel; a pause the game makes for the
    // player (the window lost focus) does not.
    void pause_game(bool with_advert);

    GameManager& gm_;
    bool pause_logged_ = false;  // the paused line is written once per pause
    int focus_listener_ = 0;     // 0: not listening
};

}  // namespace hd
