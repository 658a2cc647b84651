// The driver's advert commands: the simulated network's settings and the player's hand on the
// advert that is showing.
#include "driver_compilers.h"
#include "platform/ads_sdk/ad_service.h"

namespace hd {

namespace {
const std::string& word(const ScriptLine& l, size_t i) { return l.tokens[i].text; }
}  // namespace

Action compile_ads(const ScriptLine& l) {
    const char* form = "ads fill on|off | ads latency SECONDS | ads fail load|show|none";
    arity(l, 2, 2, form);
    const std::string& what = word(l, 1);
    const std::string& v = word(l, 2);
    std::string setting;
    if (what == "fill" && (v == "on" || v == "off")) setting = std::string("fill=") + (v == "on" ? "1" : "0");
    else if (what == "latency" || (what == "fail" && (v == "load" || v == "show" || v == "none"))) setting = what + "=" + v;
    else throw ScriptError(std::string("the form is: ") + form);
    adsdk::AdSettings probe;
    std::string why;
    if (!adsdk::parse_ad_settings(setting, probe, &why)) throw ScriptError(why);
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
        if (!s.showing()) throw ScriptError("no advert is showing");
        if (watch) s.watch_to_end();
        else s.close_now();
    };
}

}  // namespace hd
