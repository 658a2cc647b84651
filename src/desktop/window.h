#pragma once
// The SDL window with its OpenGL 3.3 core context.
#include <memory>
#include <string>

struct SDL_Window;

namespace hd::desktop {

struct DesktopOptions;

class Window {
public:
    // Null with the reason when there is no display or no OpenGL 3.3.
    static std::unique_ptr<Window> open(const DesktopOptions& o, std::string* why);
    ~Window();

    SDL_Window* sdl() const { return window_; }
    void drawable_size(int& w, int& h) const;  // pixels, for the viewport (larger than the window on high-DPI)
    void window_size(int& w, int& h) const;    // window units, as mouse events count
    void swap();
    bool vsync() const { return vsync_; }

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
};

// The line printed when no window can be opened.
std::string no_display_message(const std::string& reason);

}  // namespace hd::desktop
