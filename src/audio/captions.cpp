/*
 * Shows the words for captioned sounds while they play. heard() looks the clip up in the live
 * instance's lines, and show() stores the text with its end time in showing_. Update() drops
 * entries that have ended, and refresh() redraws the label and the box from what remains, so it
 * has to follow every change to showing_.
 */
#include "audio/captions.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "save/access_options.h"

namespace hd {

Ref<Captions> Captions::instance;

namespace {
double real_now() { return Engine::get().time.unscaled_time; }
}  // namespace

void Captions::Start() {
    instance = this;
    on = AccessOptions::load().captions;
    showing_.clear();
    refresh();
}

void Captions::OnDestroy() {
    // A newer strip may have taken over instance in its Start; only the current holder clears it.
    if (instance.get() == this) instance = {};
}

void Captions::heard(const AudioClip& clip) {
    Captions* c = instance.get();
    // Sounds that start before Start or after OnDestroy find no instance and go uncaptioned.
    if (!c || !c->on) return;
    for (const CaptionLine& l : c->lines)
        if (l.clip == clip.name) c->show(l.text, clip.duration);
}

void Captions::show(const std::string& text, double seconds) {
    const double until = real_now() + std::max(seconds, 0.0);
    // The same cue again keeps one line, for as long as the later one plays.
    auto same = std::find_if(showing_.begin(), showing_.end(), [&](const Showing& s) { return s.text == text; });
    // The end time only moves later: a line due to end at 12 s that is heard again until 11 s
    // still ends at 12 s.
    if (same != showing_.end()) same->until = std::max(same->until, until);
    else showing_.push_back({text, until});
    refresh();
}

void Captions::Update() {
    if (showing_.empty()) return;
    const double now = real_now();
    const size_t before = showing_.size();
    std::erase_if(showing_, [now](const Showing& s) { return s.until <= now; });
    // The widgets are touched only when a line has ended, not on each frame.
    if (showing_.size() != before) refresh();
}

void Captions::refresh() {
    std::string words;
    for (const Showing& s : showing_) words += (words.empty() ? "" : "   ") + s.text;
    if (Text* t = label.get()) t->set_text(words);
    if (Object* b = box.get()) b->set_active(!showing_.empty());
}

void CaptionLine::describe(Describe<CaptionLine>& d) {
    d.field("clip", &CaptionLine::clip).field("text", &CaptionLine::text);
}

void Captions::describe(Describe<Captions>& d) {
    d.base<Component>();
    d.field("lines", &Captions::lines)
        .field("box", &Captions::box)
        .field("label", &Captions::label)
        .field("on", &Captions::on);
    d.static_field("instance", &instance);
}

}  // namespace hd
