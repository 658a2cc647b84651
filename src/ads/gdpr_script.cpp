/*
 * Drives the consent flow as a chain of SDK callbacks: the status check leads to an information
 * update, then to loading the form, showing it and loading it once more. The chain ends when the
 * status is no longer Required or a step fails. The engine's time scale is the state shared with
 * the rest of the game: it goes to 0 once a form is being loaded, so each later callback that ends
 * the flow must set it back to 1.
 */
#include "ads/gdpr_script.h"

#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace hd {

using consent::ConsentStatus;

namespace {
void set_time_scale(double s) { Engine::get().time.time_scale = s; }

// The SDK's callback, dropped once the script is gone.
template <class F>
auto guarded_by(const std::shared_ptr<bool>& alive, F f) {
    // Holds only a weak pointer, so the callback itself cannot keep the flag alive after the
    // script lets go of it.
    return [w = std::weak_ptr<bool>(alive), f](auto&&... args) {
        if (w.lock()) f(std::forward<decltype(args)>(args)...);
    };
}
}  // namespace

void GDPRScript::Start() {
    // Only NotRequired ends the flow here; with any other status the information is updated first.
    if (consent::ConsentInformation::GetConsentStatus() == ConsentStatus::NotRequired) return;
    consent::ConsentRequestParameters request;
    request.TagForUnderAgeOfConsent = false;
    consent::ConsentInformation::Update(
        request, guarded_by(alive_, [this](std::optional<consent::FormError> e) { OnConsentInfoUpdated(e); }));
}

// `alive_` is the only lasting owner of the flag, so this reset expires the weak pointer in each
// pending callback.
void GDPRScript::OnDestroy() { alive_.reset(); }

// A failure after the pause lets the game go on, as the flow's success paths do.
void GDPRScript::failed(const char* what, const consent::FormError& e) {
    Log::error(std::string("GDPRScript: ") + what + " (" + std::to_string(e.ErrorCode) + "): " + e.Message);
}

void GDPRScript::OnConsentInfoUpdated(std::optional<consent::FormError> error) {
    if (error) {
        failed("consent information update failed", *error);
        // Nothing to undo: the game is not paused until a form is known to be available.
        return;
    }
    if (!consent::ConsentInformation::IsConsentFormAvailable()) return;
    LoadConsentForm();
    set_time_scale(0);
}

void GDPRScript::LoadConsentForm() {
    consent::ConsentForm::Load(
        guarded_by(alive_, [this](std::shared_ptr<consent::ConsentForm> f, std::optional<consent::FormError> e) {
            OnLoadConsentForm(std::move(f), e);
        }));
}

void GDPRScript::OnLoadConsentForm(std::shared_ptr<consent::ConsentForm> consentForm,
                                   std::optional<consent::FormError> error) {
    if (error) {
        failed("consent form load failed", *error);
        set_time_scale(1);
        return;
    }
    _consentForm = std::move(consentForm);
    // Also reached after the player has closed a form: the status then decides whether the newly
    // loaded one is shown or just kept.
    if (consent::ConsentInformation::GetConsentStatus() == ConsentStatus::Required)
        _consentForm->Show(guarded_by(alive_, [this](std::optional<consent::FormError> e) { OnShowForm(e); }));
    else set_time_scale(1);
}

void GDPRScript::OnShowForm(std::optional<consent::FormError> error) {
    if (error) {
        failed("consent form show failed", *error);
        set_time_scale(1);
        return;
    }
    set_time_scale(1);
    // A form is loaded again after each showing, and `OnLoadConsentForm` checks the status anew.
    LoadConsentForm();
}

void GDPRScript::describe(Describe<GDPRScript>& d) {
    d.base<Component>();
    // Read-only: the getter tells whether a form is held, and the setter refuses every value.
    d.property(
        "_consentForm", [](GDPRScript& g) { return Value::of(g._consentForm != nullptr); },
        [](GDPRScript&, const Value&) { return false; });
}

}  // namespace hd
