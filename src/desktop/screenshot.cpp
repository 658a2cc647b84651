/*
 * Picks a folder and a free file name for a screenshot, then copies the window's pixels into a PNG
 * there. The path helpers touch no OpenGL and create nothing; folders are made when the picture is
 * written. write_screenshot() needs the window's GL context current on the calling thread, and
 * reads the pixels before it touches the disk.
 */
#include "screenshot.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "gl_api.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include "engine/log.h"
#include "engine/private_file.h"

namespace hd::desktop {

std::filesystem::path default_screenshot_dir() {
    const char* state = std::getenv("XDG_STATE_HOME");
    std::filesystem::path base;
    // A variable that is set but empty counts as unset, here and for HOME.
    if (state && *state) base = state;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local" / "state";
    else {
        std::error_code ec;  // TMPDIR may name nothing usable
        base = std::filesystem::temp_directory_path(ec);
        if (ec) base = "/tmp";
    }
    return base / "homeday" / "screenshots";
}

std::filesystem::path next_screenshot_path(const std::filesystem::path& dir) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::filesystem::path p = dir / ("homeday-" + std::string(stamp) + ".png");
    // Two pictures within one second share a stamp, so the second gets -2, the third -3.
    for (int n = 2; std::filesystem::exists(p); ++n)
        p = dir / ("homeday-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
    return p;
}

bool write_screenshot(const std::filesystem::path& file, int width, int height, std::string* why) {
    // Logs the reason, hands it to the caller if asked for, and returns false so that a failing
    // step can return it directly.
    auto fail = [&](const std::string& m) {
        std::string line = "Screenshot " + file.string() + " not written: " + m;
        Log::error(line);
        if (why) *why = line;
        return false;
    };
    if (width <= 0 || height <= 0) return fail("the window has no size");
    std::vector<unsigned char> px(size_t(width) * size_t(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The back buffer holds the finished frame until the swap; afterwards its contents are
    // undefined, so call this before swapping.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;  // the window is opaque whatever alpha was drawn
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return fail(ec.message());
    // OpenGL rows run bottom to top; flipped in place, so a screenshot costs one picture of memory.
    const size_t stride = size_t(width) * 4;
    // For an odd height the middle row stays put: with 5 rows, 0 and 4 swap, then 1 and 3.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(px.data() + size_t(y) * stride, px.data() + size_t(y + 1) * stride,
                         px.data() + size_t(height - 1 - y) * stride);
    // The file is prepared first, and if that fails the encoder is not run.
    if (!make_private_file(file) || !stbi_write_png(file.c_str(), width, height, 4, px.data(), int(stride)))
        return fail("cannot write the file");
    Log::info("Screenshot saved to " + file.string());
    return true;
}

}  // namespace hd::desktop
