#pragma once
// The receiver of the cutscene clips' animation events, on the cutscene camera beside its
// Animation. It keeps nothing: every event goes on to the live gameplay controller.
#include <string>

#include "engine/component.h"

namespace hd {

class Object;

class cutscene_Manager : public Component {
public:
    void Game_Play_Start() {}
    void Morning_Sound_Play();
    void Door_Bell_Sound_Play();
    void washingMachine_Sound_Play();
    void BabyHappy_Sound_Play();
    void hide_cutscene();
    void Fade_Screen();
    void Complete_Function();
    void Complete_True();
    void Object_on(Object* obj);

    // Events a skipped clip leaves out: they only show or sound, and change nothing in the level.
    static bool only_presents(const std::string& op);
    static bool ends_cutscene(const std::string& op) { return op == "hide_cutscene"; }

    static void describe(Describe<cutscene_Manager>& d);
};

}  // namespace hd
