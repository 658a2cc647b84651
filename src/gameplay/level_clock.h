#pragma once
// The level's countdown: the time left, counted down in the level's own entry of the scene's
// time limits while the clock runs, shown as "mm:ss"; the last seconds' tick; the time-out that
// brings the respawn offer, or the failure once the offer has been made.
#include <string>

namespace hd {

class GameManager;

class LevelClock {
public:
    explicit LevelClock(GameManager& gm) : gm_(gm) {}

    void tick();  // every frame: counts while the clock runs
    void Time_Show();
    void DisplayTime(float timeToDisplay);
    static std::string countdown_text(float seconds);  // "mm:ss", minutes as many digits as needed

    // The player's access option of more time: the level's time grows once, at its start (the
    // scene is loaded afresh for every level).
    void apply_more_time();
    // The level's whole time as it starts, what the stars measure the time left against.
    void note_time_limit();
    float time_limit() const { return time_limit_; }

private:
    GameManager& gm_;
    float time_limit_ = 0;
};

}  // namespace hd
