#include "desktop.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include <malloc.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <SDL.h>
#include "gl_api.h"

#include "device_events.h"
#include "engine/assets.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/engine.h"
#include "engine/input/device_input.h"
#include "engine/input/input_system.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_world.h"
#include "frame_pacer.h"
#include "gl_textures.h"
#include "mixer_audio.h"
#include "scene_renderer.h"
#include "screenshot.h"
#include "still_layers.h"
#include "ui_renderer.h"
#include "window.h"

namespace hd::desktop {

namespace {
double thread_cpu_ms() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
}
}  // namespace

// Everything that lives while the window is open, torn down before the window and its context.
struct DesktopFrontEnd::Parts {
    Parts(const DesktopOptions& o, Engine& e, std::unique_ptr<Window> w)
        : options(o),
          engine(e),
          window(std::move(w)),
          scene(textures),
          ui(textures, e.assets().root()),
          events(e.input().device()) {
        scene.keep_between_frames(!draw_all);
    }

    DesktopOptions options;
    Engine& engine;
    std::unique_ptr<Window> window;
    GlTextures textures;
    SceneRenderer scene;
    UiRenderer ui;
    StillLayers layers;
    // HOMEDAY_DRAW_ALL set: nothing kept between frames, every layer drawn (to compare pixels and costs).
    const bool draw_all = std::getenv("HOMEDAY_DRAW_ALL") != nullptr;
    std::size_t last_scene_signature = 0;  // of the last frame drawn
    DeviceEvents events;
    FramePacer pacer;
    int width = 0, height = 0;  // drawable pixels
    bool closed = false, shot_requested = false, frame_open = false, f12_down = false;
    bool shown_once = false, swap_pending = false;
    bool drawn = false;            // this frame's draw reached the back buffer
    bool redraw = true;            // the window lost its pixels (first frame, resize, exposure)
    bool scene_submitted = false;  // this frame drew the scene rather than a kept still layer
    std::size_t shown_signature = 0;
    int exit_code = 0;
    double started_at = 0;  // the engine's real time when the window opened
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    void resize() {
        window->drawable_size(width, height);
        int ww = 0, wh = 0;
        window->window_size(ww, wh);
        events.screen = {ww, wh, width, height};
        engine.set_screen_size(width, height);
    }
    // Draws the frame unless it would show exactly what the window shows already: a still
    // screen then costs neither the rasteriser's work nor a swap.
    void draw(const DrawList& list) {
        const double cpu0 = thread_cpu_ms();
        scene.prepare(list, width, height);
        pacer.count_scene_prepare(thread_cpu_ms() - cpu0);
        ui.prepare(list, width, height);
        // The uploads spread over the word: a 32-bit one (wasm) has no bits 40 and up to shift them to.
        const std::size_t sig = scene.signature() * 31 ^ ui.signature() ^
                                std::size_t(std::uint64_t(textures.uploads()) * 0x9E3779B97F4A7C15ull);
        // A screenshot reads the back buffer, which after a swap holds no frame worth keeping.
        const bool shot = !options.screenshot.empty() || shot_requested || !engine.render().screenshot_to.empty();
        drawn = redraw || shot || sig != shown_signature;
        if (!drawn) return;
        draw_layers();
        pacer.count_ui_draws(ui.draws(), ui.draws_in_order());
        if (scene_submitted) pacer.count_scene_draws(scene.last_draw_calls(), scene.last_triangles());
        shown_signature = sig;
        redraw = false;
    }
    // From the still bottom kept of an earlier frame when it fits, else all of it, keeping the
    // bottom that stayed the same since the last frame drawn: likely to stay so.
    void draw_layers() {
        scene_submitted = true;
        if (draw_all) {
            scene.submit();
            ui.submit(0, ui.draws());
            return;
        }
        const StillLayers::Key key{scene.signature(), textures.uploads(), ui.glyphs().glyph_count(), width, height};
        const std::size_t same = key.scene == last_scene_signature ? ui.same_draws_as_kept() : 0;
        const std::size_t all = ui.draws();
        if (layers.fits(key, same)) {
            scene_submitted = false;
            layers.restore();
            ui.submit(layers.draws(), all);
        } else {
            scene.submit();
            ui.submit(0, same);
            // Only a scene drawn the same twice is worth keeping: a moving one would cost a copy a frame.
            if (key.scene == last_scene_signature) layers.save(key, same);
            else layers.forget();
            ui.submit(same, all);
        }
        ui.keep_for_comparison();
        last_scene_signature = key.scene;
    }
};

std::unique_ptr<DesktopFrontEnd> DesktopFrontEnd::open(const DesktopOptions& options, Engine& engine) {
    std::string why;
    auto window = Window::open(options, &why);
    if (!window) {
        std::fprintf(stderr, "%s\n", no_display_message(why).c_str());
        return nullptr;
    }
    // The software renderer allocates and frees megabytes of vertex data every frame; returning
    // them to the system each time cost a third of the frame in page faults.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive as finger events only
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_DisableScreenSaver();  // a player following a level is not idle
    Log::info(std::string("Window open: OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ", " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    if (auto audio = MixerAudio::open(&why)) engine.audio().set_backend(std::move(audio));
    else Log::info("No sound device (" + why + "): playing in silence");

    auto fe = std::unique_ptr<DesktopFrontEnd>(new DesktopFrontEnd());
    fe->p_ = std::make_unique<Parts>(options, engine, std::move(window));
    Parts* p = fe->p_.get();
    p->resize();
    p->started_at = engine.time.real_time;
    engine.render().draw = [p](const DrawList& list) { p->draw(list); };
#ifdef __EMSCRIPTEN__
    // The store's folder is IndexedDB mirrored in memory: copied out after every commit.
    engine.prefs().on_committed = [] {
        EM_ASM({
            if (Module.flushStore) Module.flushStore();
        });
    };
#endif
    return fe;
}

DesktopFrontEnd::~DesktopFrontEnd() {
    if (!p_) return;
    *p_->alive = false;
    Engine& e = p_->engine;
    e.render().draw = nullptr;
    e.prefs().on_committed = nullptr;
    e.audio().set_backend(std::make_unique<NullAudioBackend>());  // the mixer closes with the window
    e.input().device().release_all();
    p_.reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_EnableScreenSaver();
}

double DesktopFrontEnd::begin_frame() {
    Parts& p = *p_;
    double dt = p.pacer.begin_frame();
    p.frame_open = true;
    p.drawn = false;
    if (p.swap_pending) {
        p.swap_pending = false;
        p.window->swap();
    }
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        if (p.events.handle(ev)) continue;
        switch (ev.type) {
            case SDL_QUIT: p.closed = true; break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    p.resize();
                    p.redraw = true;
                } else if (ev.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    p.redraw = true;
                }
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    p.events.focus_lost();
                    p.engine.input().device().set_focused(false);
                    p.events.capture(false);
                    if (p.options.on_focus) p.options.on_focus(false);
                } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    p.engine.input().device().set_focused(true);
                    if (p.options.on_focus) p.options.on_focus(true);
                }
                break;
            default: break;
        }
    }
    // The last frame decided whether the player walks with the pointer captured.
    p.events.capture(p.engine.input().device().captured());
    // F12 is the front end's own key; it goes to the game as well, which ignores it.
    const bool f12 = SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_F12] != 0;
    if (f12 && !p.f12_down) p.shot_requested = true;
    p.f12_down = f12;
    if (p.options.quit_requested && p.options.quit_requested()) p.closed = true;
    return dt;
}

void DesktopFrontEnd::end_frame() {
    Parts& p = *p_;
    if (!p.frame_open) p.pacer.begin_frame();
    p.frame_open = false;
    // The frame was drawn in the engine's render step; its pixels are still in the back buffer.
    if (!p.engine.render().screenshot_to.empty()) {
        write_screenshot(p.engine.render().screenshot_to, p.width, p.height);
        p.engine.render().screenshot_to.clear();
    }
    if (p.shot_requested) {
        p.shot_requested = false;
        const auto dir = p.options.screenshot_dir.empty() ? default_screenshot_dir() : p.options.screenshot_dir;
        write_screenshot(next_screenshot_path(dir), p.width, p.height);
    }
    if (!p.options.screenshot.empty() && !p.closed && p.engine.time.real_time - p.started_at >= p.options.after) {
        if (!write_screenshot(p.options.screenshot, p.width, p.height)) p.exit_code = 1;
        p.closed = true;
    }
    // The software renderer rasterises on its own threads, and only once asked. Asked now and
    // shown as the next frame begins, the frame is rasterised while this thread sleeps out the
    // frame's share, as a graphics card draws while the next frame is prepared. The first frame
    // is shown at once. A frame left undrawn leaves the window showing the last one.
    if (p.drawn && p.shown_once) {
        glFlush();
        p.swap_pending = true;
    } else if (p.drawn) {
        p.window->swap();
        p.shown_once = true;
        p.pacer.first_frame_shown();
    }
    p.pacer.end_frame(p.drawn);
}

bool DesktopFrontEnd::finished() const { return p_->closed; }
int DesktopFrontEnd::exit_code() const { return p_->exit_code; }

void DesktopFrontEnd::show_every_frame(std::function<void(int)> done) {
    Parts* p = p_.get();
    std::weak_ptr<bool> alive = p->alive;
    p->engine.end_of_frame_hooks.push_back([this, p, alive, done, told = false]() mutable {
        if (alive.expired() || !*alive.lock()) return;
        end_frame();
        begin_frame();
        if (p->closed && !told) {
            told = true;
            if (done) done(p->exit_code);
        }
    });
    begin_frame();
}

int run_frames(DesktopFrontEnd& fe, Engine& engine, const FrameStep& step) {
    int code = 0;
    while (true) {
        double dt = fe.begin_frame();
        if (fe.finished()) break;
        if (step) {
            if (auto c = step(dt)) {
                code = *c;
                break;
            }
        } else {
            engine.frame(dt);
        }
        fe.end_frame();
        if (fe.finished()) break;
    }
    return fe.exit_code() ? fe.exit_code() : code;
}

int run_desktop(const DesktopOptions& options, Engine& engine, const FrameStep& step) {
    auto fe = DesktopFrontEnd::open(options, engine);
    if (!fe) return kNoDisplayExit;
    return run_frames(*fe, engine, step);
}

}  // namespace hd::desktop
