/*
 * Simulates a consent service: it refreshes consent information, loads a form, shows the dialog
 * and stores the player's answer in the preferences. Each request settles its outcome when it is
 * made and queues its callback with after(); pump(), called through the main-thread queue, runs it
 * once the latency has passed. A shown form ends in answer(), which saves the choice, hides the
 * dialog and queues the callback kept in on_answer_.
 */
#include "platform/consent_sdk/consent_sdk.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/main_thread.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "platform/overlay_ui.h"

namespace hd::consent {

using namespace overlay;

namespace {
constexpr int kErrorInternal = 1, kErrorNetwork = 2, kErrorTimeout = 3;

double now() {
    Engine* e = Engine::current();
    return e ? e->time.real_time : 0;
}

const char* kWhat =
    "Homeday keeps your progress, coins, family choices and settings on this computer, and shows "
    "adverts from our own house network: banners at the screen's edges, at most one full-screen "
    "advert every 90 seconds between moments of play, and the videos you choose to watch for "
    "rewards. Nothing is sent anywhere. May we use your answer to choose the adverts you see?";
}  // namespace

ConsentService& ConsentService::get() {
    static ConsentService service;
    return service;
}

void ConsentService::reset() {
    settings = ConsentSettings();
    // Waiting callbacks are dropped without being called. source_ is kept, so pump() isn't
    // registered a second time.
    pending_.clear();
    updated_ = false;
    on_answer_ = nullptr;
    dialog_ = nullptr;
}

// A stored answer wins over settings.required. Without an engine there are no preferences to read,
// so the setting alone decides.
ConsentStatus ConsentService::status() const {
    Engine* e = Engine::current();
    if (e && e->prefs().get_int(kConsentStatusKey, 0) == int(ConsentStatus::Obtained)) return ConsentStatus::Obtained;
    return settings.required ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

std::string ConsentService::stored_answer() const {
    Engine* e = Engine::current();
    return e ? e->prefs().get_string(kConsentAnswerKey, "") : "";
}

// Callbacks wait for the main-thread hand-over, never run inside the call that asked.
void ConsentService::after(double delay, std::function<void()> f) {
    if (!source_) source_ = MainThreadQueue::get().add_source([this] { pump(); });
    pending_.push_back({now() + delay, std::move(f)});
}

void ConsentService::pump() {
    if (pending_.empty() || !Engine::current()) return;
    const double t = now() + 1e-9;
    // The partition keeps the order of asking, so callbacks due in the same frame run in the order
    // they were requested.
    auto later = std::stable_partition(pending_.begin(), pending_.end(), [t](const Pending& p) { return p.due <= t; });
    std::vector<Pending> due(std::make_move_iterator(pending_.begin()), std::make_move_iterator(later));
    // Removed before any of them runs, because a callback may ask for something else and so add to
    // pending_. What it adds waits for a later pump, even with no delay.
    pending_.erase(pending_.begin(), later);
    for (auto& p : due) p.run();
}

// The failure setting is read now, so changing it during the latency doesn't alter this request.
// On success updated_ is set before the callback, which can already rely on it; a failed update
// leaves the earlier value.
void ConsentService::update(const ConsentRequestParameters&, std::function<void(std::optional<FormError>)> done) {
    std::optional<FormError> err;
    if (settings.fail == ConsentSettings::Fail::Update)
        err = FormError{kErrorNetwork, "Consent information could not be updated: no answer from the server."};
    after(settings.latency, [this, err, done = std::move(done)] {
        if (!err) updated_ = true;
        if (done) done(err);
    });
}

// Availability is judged at the call, not when the latency ends. The callback gets either a form
// and no error, or a null form and an error.
void ConsentService::load(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done) {
    std::optional<FormError> err;
    if (settings.fail == ConsentSettings::Fail::Load)
        err = FormError{kErrorTimeout, "The consent form could not be loaded: timed out."};
    else if (!form_available()) err = FormError{kErrorInternal, "No consent form is available."};
    after(settings.latency, [err, done = std::move(done)] {
        if (!done) return;
        if (err) done(nullptr, err);
        else done(std::make_shared<ConsentForm>(), std::nullopt);
    });
}

void ConsentService::show(std::function<void(std::optional<FormError>)> done) {
    if (settings.fail == ConsentSettings::Fail::Show || form_showing()) {
        FormError err{kErrorInternal,
                      form_showing() ? "A consent form is already showing." : "The consent form could not be shown."};
        // Even an immediate refusal goes through the queue, so callers meet one order of events
        // whether the form shows or not.
        after(0, [err, done = std::move(done)] {
            if (done) done(err);
        });
        return;
    }
    // An empty callback is replaced by one that does nothing, because answer() calls it without a
    // test and calling an empty std::function throws.
    on_answer_ = done ? std::move(done) : [](std::optional<FormError>) {};
    // The dialog is built once; answer() only hides it, and the next show brings it back.
    if (!dialog_) build_dialog();
    if (Object* d = dialog_.get()) d->set_active(true);
}

// Does nothing unless a form is up, so a second tap can't store another answer or call back twice.
void ConsentService::answer(bool accept) {
    if (!form_showing()) return;
    if (Engine* e = Engine::current()) {
        e->prefs().set_int(kConsentStatusKey, int(ConsentStatus::Obtained));
        e->prefs().set_string(kConsentAnswerKey, accept ? "accepted" : "declined");
    }
    if (Object* d = dialog_.get()) d->set_active(false);
    auto done = std::move(on_answer_);
    // A moved-from std::function may still hold something, so it is emptied explicitly. This comes
    // before the callback runs, leaving the callback free to show a form again.
    on_answer_ = nullptr;
    // Accepting and declining both end without an error; the choice itself is read through
    // stored_answer().
    after(0, [done] { done(std::nullopt); });
}

void ConsentService::build_dialog() {
    Object* root = canvas_root("Consent_Dialog", 1100);
    keep_clear(root, {1300, 760});  // the card clear of the banners the flow left up
    image(root, kShade, "", true);  // modal: the game beneath takes no taps
    // The card's size is the one passed to keep_clear() above, so the two must change together.
    Object* card = make(root, "Card", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1300, 760}});
    image(card, kCream, "", true);
    image(make(card, "Band", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 140}}), kLeaf);
    text(make(card, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-80, 120}}), "Your privacy in Homeday", 64, kCream);
    Text* body = text(make(card, "Body", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 40}, {-120, -380}}), kWhat, 40, kInk,
                      TextAlignment::MiddleLeft);
    body->wrap = true;
    // The two buttons sit at offsets of 20 and -20 from the card's middle, one on each side.
    button(card, "Accept", {{0.5f, 0}, {0.5f, 0}, {0, 0}, {20, 50}, {460, 130}}, "Accept", kLeaf,
           [] { ConsentService::get().answer(true); });
    button(card, "Decline", {{0.5f, 0}, {0.5f, 0}, {1, 0}, {-20, 50}, {460, 130}}, "Decline", kInk,
           [] { ConsentService::get().answer(false); });
    dialog_ = root;
}

}  // namespace hd::consent
