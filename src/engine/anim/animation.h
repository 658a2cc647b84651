#pragma once
// The animation player: named clips on this object and its children, a default clip, play by
// name. It advances with the frame's scaled time in the animation step; disabled, it stands still.
// Naming a model ("model": "Mother") adds the model's clips after its own; they move the model's
// nodes, made under this object when missing, as a skinned renderer of that model makes them.
#include <memory>
#include <string>
#include <vector>

#include "clip_list.h"
#include "engine/component.h"
#include "pose.h"

namespace hd {

class AnimationSystem;
class Model;

class Animation : public Component {
public:
    Animation();
    ~Animation() override;

    ClipList clips;
    std::string clip;                // the default clip; empty: the first of the list
    bool play_automatically = true;  // plays the default clip whenever the player is enabled
    Model* model = nullptr;          // whose clips this player plays too
    // Seconds a figure's next move (a player with a model) takes to take over from where it
    // stands, so walking and standing do not snap into each other; 0: at once. Other players
    // (cameras, doors) always cut.
    float blend = 0.25f;

    // Starts the named clip (empty: the default) from its beginning, replacing what plays.
    // Its tracks' targets are found now.
    void play(const std::string& name = {});
    void stop();  // rewinds; the pose stays where it is
    bool is_playing() const { return playing_; }
    bool is_playing(const std::string& name);  // non-const: the registry binds it
    const AnimationClip* current() const { return current_; }
    double time() const { return time_; }
    void set_time(double t);  // events from t on fire as playback passes them
    // The events of this cycle that playback has not reached yet, in order (none when stopped).
    std::vector<AnimationEvent> events_ahead() const;

    AnimationClip* get_clip(const std::string& name) const;
    void add_clip(AnimationClip* c);                  // an asset clip
    void add_clip(std::unique_ptr<AnimationClip> c);  // a clip made in code, kept by the player

    void OnEnable() override;

    // The animation step: moves playback on by dt seconds, firing the events it passes in order.
    void advance(double dt);

    static void describe(Describe<Animation>& d);

private:
    const ClipList::Entry* find(const std::string& name) const;  // empty: the default
    bool fire_due(double until);  // false once an event stopped, restarted or disabled the player
    std::string where() const;

    AnimationSystem* system_ = nullptr;
    AnimationClip* current_ = nullptr;
    std::shared_ptr<AnimationClip> hold_;  // keeps an owned clip alive while it plays
    mutable ClipList::Entry model_entry_;  // the model clip find() found
    std::vector<TrackBinding> bindings_;
    std::vector<HeldPose> blend_from_;  // the pose the clip is taking over from, while it does
    double blend_time_ = 0;
    double time_ = 0;
    size_t next_event_ = 0;  // the first event of this cycle not yet fired
    bool playing_ = false;
    unsigned generation_ = 0;  // changes with every Play, Stop and set_time
};

}  // namespace hd
