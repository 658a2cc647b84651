#pragma once
// The level's opening, from the scene start until the intro cutscene: the instructions panel
// with its automatic close, the door blockers the level removes, the player's place; and the
// play screen's controls, whose switch also starts and stops the countdown.
#include "engine/routine.h"

namespace hd {

class GameManager;
class Object;

class LevelStart {
public:
    explicit LevelStart(GameManager& gm) : gm_(gm) {}

    void run();  // the scene start, after `instance` is set
    void Start_Info_Show();
    Routine hide_info();
    void hide_instructions();
    void Level_Info_set();
    void Door_Blocker_on();
    void Position_Assign();
    void Position_change(Object* pos);
    void Controll_on();
    void Controll_off();

    // Closes the instructions panel (or the refusal on it) after 3 s of real time, or at once
    // by its button: the routine held in Auto_info_hide, started afresh.
    void start_auto_hide();

private:
    GameManager& gm_;
};

}  // namespace hd
