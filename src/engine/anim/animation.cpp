/*
 * Plays one clip at a time on the player's object. play() looks a name up, first in the player's
 * own list and then in the model's, and binds the clip's tracks to their targets; after that
 * advance() moves the time on, fires the events it passes and writes the pose. Event callbacks may
 * call play(), stop() or set_time() in the middle of a step, so each of these raises generation_,
 * and fire_due() compares it after every event to learn that the step it belongs to is over.
 */
#include "animation.h"

#include <algorithm>
#include <cmath>

#include "animation_system.h"
#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/render/model.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "event_dispatch.h"

namespace hd {

namespace {
// A tiny looping clip under a long step would spin; past this many cycles the rest are skipped.
constexpr int kMaxCyclesPerStep = 1000;
}  // namespace

Animation::Animation() {
    // With no current engine the player joins no system, system_ stays null and the destructor has
    // nothing to sign out of.
    if (Engine* e = Engine::current()) {
        system_ = &e->animation();
        system_->add(this);
    }
}

Animation::~Animation() {
    // The system keeps raw pointers, so a player that stayed listed would be sampled after its
    // death.
    if (system_) system_->remove(this);
}

std::string Animation::where() const { return "Animation on " + (object() ? object()->path() : std::string("?")); }

// The player's own clips win over a model's clip of the same name. A result from the model sits in
// the single slot model_entry_, so it holds only until the next lookup that ends in the model;
// callers copy what they need from it at once.
const ClipList::Entry* Animation::find(const std::string& name) const {
    const std::string& wanted = name.empty() ? clip : name;
    if (wanted.empty()) {
        if (!clips.empty()) return &clips.entries.front();
        if (!model || model->clips.empty()) return nullptr;
        model_entry_ = {model->clips.front().get(), nullptr};
        return &model_entry_;
    }
    if (const ClipList::Entry* e = clips.find(wanted)) return e;
    if (!model) return nullptr;
    for (const auto& c : model->clips)
        if (c->name == wanted) {
            model_entry_ = {c.get(), nullptr};
            return &model_entry_;
        }
    return nullptr;
}

AnimationClip* Animation::get_clip(const std::string& name) const {
    // An empty name gives null here, not the default clip as in find().
    const ClipList::Entry* e = name.empty() ? nullptr : find(name);
    return e ? e->clip : nullptr;
}

void Animation::add_clip(AnimationClip* c) {
    // The first clip of a name stays; a later one of the same name is ignored.
    if (c && !clips.find(c->name)) clips.entries.push_back({c, nullptr});
}

void Animation::add_clip(std::unique_ptr<AnimationClip> c) {
    // A refused clip is destroyed on return, since the player took it over with the call.
    if (!c || clips.find(c->name)) return;
    AnimationClip* raw = c.get();
    clips.entries.push_back({raw, std::shared_ptr<AnimationClip>(std::move(c))});
}

void Animation::play(const std::string& name) {
    const ClipList::Entry* e = find(name);
    if (!e || !e->clip) {
        const std::string wanted = !name.empty() ? name : clip;
        Log::error(where() + ": " +
                   (wanted.empty() ? std::string("no clip to play") : "no clip named \"" + wanted + "\""));
        return;
    }
    // Raised only once a clip is found: a failed play() leaves the running clip and its step
    // untouched.
    ++generation_;
    // Must be read before current_ is replaced, as it asks whether an earlier clip has left the
    // figure in a pose.
    const bool takes_over = model && current_ && blend > 0;  // a figure already in a pose
    current_ = e->clip;
    hold_ = e->owned;
    // The nodes have to exist before bind_tracks() looks for the tracks' targets among them.
    if (model && object()) build_model_nodes(object(), *model);
    if (object()) build_skinned_nodes_below(object());
    bindings_ = object() ? bind_tracks(*current_, object(), where()) : std::vector<TrackBinding>{};
    // Taken through the new clip's bindings before its first pose is written, so it holds where
    // those targets stand now.
    blend_from_ = takes_over ? pose_now(bindings_) : std::vector<HeldPose>{};
    blend_time_ = 0;
    time_ = 0;
    next_event_ = 0;
    playing_ = true;
}

// current_ and the bindings stay, so current() still names the clip after a stop.
void Animation::stop() {
    ++generation_;
    playing_ = false;
    time_ = 0;
    next_event_ = 0;
}

bool Animation::is_playing(const std::string& name) { return playing_ && current_ && current_->name == name; }

void Animation::set_time(double t) {
    ++generation_;
    blend_from_.clear();  // a jump in time lands where it lands
    // The time is kept between 0 and the clip's length. The search finds the first event at or
    // after it: with events at 0.5, 1 and 1, a jump to 1 sets next_event_ to 1, and both events at
    // 1 are still to fire.
    time_ = std::max(0.0, t);
    if (current_) {
        time_ = std::min(time_, double(current_->length));
        auto& ev = current_->events;
        next_event_ = size_t(std::lower_bound(ev.begin(), ev.end(), time_,
                                              [](const AnimationEvent& e, double x) { return e.time < x; }) -
                             ev.begin());
    }
}

std::vector<AnimationEvent> Animation::events_ahead() const {
    if (!playing_ || !current_) return {};
    const auto& ev = current_->events;
    return {ev.begin() + std::ptrdiff_t(std::min(next_event_, ev.size())), ev.end()};
}

void Animation::OnEnable() {
    // Checked first so that a player with nothing to play does not log an error each time it is
    // enabled.
    if (play_automatically && (!clips.empty() || (model && !model->clips.empty()))) play();
}

// Fires the events up to and including the given time, each with time_ set to its own moment.
bool Animation::fire_due(double until) {
    const unsigned gen = generation_;
    const auto& events = current_->events;
    while (next_event_ < events.size() && events[next_event_].time <= until) {
        // The index moves on before the call, so nothing the callback does can make this event
        // fire twice.
        const AnimationEvent& e = events[next_event_++];
        time_ = e.time;
        fire_animation_event(object(), e, where() + ", clip \"" + current_->name + "\"");
        // After a change of clip the events reference may belong to the old one, so the loop
        // leaves without reading it again.
        if (generation_ != gen || !is_active_and_enabled()) return false;
    }
    return true;
}

void Animation::advance(double dt) {
    // Written as !(dt > 0) so that a NaN step is turned away too.
    if (!playing_ || !current_ || !(dt > 0) || !object()) return;
    const auto keep = hold_;  // an event may start another clip while this one's events are read
    const double length = current_->length;
    const bool loop = current_->loop && length > 0;
    double target = time_ + dt;
    int cycles = 0;
    // Each pass finishes one cycle. With length 1, time 0.75 and a step of 0.5 the target is 1.25:
    // the events up to 1 fire, the target becomes 0.25, and the events from the start up to 0.25
    // fire below.
    while (loop && target >= length) {
        if (!fire_due(length)) return;
        target -= length;
        next_event_ = 0;
        // fmod brings the target under the length, which ends the loop; the events of the skipped
        // cycles do not fire.
        if (++cycles >= kMaxCyclesPerStep) target = std::fmod(target, length);
    }
    const bool finished = !loop && target >= length;
    if (finished) target = length;
    // A last event that restarts the player returns here, before the end of this step could
    // overwrite the new time or clear playing_.
    if (!fire_due(target)) return;
    time_ = target;
    apply_pose(bindings_, float(time_));
    if (!blend_from_.empty()) {
        blend_time_ += dt;
        // The weight follows a smoothstep, slow at both ends: a quarter of the way in it is
        // 0.15625, halfway 0.5. The clip's own pose is written first and then mixed with the held
        // one, until the held pose is dropped at full weight.
        const float w = float(std::min(blend_time_ / double(blend), 1.0));
        if (w >= 1) blend_from_.clear();
        else blend_from(blend_from_, w * w * (3 - 2 * w));
    }
    if (finished) playing_ = false;
}

void Animation::describe(Describe<Animation>& d) {
    d.base<Component>();
    d.field("clips", &Animation::clips)
        .field("clip", &Animation::clip)
        .field("playAutomatically", &Animation::play_automatically)
        .field("model", &Animation::model)
        .field("blend", &Animation::blend);
    d.property(
        "time", [](Animation& a) { return Value::of(a.time()); },
        [](Animation& a, const Value& v) {
            if (!v.is_number()) return false;
            a.set_time(v.as_number());
            return true;
        });
    // The setter refuses every value, which makes the property read-only.
    d.property(
        "isPlaying", [](Animation& a) { return Value::of(a.is_playing()); },
        [](Animation&, const Value&) { return false; });
    d.property(
        "current", [](Animation& a) { return a.current() ? Value::of(a.current()->name) : Value(); },
        [](Animation&, const Value&) { return false; });
    d.op("Play", &Animation::play).op("Stop", &Animation::stop).op("IsPlaying", &Animation::is_playing);
}

}  // namespace hd
