/*
 * Passes a cutscene clip's events on to the live GameManager, each method looking the controller
 * up afresh. When there is none, the event is logged and dropped. Complete_True and Object_on need
 * no controller: one sets a static flag, the other switches on the object it is given. The class
 * also tells the skip which events it may leave out.
 */
#include "gameplay/cutscene_manager.h"

#include <string>

#include "engine/describe.h"
#include "engine/log.h"
#include "engine/object.h"
#include "gameplay/game_manager.h"

namespace hd {

namespace {
// The live controller; an event arriving without one is a scene error.
GameManager* controller(const char* op) {
    // Callers declare their pointer inside the if, so the null returned below simply skips the
    // call.
    if (GameManager* gm = GameManager::instance.get()) return gm;
    Log::error(std::string("cutscene_Manager.") + op + ": there is no live GameManager");
    return nullptr;
}
}  // namespace

void cutscene_Manager::Morning_Sound_Play() {
    if (GameManager* gm = controller("Morning_Sound_Play")) gm->Morning_Sound();
}
void cutscene_Manager::Door_Bell_Sound_Play() {
    if (GameManager* gm = controller("Door_Bell_Sound_Play")) gm->Door_Bell();
}
void cutscene_Manager::washingMachine_Sound_Play() {
    if (GameManager* gm = controller("washingMachine_Sound_Play")) gm->wahing_Machine();
}
void cutscene_Manager::BabyHappy_Sound_Play() {
    if (GameManager* gm = controller("BabyHappy_Sound_Play")) gm->Baby_Happy();
}
void cutscene_Manager::hide_cutscene() {
    if (GameManager* gm = controller("hide_cutscene")) gm->End_CutScene();
}
void cutscene_Manager::Fade_Screen() {
    if (GameManager* gm = controller("Fade_Screen")) gm->Fade_Screen();
}
void cutscene_Manager::Complete_Function() {
    if (GameManager* gm = controller("Complete_Function")) gm->Complete_Function();
}
// Only raises the flag. End_CutScene reads it later, so a clip that is to complete the level must
// fire this before hide_cutscene.
void cutscene_Manager::Complete_True() { GameManager::Complete = true; }

void cutscene_Manager::Object_on(Object* obj) {
    if (!obj) {
        Log::error("cutscene_Manager.Object_on: the event names no object that exists");
        return;
    }
    obj->set_active(true);
}

// An exact, case-sensitive match. An op missing from the list still runs on a skip, so a new event
// that changes the level is kept by default, while a new sound must be added here to be left out.
bool cutscene_Manager::only_presents(const std::string& op) {
    static const char* const kPresenting[] = {"Game_Play_Start",      "Morning_Sound_Play",
                                              "Door_Bell_Sound_Play", "washingMachine_Sound_Play",
                                              "BabyHappy_Sound_Play", "Fade_Screen"};
    for (const char* p : kPresenting)
        if (op == p) return true;
    return false;
}

void cutscene_Manager::describe(Describe<cutscene_Manager>& d) {
    using C = cutscene_Manager;
    d.base<Component>();
    d.op("Game_Play_Start", &C::Game_Play_Start).op("Morning_Sound_Play", &C::Morning_Sound_Play);
    d.op("Door_Bell_Sound_Play", &C::Door_Bell_Sound_Play)
        .op("washingMachine_Sound_Play", &C::washingMachine_Sound_Play);
    d.op("BabyHappy_Sound_Play", &C::BabyHappy_Sound_Play).op("hide_cutscene", &C::hide_cutscene);
    d.op("Fade_Screen", &C::Fade_Screen).op("Complete_Function", &C::Complete_Function);
    d.op("Complete_True", &C::Complete_True).op("Object_on", &C::Object_on);
}

}  // namespace hd
