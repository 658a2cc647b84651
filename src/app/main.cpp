// homeday: the game. Reads the command line, finds the game's data and the player's folders,
// then runs a driver script, the headless game or (later) the desktop front end.
#include <cstdio>
#include <optional>

#include "app/cli.h"
#include "app/driver.h"
#include "app/game_data.h"
#include "app/headless.h"
#include "app/registration.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "platform/analytics_sdk/analytics_sdk.h"
#include "platform/device.h"
#include "platform/folders.h"

using namespace hd;

namespace {

int fail(const std::string& why) {
    std::fprintf(stderr, "homeday: %s\n", why.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine cl = parse_command_line(argc, argv);
    if (!cl.ok()) return fail(cl.error);
    const Options& o = cl.options;
    if (o.help) {
        std::fputs(usage_text().c_str(), stdout);
        return 0;
    }
    const bool scripted = !o.script.empty();
    if (!o.headless && !scripted)
        return fail("the desktop front end is not part of this build yet; run with --headless");
    if (!register_all_types()) return 2;

    std::string why;
    auto assets = find_game_data(o.assets, built_in_game_data(), &why);
    if (!assets) return fail(why);

    // A script without --data-dir plays a fresh installation in a folder removed at exit.
    std::optional<TempFolder> fresh;
    std::filesystem::path data = o.data_dir;
    if (data.empty() && scripted) {
        fresh.emplace("run");
        if (!fresh->ok()) return fail("cannot create a temporary data folder");
        data = fresh->path();
    } else if (data.empty()) {
        data = default_data_dir();
    }
    if (!make_private_dir(data, &why)) return fail("the data folder: " + why);
    std::filesystem::path state = default_state_dir();
    if (make_private_dir(state, &why)) Log::open_file((state / "homeday.log").string());
    else Log::warning("no log file: " + why);
    if (scripted) Log::set_stderr_min(LogLevel::Warning);

    AnalyticsSdk::get().set_events_file(data / kAnalyticsEventsFile);
    device().set_headless(true);
    if (o.online) device().force_reachability(*o.online ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable);
    if (o.memory_mb) device().force_memory_mb(*o.memory_mb);

    int rc = 0;
    {
        EngineConfig config;
        config.assets_dir = *assets;
        config.data_dir = data;
        config.headless = true;
        Engine engine(config);
        if (scripted) {
            Driver::Settings s;
            s.default_scene = o.scene;
            s.data_dir = data;
            Driver driver(engine, s);
            rc = driver.run_file(o.script);
        } else {
            rc = run_headless(engine, o.scene);
        }
    }
    Log::close_file();
    return rc;
}
