#include "texture_generator.h"

#include <algorithm>
#include <cmath>

namespace hd {

namespace {

struct Pattern {
    TexturePattern p;
    const char* name;
};
constexpr Pattern kPatterns[] = {
    {TexturePattern::Wood, "wood"},
    {TexturePattern::Tiles, "tiles"},
    {TexturePattern::Fabric, "fabric"},
    {TexturePattern::WallPaint, "wall_paint"},
    {TexturePattern::Grass, "grass"},
    {TexturePattern::Checker, "checker"},
    {TexturePattern::RoofTiles, "roof_tiles"},
    {TexturePattern::Bricks, "bricks"},
    {TexturePattern::Siding, "siding"},
    {TexturePattern::Blob, "blob"},
    {TexturePattern::ModelAtlas, "model_atlas"},
};

// Unsigned arithmetic wraps, so negative coordinates and large products are well defined. The
// shifts fold high bits into the low ones, which are those rnd() keeps.
std::uint32_t hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}
// A float holds 24 bits exactly, so the result runs from 0 to 1 with both ends possible.
float rnd(int x, int y, std::uint32_t seed) { return float(hash(x, y, seed) & 0xffffff) / float(0xffffff); }

// Flat at both ends, so neighbouring noise cells join without a crease; 0.25 gives 0.0625 * 2.5 =
// 0.15625.
float smooth(float t) { return t * t * (3 - 2 * t); }
// In C++ the remainder of a negative number is not positive, hence the second step: wrap(-1, 4) is
// (-1 + 4) % 4 = 3.
int wrap(int v, int period) { return ((v % period) + period) % period; }

// Value noise on a lattice of `cells` per side that repeats across the picture, so it tiles.
float noise(float u, float v, int cells, std::uint32_t seed) {
    float x = u * float(cells), y = v * float(cells);
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = smooth(x - float(x0)), fy = smooth(y - float(y0));
    // With 4 cells, corner 4 becomes corner 0, so the far edge blends towards the values the near
    // edge starts from.
    auto at = [&](int i, int j) { return rnd(wrap(i, cells), wrap(j, cells), seed); };
    float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

float fbm(float u, float v, int cells, std::uint32_t seed) {
    float sum = 0, amp = 0.5f, norm = 0;
    // Each round doubles the lattice and halves the weight: starting from 4 cells, the lattices
    // are 4, 8, 16 and 32 with weights 0.5, 0.25, 0.125 and 0.0625. The changed seed keeps the
    // layers from echoing one another.
    for (int o = 0; o < 4; ++o) {
        sum += noise(u, v, cells << o, seed + std::uint32_t(o) * 17u) * amp;
        norm += amp;
        amp *= 0.5f;
    }
    // The weights add up to 0.9375, so dividing brings the result back to 0 to 1.
    return sum / norm;
}

Color mix(Color a, Color b, float t) {
    // Callers may pass more than 1; grass can reach 0.6 + 0.5 = 1.1.
    t = std::clamp(t, 0.f, 1.f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}
Color shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

Color wood(float u, float v, std::uint32_t seed) {
    // Planks along u; rings bend with noise; a dark seam between planks.
    const int planks = 4;
    // v = 0.3 gives 1.2, which is plank 1 and a fifth of the way across it.
    float pv = v * planks;
    int plank = int(std::floor(pv));
    float across = pv - float(plank);
    float warp = fbm(u, v, 4, seed) * 3.0f;
    // Six rings cross a plank. The warp shifts them by up to three ring widths, and the random
    // offset for each plank keeps the rings of neighbours from lining up.
    float rings = 0.5f + 0.5f * std::sin((across * 6.0f + warp + rnd(plank, 0, seed) * 10.f) * 2.0f * kPi);
    float grain = fbm(u * 1.0f, v, 16, seed + 5);
    Color light{0.78f, 0.58f, 0.38f, 1}, dark{0.55f, 0.36f, 0.21f, 1};
    Color c = mix(light, dark, rings * 0.55f + grain * 0.35f);
    // Hashed with 1 where the ring offset used 0, so a plank's tint does not follow from its
    // rings.
    c = shade(c, 0.92f + 0.16f * rnd(plank, 1, seed));
    float edge = std::min(across, 1 - across);
    // In a picture of 128 a plank is 32 pixels wide and its outermost centre lies at 0.5 / 32 =
    // 0.016, so one pixel darkens on each side of the seam.
    if (edge < 0.02f) c = shade(c, 0.6f);
    return c;
}

Color tiles(float u, float v, std::uint32_t seed) {
    const int n = 4;
    float x = u * n, y = v * n;
    int tx = int(std::floor(x)), ty = int(std::floor(y));
    float fx = x - float(tx), fy = y - float(ty);
    // Distance to the nearest side in tile widths, from 0 at the border to 0.5 in the middle.
    float edge = std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy));
    Color grout{0.62f, 0.62f, 0.6f, 1};
    if (edge < 0.035f) return grout;
    Color tile = shade(Color{0.93f, 0.93f, 0.9f, 1}, 0.95f + 0.05f * rnd(tx, ty, seed));
    // Runs from 0 beside the grout to 1 at an edge distance of 0.085, so the rim starts 15 percent
    // darker and clears inwards.
    float bevel = std::clamp((edge - 0.035f) / 0.05f, 0.f, 1.f);
    return mix(shade(tile, 0.85f), tile, bevel);
}

Color fabric(float u, float v, std::uint32_t seed) {
    // A plain weave: threads over and under in a checker of small cells.
    const int threads = 32;
    float x = u * threads, y = v * threads;
    int ix = int(std::floor(x)), iy = int(std::floor(y));
    // Parity picks the thread on top, and swapping along and across turns its profile by a
    // quarter. The thread count must stay even for the weave to carry on over the picture's edge.
    bool over = ((ix + iy) & 1) == 0;
    float along = over ? (x - float(ix)) : (y - float(iy));
    float across = over ? (y - float(iy)) : (x - float(ix));
    float thread = std::sin(across * kPi);  // rounded thread profile
    // 0.7 at the thread's sides and 1.0 on its crest, less up to 0.03 towards the ends of the
    // visible stretch.
    float k = 0.7f + 0.3f * thread - 0.06f * std::fabs(along - 0.5f);
    k *= 0.94f + 0.06f * fbm(u, v, 8, seed);
    return shade(Color{0.9f, 0.9f, 0.9f, 1}, k);
}

Color wall_paint(float u, float v, std::uint32_t seed) {
    float n = fbm(u, v, 8, seed);
    return shade(Color{0.96f, 0.96f, 0.95f, 1}, 0.93f + 0.07f * n);
}

Color grass(float u, float v, std::uint32_t seed) {
    float base = fbm(u, v, 4, seed);
    float blades = noise(u * 1.0f, v, 64, seed + 9);
    Color dark{0.22f, 0.45f, 0.16f, 1}, light{0.42f, 0.66f, 0.26f, 1};
    return mix(dark, light, base * 0.6f + blades * 0.5f);
}

Color checker(float u, float v) {
    int n = 8;
    // u and v are not negative here, so the cast rounds down as floor would.
    bool on = ((int(u * n) + int(v * n)) & 1) != 0;
    return on ? Color{0.85f, 0.85f, 0.85f, 1} : Color{0.6f, 0.6f, 0.6f, 1};
}

// Where (u, v) falls in rows of pieces laid like bricks: every other row half a piece along.
struct Course {
    int row, piece;
    float fy, fx;
};
// With 8 rows of 4, u = 0.9 and v = 0.2 give y = 1.6, so row 1 with fy 0.6, and x = 3.6 + 0.5 =
// 4.1, so piece 4 with fx 0.1. Callers wrap that 4 to 0, because it is the other half of the piece
// cut by the near edge. The row count must be even for the offset to alternate across the edge
// too.
Course course_at(float u, float v, int rows, int per_row) {
    float y = v * float(rows);
    int row = int(std::floor(y));
    float x = u * float(per_row) + ((row & 1) ? 0.5f : 0.f);
    int piece = int(std::floor(x));
    return {row, piece, y - float(row), x - float(piece)};
}

Color roof_tiles(float u, float v, std::uint32_t seed) {
    // Rows of rounded-off tiles, each row half a tile along from the last, shadowed where the
    // row above overlaps it.
    const int rows = 6, per_row = 6;
    const Course k = course_at(u, v, rows, per_row);
    Color c =
        shade(Color{0.92f, 0.92f, 0.92f, 1}, 0.88f + 0.12f * rnd(wrap(k.piece, per_row), wrap(k.row, rows), seed));
    c = shade(c, 0.94f + 0.06f * fbm(u, v, 8, seed));
    float side = std::min(k.fx, 1 - k.fx);
    if (side < 0.04f) c = shade(c, 0.72f);
    // Darker towards the lower edge (v grows up the slope), lighter under the next row's lip.
    c = shade(c, 0.7f + 0.3f * smooth(std::clamp(k.fy * 3.0f, 0.f, 1.f)));
    return c;
}

Color bricks(float u, float v, std::uint32_t seed) {
    const int courses = 8, per_course = 4;
    const Course k = course_at(u, v, courses, per_course);
    if (k.fy < 0.08f || k.fx < 0.04f) return Color{0.82f, 0.8f, 0.76f, 1};  // mortar
    Color c = shade(Color{0.95f, 0.95f, 0.95f, 1},
                    0.82f + 0.18f * rnd(wrap(k.piece, per_course), wrap(k.row, courses), seed));
    return shade(c, 0.9f + 0.1f * fbm(u, v, 16, seed));
}

Color siding(float u, float v, std::uint32_t seed) {
    // Lapped boards across u: each board lit at the top, shadowed under the one above.
    const int boards = 8;
    float y = v * boards;
    int board = int(std::floor(y));
    float fy = y - float(board);
    Color c = shade(Color{0.97f, 0.97f, 0.96f, 1}, 0.95f + 0.05f * rnd(0, wrap(board, boards), seed));
    c = shade(c, 0.96f + 0.04f * fbm(u, v, 8, seed));
    if (fy > 0.9f) return shade(c, 0.74f);  // the lip of the board above
    // Falls evenly from 1.0 at fy = 0 to 0.892 where the lip begins.
    return shade(c, 0.88f + 0.12f * (1 - fy));
}

Color blob(float u, float v) {
    // White, opaque in the middle and fading to nothing at the rim along a rounded square, so
    // one picture serves round and boxy things: a soft shadow on the floor under them.
    float x = std::fabs(u * 2 - 1), y = std::fabs(v * 2 - 1);
    // The cube root of summed cubes gives a shape between circle and square: d = 1 is reached at x
    // = 1 along an axis and at about 0.79 each on the diagonal, against 0.71 for a circle.
    float d = std::pow(std::pow(x, 3.f) + std::pow(y, 3.f), 1.f / 3.f);
    // Opaque up to d = 0.5, half clear at 0.75 and gone from 1 on.
    float a = 1 - smooth(std::clamp((d - 0.5f) / 0.5f, 0.f, 1.f));
    return {1, 1, 1, a};
}

// A static model is one mesh with one texture, so its wood, cloth and tiles come from regions of
// one picture; tools/models/atlas.py puts each part's UVs in its material's region. Fractions of
// the picture, top row first; `repeats` times the pattern across the region, so the finer ones
// keep their scale. What is plain samples the white region.
struct AtlasRegion {
    float x0, y0, x1, y1;
    int repeats;
    TexturePattern p;
    bool plain;
};
constexpr AtlasRegion kAtlas[] = {
    {0.0f, 0.0f, 0.5f, 0.5f, 1, TexturePattern::Wood, false},
    {0.5f, 0.0f, 1.0f, 0.5f, 2, TexturePattern::Fabric, false},
    {0.0f, 0.5f, 0.5f, 0.75f, 4, TexturePattern::Checker, false},
    {0.0f, 0.75f, 0.5f, 1.0f, 1, TexturePattern::Grass, false},
    {0.5f, 0.5f, 1.0f, 0.75f, 2, TexturePattern::Tiles, false},
    {0.5f, 0.75f, 1.0f, 1.0f, 1, TexturePattern::Blob, true},
};

Color pattern_at(TexturePattern p, float u, float v, std::uint32_t seed);

Color atlas(float u, float v, std::uint32_t seed) {
    for (const auto& r : kAtlas) {
        if (u < r.x0 || u >= r.x1 || v < r.y0 || v >= r.y1) continue;
        if (r.plain) return {1, 1, 1, 1};
        float lu = (u - r.x0) / (r.x1 - r.x0) * float(r.repeats), lv = (v - r.y0) / (r.y1 - r.y0) * float(r.repeats);
        return pattern_at(r.p, lu - std::floor(lu), lv - std::floor(lv), seed);
    }
    return {1, 1, 1, 1};
}

Color pattern_at(TexturePattern p, float u, float v, std::uint32_t seed) {
    switch (p) {
        case TexturePattern::Wood: return wood(u, v, seed);
        case TexturePattern::Tiles: return tiles(u, v, seed);
        case TexturePattern::Fabric: return fabric(u, v, seed);
        case TexturePattern::WallPaint: return wall_paint(u, v, seed);
        case TexturePattern::Grass: return grass(u, v, seed);
        case TexturePattern::Checker: return checker(u, v);
        case TexturePattern::RoofTiles: return roof_tiles(u, v, seed);
        case TexturePattern::Bricks: return bricks(u, v, seed);
        case TexturePattern::Siding: return siding(u, v, seed);
        case TexturePattern::Blob: return blob(u, v);
        case TexturePattern::ModelAtlas: return atlas(u, v, seed);
    }
    return {1, 1, 1, 1};
}

}  // namespace

int pattern_size(TexturePattern p) { return p == TexturePattern::ModelAtlas ? 512 : 128; }

bool texture_pattern_from_name(const std::string& name, TexturePattern& out) {
    for (auto& p : kPatterns)
        if (name == p.name) {
            out = p.p;
            return true;
        }
    return false;
}

const char* texture_pattern_name(TexturePattern p) {
    for (auto& e : kPatterns)
        if (e.p == p) return e.name;
    return "";
}

const char* texture_pattern_names() {
    return "wood, tiles, fabric, wall_paint, grass, checker, roof_tiles, bricks, siding, blob, model_atlas";
}

std::unique_ptr<Texture> generate_texture(TexturePattern p, int size, std::uint32_t seed) {
    size = std::max(size, 4);
    auto t = std::make_unique<Texture>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float u = (float(x) + 0.5f) / float(size), v = (float(y) + 0.5f) / float(size);
            t->set_pixel(x, y, pattern_at(p, u, v, seed));
        }
    t->name = texture_pattern_name(p);
    return t;
}

}  // namespace hd
