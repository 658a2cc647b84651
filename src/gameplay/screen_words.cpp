/*
 * Both components poll: each frame they read the state they follow and write it into the Text on
 * their own object, so no event has to reach them. The caption takes its word from the item under
 * the ray, the mark from the objective's text and the level's state.
 */
#include "gameplay/screen_words.h"

#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "gameplay/carry.h"
#include "gameplay/game_manager.h"
#include "gameplay/player_trigger.h"

namespace hd {

void ActionCaption::Update() {
    // The search repeats each frame until a ray exists, then the found one is kept.
    if (!ray_) ray_ = Engine::get().find_component<Player_Trigger>();
    Object* target = ray_ ? ray_->aimed_at() : nullptr;
    // The button stays up while the ray crosses a door: it keeps the word of the item it offered.
    if (!target || target->tag != "Pick") return;
    if (auto* t = object()->get_component<Text>()) t->text = Carry::verb_for(target);
}

void ActionCaption::describe(Describe<ActionCaption>& d) { d.base<Component>(); }

void ObjectiveMark::Update() {
    Text* label = objective.get();
    Text* mark = object()->get_component<Text>();
    if (!label || !mark) return;
    // A changed text clears the flag before the level's state is read, so a completed level still
    // shows the done glyph in the frame its closing words arrive.
    if (label->text != last_) {
        last_ = label->text;
        finished_ = false;
    }
    if (GameManager* gm = GameManager::instance.get(); gm && gm->state().completed()) finished_ = true;
    const std::string& glyph = finished_ ? done_glyph : task_glyph;
    if (mark->text != glyph) mark->text = glyph;
}

void ObjectiveMark::All_Done() {
    finished_ = true;
    if (Text* label = objective.get()) last_ = label->text;  // the closing words are no new task
}

void ObjectiveMark::describe(Describe<ObjectiveMark>& d) {
    d.base<Component>();
    d.field("objective", &ObjectiveMark::objective);
    d.field("doneGlyph", &ObjectiveMark::done_glyph).field("taskGlyph", &ObjectiveMark::task_glyph);
    d.op("All_Done", &ObjectiveMark::All_Done);
}

}  // namespace hd
