#include "desktop.h"

#include <cstdio>
#include <memory>

#include <SDL.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/render_world.h"
#include "frame_pacer.h"
#include "gl_textures.h"
#include "scene_renderer.h"
#include "screenshot.h"
#include "window.h"

namespace hd::desktop {

namespace {

// Everything that lives while the window is open; torn down before the window and its context.
struct Session {
    Engine& engine;
    Window& window;
    GlTextures textures;
    SceneRenderer scene{textures};
    int width = 0, height = 0;  // drawable pixels

    Session(Engine& e, Window& w) : engine(e), window(w) { resize(); }

    void resize() {
        window.drawable_size(width, height);
        engine.set_screen_size(width, height);
    }
    void draw() {
        scene.draw(engine, width, height);
    }
};

}  // namespace

int run_desktop(const DesktopOptions& options, Engine& engine, const FrameStep& step) {
    std::string why;
    auto window = Window::open(options, &why);
    if (!window) {
        std::fprintf(stderr, "%s\n", no_display_message(why).c_str());
        return kNoDisplayExit;
    }
    SDL_DisableScreenSaver();  // a player following a level is not idle
    Log::info(std::string("Window open: OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ", " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    int exit_code = 0;
    {
        Session s(engine, *window);
        engine.render().draw = [&s] { s.draw(); };
        FramePacer pacer;
        bool running = true, shot_requested = false;
        double played = 0;
        const std::filesystem::path shot_dir = options.screenshot_dir.empty() ? default_screenshot_dir() : options.screenshot_dir;

        while (running) {
            double dt = pacer.begin_frame();
            SDL_Event ev;
            while (SDL_PollEvent(&ev)) {
                switch (ev.type) {
                    case SDL_QUIT: running = false; break;
                    case SDL_WINDOWEVENT:
                        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) s.resize();
                        break;
                    case SDL_KEYDOWN:
                        if (ev.key.keysym.sym == SDLK_F12 && !ev.key.repeat) shot_requested = true;
                        break;
                    default: break;
                }
            }
            if (!running) break;

            if (step) {
                if (auto code = step(dt)) { exit_code = *code; running = false; }
            } else {
                engine.frame(dt);
            }
            played += dt;
            // The frame is drawn in the engine's render step; its pixels are still in the back buffer.
            if (shot_requested) {
                shot_requested = false;
                write_screenshot(next_screenshot_path(shot_dir), s.width, s.height);
            }
            if (!options.screenshot.empty() && played >= options.after) {
                exit_code = write_screenshot(options.screenshot, s.width, s.height) ? exit_code : 1;
                running = false;
            }
            window->swap();
            pacer.first_frame_shown();
            pacer.end_frame();
        }
        engine.render().draw = nullptr;
    }
    window.reset();
    SDL_EnableScreenSaver();
    return exit_code;
}

}  // namespace hd::desktop
