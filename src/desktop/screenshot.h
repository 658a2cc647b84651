#pragma once
// Screenshots: the window's pixels to a PNG file.
#include <filesystem>
#include <string>

namespace hd::desktop {

// $XDG_STATE_HOME/homeday/screenshots, else ~/.local/state/homeday/screenshots.
std::filesystem::path default_screenshot_dir();
// A fresh name in `dir` for now: homeday-YYYYMMDD-HHMMSS.png, with -2, -3 ... if taken.
std::filesystem::path next_screenshot_path(const std::filesystem::path& dir);

// Reads the current framebuffer (width × height) and writes it; creates missing folders.
// Logs and returns false with the reason when it cannot.
bool write_screenshot(const std::filesystem::path& file, int width, int height, std::string* why = nullptr);

}  // namespace hd::desktop
