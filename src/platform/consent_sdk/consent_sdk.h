#pragma once
// Our consent SDK layer: the player's consent status, kept with the player's data, an update
// of the consent information, and a consent form of our own that loads and shows as a dialog.
// Every completion callback runs on the main thread after the call that started it returned.
// Whether the player's region asks for consent, whether a form is on offer and which call
// fails are settings (command line and driver).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ref.h"

namespace hd {
class Object;
}

namespace hd::consent {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

struct FormError {
    int ErrorCode = 0;
    std::string Message;
};

struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;  // no debug geography, no test devices
};

struct ConsentSettings {
    bool required = true;        // the player's region asks for consent
    bool form_available = true;  // the SDK has a form to offer
    enum class Fail { None, Update, Load, Show } fail = Fail::None;
    double latency = 0.3;  // seconds before an update or a load answers
};

class ConsentForm;

class ConsentService {
public:
    static ConsentService& get();
    ConsentSettings settings;
    void reset();  // settings back to defaults; nothing pending; the dialog forgotten

    ConsentStatus status() const;
    void update(const ConsentRequestParameters& p, std::function<void(std::optional<FormError>)> done);
    bool form_available() const {
        return updated_ && settings.form_available && status() != ConsentStatus::NotRequired;
    }
    void load(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done);
    void show(std::function<void(std::optional<FormError>)> done);

    // The dialog's answer: either one records consent as obtained and closes the form.
    void answer(bool accept);
    bool form_showing() const { return bool(on_answer_); }
    std::string stored_answer() const;

private:
    ConsentService() = default;
    void after(double delay, std::function<void()> f);
    void pump();
    void build_dialog();
    struct Pending {
        double due;
        std::function<void()> run;
    };
    std::vector<Pending> pending_;
    int source_ = 0;
    bool updated_ = false;
    std::function<void(std::optional<FormError>)> on_answer_;
    Ref<Object> dialog_;
};

class ConsentInformation {
public:
    static ConsentStatus GetConsentStatus() { return ConsentService::get().status(); }
    static void Update(const ConsentRequestParameters& p, std::function<void(std::optional<FormError>)> done) {
        ConsentService::get().update(p, std::move(done));
    }
    static bool IsConsentFormAvailable() { return ConsentService::get().form_available(); }
};

class ConsentForm {
public:
    static void Load(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done) {
        ConsentService::get().load(std::move(done));
    }
    void Show(std::function<void(std::optional<FormError>)> done) { ConsentService::get().show(std::move(done)); }
};

// Preference keys of the player's answer.
constexpr const char* kConsentStatusKey = "ConsentStatus";
constexpr const char* kConsentAnswerKey = "ConsentAnswer";

}  // namespace hd::consent
