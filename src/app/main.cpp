// homeday: the game. Reads the command line, finds the game's data and the player's folders,
// then runs a driver script, the headless game or the desktop front end.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

#include "app/cli.h"
#include "app/driver.h"
#include "app/game_data.h"
#include "app/headless.h"
#include "app/registration.h"
#include "engine/engine.h"
#include "engine/input/device_input.h"
#include "engine/input/input_system.h"
#include "engine/log.h"
#include "platform/ads_sdk/ad_service.h"
#include "platform/analytics_sdk/analytics_sdk.h"
#include "platform/consent_sdk/consent_sdk.h"
#include "platform/device.h"
#include "platform/folders.h"
#include "shell/first_run.h"
#ifdef HOMEDAY_HAS_DESKTOP
#include "desktop/desktop.h"
#include "engine/scene_manager.h"
#endif

using namespace hd;

namespace {

// Workers are joined before the log closes, so none runs on into the exit.
void shut_down() {
    AnalyticsSdk::get().join();
    device().join_workers();
    Log::close_file();
}

int fail(const std::string& why) {
    std::fprintf(stderr, "homeday: %s\n", why.c_str());
    return 2;
}

#ifdef HOMEDAY_HAS_DESKTOP
// The game in a window; a script plays in it frame by frame.
// In the browser the page goes on calling frames after main returns: the engine is handed to
// the page's frame loop and `owned` is left empty.
int play_windowed(std::unique_ptr<Engine>& owned, const Options& o, const std::function<int()>& script) {
    Engine& engine = *owned;
    desktop::DesktopOptions d;
    d.fullscreen = o.fullscreen;
    if (o.windowed) std::tie(d.width, d.height) = *o.windowed;
    d.size_given = o.windowed.has_value();
    d.screenshot = o.screenshot;
    d.after = o.after.value_or(0);
    d.on_focus = [](bool focused) { device().set_focus(focused); };
    d.quit_requested = [] { return device().quit_requested(); };
    // The start scene is read while the window and its renderer start up.
    if (!script) engine.scenes().read_ahead(o.scene);
    auto front = desktop::DesktopFrontEnd::open(d, engine);
    if (!front) return desktop::kNoDisplayExit;
    if (script) {
        // The window closed or the screenshot is written: the script ends there.
        front->show_every_frame([](int code) {
            shut_down();
            std::exit(code);
        });
        return script();
    }
    auto problems = engine.scenes().load_now(o.scene);
    if (engine.scenes().active_name() != o.scene)
        return fail("the start scene \"" + o.scene + "\" could not be loaded" +
                    (problems.empty() ? "" : ": " + problems.front()));
#ifdef __EMSCRIPTEN__
    desktop::run_in_browser(std::move(front), std::move(owned));
    return 0;
#else
    return desktop::run_frames(*front, engine);
#endif
}
#endif

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit (ulimit -f) makes writes fail with EFBIG, which the store takes as a full
    // disk, instead of killing the game mid-save.
    std::signal(SIGXFSZ, SIG_IGN);
    CommandLine cl = parse_command_line(argc, argv);
    if (!cl.ok()) return fail(cl.error);
    const Options& o = cl.options;
    if (o.help) {
        std::fputs(usage_text().c_str(), stdout);
        return 0;
    }
    const bool scripted = !o.script.empty();
    // A script's `expect log` sees every line from here on; a game keeps none in memory.
    std::optional<LogKeep> keep_lines;
    if (scripted) keep_lines.emplace();
    const bool windowed = !o.headless;
#ifndef HOMEDAY_HAS_DESKTOP
    if (windowed) return fail("this build has no desktop front end; run with --headless");
#endif
    if (!register_all_types()) return 2;

    std::string why;
    auto assets = find_game_data(o.assets, built_in_game_data(program_folder()), &why);
    if (!assets) return fail(why);

    // A script without --data-dir plays a fresh installation in a folder removed at exit.
    std::optional<TempFolder> fresh;
    std::filesystem::path data = o.data_dir;
    if (data.empty() && scripted) {
        fresh.emplace("run");
        if (!fresh->ok()) return fail("cannot create a temporary data folder: " + fresh->why());
        data = fresh->path();
    } else if (data.empty()) {
        data = default_data_dir();
    }
    // The log first, so what is found in the data folder reaches it.
    std::filesystem::path state = default_state_dir();
    if (make_private_dir(state, &why)) Log::open_file((state / "homeday.log").string());
    else Log::warning("no log file: " + why);
    if (!make_private_dir(data, &why)) return fail("the data folder: " + why);
    // The game's diagnostic lines go to the log file; the terminal has what needs a look.
    Log::set_stderr_min(o.verbose ? LogLevel::Info : LogLevel::Warning);

    AnalyticsSdk::get().set_events_file(data / kAnalyticsEventsFile);
    device().set_headless(!windowed);
    if (o.online)
        device().force_reachability(*o.online ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable);
    if (o.memory_mb) device().force_memory_mb(*o.memory_mb);
    if (o.ads) adsdk::AdService::get().settings = *o.ads;
    // Scripts of other features see every advert, as they see no consent form; one that plays
    // the frequency cap sets it.
    if (scripted && !o.ads_cap_given) adsdk::AdService::get().settings.cap_seconds = 0;
    // Scripts of other features are not paused by the form unless they ask for it.
    consent::ConsentService::get().settings.required = o.consent_required.value_or(!scripted);

    int rc = 0;
    {
        EngineConfig config;
        config.assets_dir = *assets;
        config.data_dir = data;
        config.headless = !windowed;
        // Scripts play a fresh installation every time, so they keep nothing between runs.
        if (!scripted && make_private_dir(default_cache_dir(), &why)) config.cache_dir = default_cache_dir();
        auto owned = std::make_unique<Engine>(config);
        Engine& engine = *owned;
        // A game in the background lets go of the keys and the pointer.
        int focus_listener = device().add_focus_listener([&engine](bool f) { engine.input().device().set_focused(f); });
        apply_first_run_defaults();
        auto run_script = [&] {
            Driver::Settings s;
            s.default_scene = o.scene;
            s.data_dir = data;
            Driver driver(engine, s);
            return driver.run_file(o.script);
        };
#ifdef HOMEDAY_HAS_DESKTOP
        if (windowed) rc = play_windowed(owned, o, scripted ? std::function<int()>(run_script) : nullptr);
        else
#endif
            if (scripted) {
            rc = run_script();
        } else {
            rc = run_headless(engine, o.scene);
        }
        if (!owned) return rc;  // the browser plays on
        device().remove_focus_listener(focus_listener);
    }
    shut_down();
    return rc;
}
