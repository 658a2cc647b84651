/*
 * Runs the countdown in place: Time_Show subtracts each frame's time from the level's own
 * Level_Time entry, so whatever is left there is also what the star rating reads at the end. At
 * zero it hands over to the respawn offer or the failure.
 */
#include "gameplay/level_clock.h"

#include <cmath>
#include <cstdio>

#include "engine/engine.h"
#include "engine/ui/graphic.h"
#include "gameplay/game_manager.h"
#include "gameplay/scene_steps.h"
#include "save/access_options.h"

namespace hd {

namespace {
constexpr float kTimeLowSeconds = 10;  // the clock ticks once the countdown passes this
}  // namespace

void LevelClock::tick() {
    if (GameManager::time_start) gm_.Time_Show();
}

void LevelClock::Time_Show() {
    float& left = at(gm_.level_data.Level_Time, gm_.Level_Num, "level_data.Level_Time");
    if (left > 0) {
        const float before = left;
        left -= float(Engine::get().time.delta_time);
        // Compares both sides of the step, so the cue sounds only on the frame that crosses 10:
        // 10.01 to 9.99 plays it, 9.99 to 9.97 does not.
        if (before > kTimeLowSeconds && left <= kTimeLowSeconds)
            gm_.sounds().play(LevelSounds::kTimeLow, "Time_Low_Sound");
        gm_.DisplayTime(left < 0 ? 0 : left);
        return;
    }
    GameManager::time_start = false;
    left = 0;
    // Respwan_Function sets Fail, so the first time-out makes the offer and a later one ends the
    // level.
    if (gm_.Fail) gm_.Fail_Function();
    else gm_.Respwan_Function();
}

std::string LevelClock::countdown_text(float seconds) {
    const int minutes = int(std::floor(seconds / 60));
    // Rounded down: 125.7 seconds gives 2 minutes and 5.7 over, shown as "02:05".
    const int rest = int(std::floor(std::fmod(seconds, 60.0f)));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, rest);
    return buf;
}

void LevelClock::DisplayTime(float timeToDisplay) {
    need(gm_.ui_setting.Time_txt, "ui_setting.Time_txt").set_text(countdown_text(timeToDisplay));
}

void LevelClock::apply_more_time() {
    if (!AccessOptions::load().more_time) return;
    auto& times = gm_.level_data.Level_Time;
    if (gm_.Level_Num < 0 || size_t(gm_.Level_Num) >= times.size()) return;  // the countdown reports it
    times[size_t(gm_.Level_Num)] *= AccessOptions::kMoreTime;
}

void LevelClock::note_time_limit() { time_limit_ = gm_.level_data.Level_Time[size_t(gm_.Level_Num)]; }

}  // namespace hd
