#pragma once
// The level's sound: the volumes the player saved, the background music, the cues played once
// on the cue source, and the level's other sources, silenced when it completes.
namespace hd {

class GameManager;

class LevelSounds {
public:
    // Cue indices into the clip bank's effects.
    enum Cue {
        kComplete = 0,
        kFail = 1,
        kCray = 2,
        kPick = 3,
        kDoor = 4,
        kFlame = 5,
        kClick = 6,
        kMorning = 7,
        kDoorBell = 8,
        kWashingMachine = 9,
        kBabyHappy = 10,
        kTimeLow = 11,  // the countdown passes the last seconds
    };

    explicit LevelSounds(GameManager& gm) : gm_(gm) {}

    void volume_Setting();
    void bg_Sound_Play();
    void Gameplay_Sounds_off();
    // A missing bank or clip is logged under `op` and stays silent: a sound never stops the
    // step that asked for it.
    void play(Cue cue, const char* op);

    // The door and pick cues played in this scene, so an automatic action does not repeat the
    // cue its list has just played.
    int door_cues() const { return door_cues_; }
    int pick_cues() const { return pick_cues_; }

private:
    GameManager& gm_;
    int door_cues_ = 0, pick_cues_ = 0;
};

}  // namespace hd
