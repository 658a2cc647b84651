#include "window.h"

#include <algorithm>
#include <cstdlib>

#include <SDL.h>

#include "desktop.h"
#include "engine/log.h"

namespace hd::desktop {

namespace {
bool set(const char* var) {
    const char* v = std::getenv(var);
    return v && *v;
}
}  // namespace

std::unique_ptr<Window> Window::open(const DesktopOptions& o, std::string* why) {
#ifdef __EMSCRIPTEN__
    // The page's canvas is the display.
    const bool chosen = true;
#else
    // Without a display SDL would fall back to an invisible offscreen window; say so instead.
    const bool chosen = set("SDL_VIDEODRIVER");
    if (!chosen && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        if (why) *why = "no display: DISPLAY and WAYLAND_DISPLAY are not set";
        return nullptr;
    }
    if (!chosen && set("DISPLAY") != set("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, set("DISPLAY") ? "x11" : "wayland");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (why) *why = std::string("no display reachable: ") + SDL_GetError();
        return nullptr;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!chosen && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        if (why) *why = "no display reachable";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
#ifdef __EMSCRIPTEN__
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);  // WebGL 2
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    // A canvas of CSS pixels: a phone's three device pixels to one would triple the fill.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");

    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The default size shrinks, in its shape, to fit a smaller display: no part of the game
    // off the screen where no window manager would move it.
    int width = o.width, height = o.height;
    SDL_Rect room{};
    if (!o.size_given && SDL_GetDisplayUsableBounds(0, &room) == 0 && room.w > 0 && room.h > 0 &&
        (width > room.w || height > room.h)) {
        const double k = std::min(double(room.w) / width, double(room.h) / height);
        width = std::max(320, int(width * k)), height = std::max(180, int(height * k));
    }
    auto w = std::unique_ptr<Window>(new Window());
    w->window_ =
        SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!w->window_) {
        if (why) *why = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, 320, 180);
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        if (why) *why = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // Adaptive vsync where offered, else plain; the loop also caps at 60 frames a second.
    w->vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    return w;
}

Window::~Window() {
    // The context goes before its window, and both before the subsystem they live in.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::drawable_size(int& w, int& h) const { SDL_GL_GetDrawableSize(window_, &w, &h); }
void Window::window_size(int& w, int& h) const { SDL_GetWindowSize(window_, &w, &h); }
void Window::swap() { SDL_GL_SwapWindow(window_); }

std::string no_display_message(const std::string& reason) {
    return "homeday: cannot open a window (" + reason +
           "); play without one with `homeday --headless --script FILE`, or on a virtual display with `xvfb-run -a "
           "./play`";
}

}  // namespace hd::desktop
