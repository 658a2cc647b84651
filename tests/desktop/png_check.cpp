// Checks a screenshot: png_check FILE [--size W H] [--not-blank] [--pixel X Y #rrggbb TOLERANCE]...
// X and Y count from the top-left corner. Prints what differs and exits 1 on the first failure.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb/stb_image.h>

// Runs the checks in the order they are given, against one decoded image. Exit code 1 means the
// image can't be read or fails a check; 2 means the command line itself is wrong.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [--size W H] [--not-blank] [--pixel X Y #rrggbb TOLERANCE]...\n", argv[0]);
        return 2;
    }
    int w = 0, h = 0, n = 0;
    // Asking for 3 channels makes px tightly packed RGB whatever the file stores; n receives the
    // file's own channel count.
    unsigned char* px = stbi_load(argv[1], &w, &h, &n, 3);
    if (!px) {
        std::fprintf(stderr, "%s: not a readable PNG (%s)\n", argv[1], stbi_failure_reason());
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        // An option with too few values after it fails this condition and ends up in the unknown
        // argument branch, so argv is not read past its end.
        if (a == "--size" && i + 2 < argc) {
            int ew = std::atoi(argv[i + 1]), eh = std::atoi(argv[i + 2]);
            i += 2;
            if (w != ew || h != eh) {
                std::fprintf(stderr, "size %dx%d, expected %dx%d\n", w, h, ew, eh);
                return 1;
            }
        } else if (a == "--not-blank") {
            // A blank or single-colour frame has next to no distinct colours.
            std::set<unsigned> colours;
            // Looks at every seventh pixel and stops at 64 colours, which is already plenty.
            // Reaching the 16 required below takes at least 16 samples, so an image of under 106
            // pixels counts as blank.
            for (int k = 0; k < w * h && colours.size() < 64; k += 7)
                colours.insert(unsigned(px[k * 3]) << 16 | unsigned(px[k * 3 + 1]) << 8 | px[k * 3 + 2]);
            if (colours.size() < 16) {
                std::fprintf(stderr, "blank: only %zu distinct colours\n", colours.size());
                return 1;
            }
        } else if (a == "--pixel" && i + 4 < argc) {
            int x = std::atoi(argv[i + 1]), y = std::atoi(argv[i + 2]);
            // Adding the comparison skips a leading # if there is one. "#ff8000" becomes 0xff8000,
            // which splits into 255, 128 and 0 below.
            unsigned rgb = unsigned(std::strtoul(argv[i + 3] + (argv[i + 3][0] == '#'), nullptr, 16));
            int tol = std::atoi(argv[i + 4]);
            i += 4;
            if (x < 0 || y < 0 || x >= w || y >= h) {
                std::fprintf(stderr, "pixel %d,%d outside %dx%d\n", x, y, w, h);
                return 1;
            }
            // Widening before multiplying keeps the offset from overflowing int on a large image.
            const unsigned char* p = px + (size_t(y) * size_t(w) + size_t(x)) * 3;
            int want[3] = {int(rgb >> 16 & 255), int(rgb >> 8 & 255), int(rgb & 255)};
            for (int c = 0; c < 3; ++c)
                if (std::abs(p[c] - want[c]) > tol) {
                    // i already stands on the tolerance, so argv[i - 1] is the colour as it was
                    // typed.
                    std::fprintf(stderr, "pixel %d,%d is #%02x%02x%02x, expected %s within %d\n", x, y, p[0], p[1],
                                 p[2], argv[i - 1], tol);
                    return 1;
                }
        } else {
            std::fprintf(stderr, "unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    stbi_image_free(px);
    std::printf("%s: %dx%d as expected\n", argv[1], w, h);
    return 0;
}
