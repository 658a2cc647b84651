/*
 * Steps the engine in a loop with a fixed time step and no front end. The start scene has to be
 * active before the first frame; after that each pass checks the signal flag and the device's quit
 * request. The earlier signal handlers are put back before returning.
 */
#include "headless.h"

#include <csignal>
#include <cstdio>

#include "engine/engine.h"
#include "engine/scene_manager.h"
#include "platform/device.h"

namespace hd {

namespace {
volatile std::sig_atomic_t g_interrupted = 0;
void on_signal(int) { g_interrupted = 1; }
}  // namespace

int run_headless(Engine& engine, const std::string& start_scene) {
    auto problems = engine.scenes().load_now(start_scene);
    // The active scene's name decides, not the problem list, so a scene that loaded with problems
    // still runs.
    if (engine.scenes().active_name() != start_scene) {
        std::fprintf(stderr, "homeday: the start scene \"%s\" could not be loaded%s%s\n", start_scene.c_str(),
                     problems.empty() ? "" : ": ", problems.empty() ? "" : problems.front().c_str());
        return 2;
    }
    std::printf("homeday: running headless (no window, no sound) from scene \"%s\"; Ctrl+C stops\n",
                start_scene.c_str());
    // Piped output is buffered, and the loop below may run for long.
    std::fflush(stdout);
    g_interrupted = 0;
    auto old_int = std::signal(SIGINT, on_signal);
    auto old_term = std::signal(SIGTERM, on_signal);
    long long frames = 0;
    while (!g_interrupted && !device().quit_requested()) {
        engine.frame(1.0 / 60);
        ++frames;
    }
    std::signal(SIGINT, old_int);
    std::signal(SIGTERM, old_term);
    std::printf("homeday: %s after %lld frames\n", g_interrupted ? "interrupted" : "quit", frames);
    return 0;
}

}  // namespace hd
