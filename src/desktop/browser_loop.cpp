// The frame loop in the browser: the page's animation frames call one frame each, so nothing
// ever waits on the browser's only thread.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <memory>

#include "desktop.h"
#include "engine/engine.h"

namespace hd::desktop {

namespace {
struct BrowserRun {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<DesktopFrontEnd> front;
    bool ended = false;
};

void one_frame(void* arg) {
    auto* run = static_cast<BrowserRun*>(arg);
    if (run->ended) return;
    const double t0 = emscripten_get_now();
    double dt = run->front->begin_frame();
    if (!run->front->finished()) {
        run->engine->frame(dt);
        run->front->end_frame();
    }
    // The page keeps the frames' work times, and when the first was shown, for its figures.
    EM_ASM(
        {
            if (Module.frameTimes) Module.frameTimes.push($0);
            if (!Module.firstFrameAt) Module.firstFrameAt = performance.now();
        },
        emscripten_get_now() - t0);
    if (run->front->finished()) {
        // A page is not closed by its game: the last frame stays on the canvas.
        run->ended = true;
        emscripten_cancel_main_loop();
    }
}
}  // namespace

void run_in_browser(std::unique_ptr<DesktopFrontEnd> front, std::unique_ptr<Engine> engine) {
    auto* run = new BrowserRun{std::move(engine), std::move(front)};  // lives as long as the page
    emscripten_set_main_loop_arg(one_frame, run, 0, false);
}

}  // namespace hd::desktop
#endif
