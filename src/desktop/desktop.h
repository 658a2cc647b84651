#pragma once
// The desktop front end: an SDL2 window with an OpenGL 3.3 renderer, SDL_ttf text, SDL_mixer
// sound and device input, around an engine the caller made and started.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace hd {
class Engine;
}

namespace hd::desktop {

struct DesktopOptions {
    bool fullscreen = false;               // --fullscreen: the desktop's resolution
    int width = 1280, height = 720;        // --windowed WxH, in window units (not pixels)
    bool size_given = false;               // --windowed: that size even past the display's edges
    std::filesystem::path screenshot;      // --screenshot FILE: written after `after` seconds, then exit
    double after = 0;                      // --after SECONDS of play before that screenshot
    std::filesystem::path screenshot_dir;  // for F12; empty: default_screenshot_dir()
    std::string title = "Homeday";
    // The window gained (true) or lost (false) the focus: the game comes to the foreground or goes
    // to the background.
    std::function<void(bool focused)> on_focus;
    // Asked once a frame: true ends the program as the player closing the window would.
    std::function<bool()> quit_requested;
};

// Exit codes besides a step's: 0 when the player closes the window or the screenshot was
// written, 1 when the screenshot could not be written, 3 when no window can be opened
// (after one line on the standard error stream saying how to play without one).
constexpr int kNoDisplayExit = 3;

class DesktopFrontEnd {
public:
    // Opens the window, the renderers, sound and device input and draws the engine's render
    // step. Null when no window can be opened, after printing the line that says what to do.
    static std::unique_ptr<DesktopFrontEnd> open(const DesktopOptions& options, Engine& engine);
    ~DesktopFrontEnd();

    // Before an engine frame: device events; the real seconds since the last frame (at most 0.1).
    double begin_frame();
    // After it: screenshots, showing the frame, holding the pace at 60 frames a second.
    void end_frame();
    // True once the player closed the window, the game asked to quit or the screenshot is written.
    bool finished() const;
    int exit_code() const;

    // For a caller whose frames run elsewhere (a driver script): every engine frame is shown as
    // it ends; `done` hears the exit code once, when the front end is finished.
    void show_every_frame(std::function<void(int exit_code)> done);

    struct Parts;

private:
    DesktopFrontEnd() = default;
    std::unique_ptr<Parts> p_;
};

// One frame of the game, given the real time since the last; a value ends the program with
// that exit code. Without one the loop calls engine.frame(dt).
using FrameStep = std::function<std::optional<int>(double dt)>;

// Plays frames on an open front end until it is finished; returns the exit code.
int run_frames(DesktopFrontEnd& front, Engine& engine, const FrameStep& step = {});
#ifdef __EMSCRIPTEN__
// In the browser, which calls each frame itself: the front end and the engine play one frame per
// animation frame from now on, and live until the page closes. Returns at once.
void run_in_browser(std::unique_ptr<DesktopFrontEnd> front, std::unique_ptr<Engine> engine);
#endif
// The whole desktop run: opens the front end and plays frames until it is finished.
int run_desktop(const DesktopOptions& options, Engine& engine, const FrameStep& step = {});

}  // namespace hd::desktop
