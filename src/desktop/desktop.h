#pragma once
// The desktop front end: an SDL2 window with an OpenGL 3.3 renderer, SDL_ttf text, SDL_mixer
// sound and device input, around an engine the caller made and started.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace hd {
class Engine;
}

namespace hd::desktop {

struct DesktopOptions {
    bool fullscreen = false;                 // --fullscreen: the desktop's resolution
    int width = 1280, height = 720;          // --windowed WxH, in window units (not pixels)
    std::filesystem::path screenshot;        // --screenshot FILE: written after `after` seconds, then exit
    double after = 0;                        // --after SECONDS of play before that screenshot
    std::filesystem::path screenshot_dir;    // for F12; empty: default_screenshot_dir()
    std::string title = "Homeday";
};

// One frame of the game, given the real time since the last; a value ends the program with
// that exit code (a finished script). Without one the loop calls engine.frame(dt).
using FrameStep = std::function<std::optional<int>(double dt)>;

// Exit codes besides the step's: 0 when the player closes the window or the screenshot was
// written, 1 when the screenshot could not be written, 3 when no window can be opened
// (after one line on the standard error stream saying how to play without one).
constexpr int kNoDisplayExit = 3;

int run_desktop(const DesktopOptions& options, Engine& engine, const FrameStep& step = {});

}  // namespace hd::desktop
