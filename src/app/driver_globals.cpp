/*
 * Builds the table that maps an owner and a field name to a function that reads the field and, for
 * some, one that writes it. The table holds no values: a getter asks the engine, the device or a
 * service when it is called, so a single table serves the whole run. Parsing a REF looks names up
 * here to refuse unknown ones, and resolving it calls the getter. Two fields, the time scale and
 * the listener volume, have a setter; the null setter of the others marks them as read-only.
 */
#include "driver_globals.h"

#include "engine/audio/audio_system.h"
#include "engine/engine.h"
#include "engine/input/device_input.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/input/key_code.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/ui_system.h"
#include "platform/ads_sdk/ad_service.h"
#include "platform/consent_sdk/consent_sdk.h"
#include "platform/device.h"

namespace hd {

namespace {
// Both number kinds are accepted by the setters, so a whole number need not be written as a float.
bool numeric(const Value& v) { return v.kind == Value::Kind::Int || v.kind == Value::Kind::Float; }
}  // namespace

const GlobalTable& driver_globals() {
    // The lambda runs once, on the first call, and the language guarantees this even if several
    // threads make that call together. Later calls cost only the return of the reference.
    static const GlobalTable table = [] {
        GlobalTable g;
        // Makes a read-only field from a pointer to a member of Time. The getter captures that
        // pointer and not the number behind it, so it reads the clock as it stands at the time of
        // the call.
        auto time = [](double Time::*m) {
            return GlobalField{[m] { return Value::of(Engine::get().time.*m); }, nullptr};
        };
        g["Time"]["timeScale"] = {[] { return Value::of(Engine::get().time.time_scale); },
                                  [](const Value& v) {
                                      // Returning false tells the caller that the value was
                                      // refused, and the scale keeps its old value. Zero passes;
                                      // -0.5 or a string does not.
                                      if (!numeric(v) || v.as_number() < 0) return false;
                                      Engine::get().time.time_scale = v.as_number();
                                      return true;
                                  }};
        g["Time"]["time"] = time(&Time::time);
        g["Time"]["unscaledTime"] = time(&Time::unscaled_time);
        g["Time"]["realTime"] = time(&Time::real_time);
        g["Time"]["deltaTime"] = time(&Time::delta_time);
        g["Time"]["unscaledDeltaTime"] = time(&Time::unscaled_delta_time);
        g["Time"]["fixedDeltaTime"] = time(&Time::fixed_delta_time);
        g["Time"]["frameCount"] = {[] { return Value::of(Engine::get().time.frame_count); }, nullptr};
        // The engine keeps the volume as a float and it is widened for reading, so a written 0.1
        // reads back as about 0.1000000015. An exact comparison with such a fraction has to allow
        // for that.
        g["AudioListener"]["volume"] = {[] { return Value::of(double(Engine::get().audio().listener_volume)); },
                                        [](const Value& v) {
                                            if (!numeric(v)) return false;
                                            Engine::get().audio().listener_volume = float(v.as_number());
                                            return true;
                                        }};
        g["Device"]["reachability"] = {[] { return Value::of(reachability_name(device().reachability())); }, nullptr};
        g["Device"]["memoryMB"] = {[] { return Value::of(device().system_memory_mb()); }, nullptr};
        g["Device"]["quitRequested"] = {[] { return Value::of(device().quit_requested()); }, nullptr};
        g["Device"]["keepAwake"] = {[] { return Value::of(device().keep_awake()); }, nullptr};
        g["Device"]["focused"] = {[] { return Value::of(device().focused()); }, nullptr};
        g["Device"]["clockOffsetHours"] = {[] { return Value::of(device().clock_offset_hours()); }, nullptr};
        g["Device"]["lastOpenedUrl"] = {[] {
                                            auto& u = device().opened_urls();
                                            // Before any URL has been opened this is an empty
                                            // Value, not an empty string; afterwards it is the
                                            // last entry of the list.
                                            return u.empty() ? Value() : Value::of(u.back());
                                        },
                                        nullptr};
        // What the game reads this frame: "Mouse X" and "Mouse Y" are written without the space.
        for (auto [name, axis] : {std::pair{"Horizontal", "Horizontal"},
                                  {"Vertical", "Vertical"},
                                  {"MouseX", "Mouse X"},
                                  {"MouseY", "Mouse Y"}}) {
            // The getter captures its own copy of the axis name, so it does not depend on the loop
            // variables, which are gone when it runs.
            std::string a = axis;
            g["Input"][name] = {[a] { return Value::of(double(Input::get_axis(a))); }, nullptr};
        }
        // The field name is whatever enum_name returns for the key, so a key added to this list
        // becomes readable under that name without further code.
        for (auto key : {KeyCode::Space, KeyCode::LeftShift, KeyCode::LeftControl, KeyCode::Mouse1})
            g["Input"][enum_name(key)] = {[key] { return Value::of(Input::get_key(key)); }, nullptr};
        // The pointer capture and the device whose names the hints use.
        g["Input"]["captured"] = {[] { return Value::of(Engine::get().input().device().captured()); }, nullptr};
        g["Input"]["device"] = {
            [] { return Value::of(std::string(enum_name(Engine::get().input().device().last_device()))); }, nullptr};
        // With nothing focused, a null pointer goes through of_object, just as resolve_ref does
        // for a path that finds no object.
        g["Input"]["focus"] = {[] {
                                   const UiBehaviour* f = Engine::get().ui().focused();
                                   return Value::of_object(f ? f->object() : nullptr);
                               },
                               nullptr};
        g["Screen"]["width"] = {[] { return Value::of(device().screen_width()); }, nullptr};
        g["Screen"]["height"] = {[] { return Value::of(device().screen_height()); }, nullptr};
        // The advert layer: what is on screen and how the simulated network is set.
        auto ads = [] { return &adsdk::AdService::get(); };
        // `ads` is captured as a function and called on each read, so building the table does not
        // itself touch the advert service. The pointer from showing() is tested because there may
        // be no advert.
        g["Ads"]["showing"] = {[ads] {
                                   auto* f = ads()->showing();
                                   return Value::of(f ? adsdk::format_name(f->format) : "none");
                               },
                               nullptr};
        g["Ads"]["earned"] = {[ads] {
                                  auto* f = ads()->showing();
                                  // False has two meanings: no advert is showing, or the one that
                                  // is showing has not been earned. Ads.showing tells them apart.
                                  return Value::of(f && f->earned);
                              },
                              nullptr};
        g["Ads"]["askingToLeave"] = {[ads] {
                                         auto* f = ads()->showing();
                                         // Also false when no advert is showing, as with
                                         // Ads.earned.
                                         return Value::of(f && f->asking_to_leave);
                                     },
                                     nullptr};
        g["Ads"]["closeOffered"] = {[ads] { return Value::of(ads()->close_offered()); }, nullptr};
        g["Ads"]["banners"] = {[ads] {
                                   std::string out;
                                   // Names are joined by a comma without a space, so banners a and
                                   // b read "a,b", in the order the service lists them. With no
                                   // banner the text is "none".
                                   for (auto& b : ads()->shown_banners()) out += (out.empty() ? "" : ",") + b;
                                   return Value::of(out.empty() ? std::string("none") : out);
                               },
                               nullptr};
        g["Ads"]["fill"] = {[ads] { return Value::of(ads()->settings.fill); }, nullptr};
        g["Ads"]["latency"] = {[ads] { return Value::of(ads()->settings.latency); }, nullptr};
        g["Ads"]["initialized"] = {[ads] { return Value::of(ads()->sdk_initialized); }, nullptr};
        auto consent = [] { return &consent::ConsentService::get(); };
        // The status is converted to an int, so a script compares it with a number and not with a
        // name.
        g["Consent"]["status"] = {[consent] { return Value::of(int(consent()->status())); }, nullptr};
        g["Consent"]["formShowing"] = {[consent] { return Value::of(consent()->form_showing()); }, nullptr};
        g["Consent"]["answer"] = {[consent] {
                                      std::string a = consent()->stored_answer();
                                      // An empty stored answer reads as an empty Value, the same
                                      // convention as Device.lastOpenedUrl.
                                      return a.empty() ? Value() : Value::of(a);
                                  },
                                  nullptr};
        return g;
    }();
    // The table is const and lives until the program exits, so callers may keep references into
    // it.
    return table;
}

}  // namespace hd
