// Opens a window on one scene, for the window test and the desktop benchmark:
//   desktop_scene_runner ASSETS_DIR SCENE [--windowed WxH] [--screenshot FILE --after SECONDS]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "desktop/desktop.h"
#include "engine/engine.h"
#include "engine/engine_types.h"
#include "engine/log.h"
#include "engine/registry.h"
#include "engine/scene_manager.h"

// Exits with 2 for a bad command line or when no scene could be made active; otherwise the result
// of the desktop loop is the exit status.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR SCENE [--windowed WxH] [--screenshot FILE --after SECONDS]\n", argv[0]);
        return 2;
    }
    hd::desktop::DesktopOptions o;
    for (int i = 3; i < argc; ++i) {
        std::string a = argv[i];
        // "1280x720" sets width 1280 and height 720. Text that does not match leaves the options'
        // defaults in place.
        if (a == "--windowed" && i + 1 < argc) std::sscanf(argv[++i], "%dx%d", &o.width, &o.height);
        else if (a == "--screenshot" && i + 1 < argc) o.screenshot = argv[++i];
        else if (a == "--after" && i + 1 < argc) o.after = std::atof(argv[++i]);
        else if (a == "--fullscreen") o.fullscreen = true;
        else { std::fprintf(stderr, "unknown argument %s\n", a.c_str()); return 2; }
    }
    // Types are registered before the registry is finished, and both come before the scene is
    // loaded, as scene files name components by type. Registry problems are printed but do not
    // stop the run.
    hd::register_engine_types();
    for (auto& p : hd::Registry::global().finish()) std::fprintf(stderr, "registry: %s\n", p.c_str());
    hd::EngineConfig c;
    c.assets_dir = argv[1];
    c.headless = false;
    hd::Engine engine(c);
    auto errors = engine.scenes().load_now(argv[2]);
    for (auto& e : errors) hd::Log::error(e);
    // Load errors alone are not fatal: a scene that became active in spite of them is still shown.
    if (!errors.empty() && !engine.scenes().active()) return 2;
    return hd::desktop::run_desktop(o, engine);
}
