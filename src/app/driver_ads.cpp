// The driver's advert and consent commands: the simulated network's settings, the player's hand
// on the advert that is showing, the consent region and the player's answer to the form.
#include "driver_compilers.h"
#include "platform/ads_sdk/ad_service.h"
#include "platform/consent_sdk/consent_sdk.h"

namespace hd {

namespace {
const std::string& word(const ScriptLine& l, size_t i) { return l.tokens[i].text; }
}  // namespace

// Rewrites the words into the NAME=VALUE form that parse_ad_settings reads: `ads fill off` becomes
// "fill=0" and `ads latency 2` becomes "latency=2".
Action compile_ads(const ScriptLine& l) {
    const char* form = "ads fill on|off | ads latency SECONDS | ads fail load|show|none | ads cap SECONDS";
    arity(l, 2, 2, form);
    const std::string& what = word(l, 1);
    const std::string& v = word(l, 2);
    std::string setting;
    if (what == "fill" && (v == "on" || v == "off")) setting = std::string("fill=") + (v == "on" ? "1" : "0");
    else if (what == "latency" || what == "cap" || (what == "fail" && (v == "load" || v == "show" || v == "none")))
        setting = what + "=" + v;
    else throw ScriptError(std::string("the form is: ") + form);
    // Parsed into a throwaway first, so a bad number is reported while the script compiles and the
    // live settings stay as they are until the line runs.
    adsdk::AdSettings probe;
    std::string why;
    if (!adsdk::parse_ad_settings(setting, probe, &why)) throw ScriptError(why);
    // No scene is started here, so a script can set up the network before its first scene loads.
    return [setting, what, v](Driver&) {
        auto& s = adsdk::AdService::get().settings;
        if (what == "fail") s.fail_load = s.fail_show = false;  // one failure at a time
        adsdk::parse_ad_settings(setting, s, nullptr);
    };
}

Action compile_ad(const ScriptLine& l) {
    arity(l, 1, 1, "ad watch | ad close");
    const std::string& what = word(l, 1);
    if (what != "watch" && what != "close") throw ScriptError("the form is: ad watch | ad close");
    bool watch = what == "watch";
    return [watch](Driver& d) {
        d.ensure_started();
        auto& s = adsdk::AdService::get();
        // Known only when the line runs, since it depends on the frames played before. It is a
        // script error (exit 2), not a failed expectation.
        if (!s.showing()) throw ScriptError("no advert is showing");
        if (watch) s.watch_to_end();
        else s.close_now();
    };
}

}  // namespace hd

namespace hd {

Action compile_consent(const ScriptLine& l) {
    const char* form =
        "consent required|not-required | consent answer accept|decline | consent form available|unavailable | "
        "consent fail update|load|show|none";
    // `consent required` has one word after the command and the other forms have two, so the
    // branches below test the exact count again.
    arity(l, 1, 2, form);
    const std::string& what = word(l, 1);
    using Fail = consent::ConsentSettings::Fail;
    // The compiled actions keep this reference, so the service must stay the same object until the
    // script ends.
    auto& svc = consent::ConsentService::get();
    if (l.tokens.size() == 2 && (what == "required" || what == "not-required")) {
        bool on = what == "required";
        return [&svc, on](Driver&) { svc.settings.required = on; };
    }
    if (l.tokens.size() != 3) throw ScriptError(std::string("the form is: ") + form);
    const std::string& v = word(l, 2);
    if (what == "answer" && (v == "accept" || v == "decline")) {
        bool accept = v == "accept";
        // Unlike the settings commands, an answer needs a running scene and a form that is up at
        // that moment.
        return [&svc, accept](Driver& d) {
            d.ensure_started();
            if (!svc.form_showing()) throw ScriptError("no consent form is showing");
            svc.answer(accept);
        };
    }
    if (what == "form" && (v == "available" || v == "unavailable")) {
        bool on = v == "available";
        return [&svc, on](Driver&) { svc.settings.form_available = on; };
    }
    if (what == "fail" && (v == "update" || v == "load" || v == "show" || v == "none")) {
        // None can be the last fallback because the test above admits only the four words.
        Fail f = v == "update" ? Fail::Update : v == "load" ? Fail::Load : v == "show" ? Fail::Show : Fail::None;
        return [&svc, f](Driver&) { svc.settings.fail = f; };
    }
    throw ScriptError(std::string("the form is: ") + form);
}

}  // namespace hd
