/*
 * Reads glyph widths out of a TrueType file held in memory and answers how far each character
 * advances in pixels. Loading tries the candidate paths in turn: it finds the four tables it
 * needs, then walks the character map and stores one advance per mapped code point. A candidate
 * that fails a check is passed over for the next, and null comes back when none will do, so the
 * caller has to choose the average widths itself.
 */
#include "font_widths.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace hd {

namespace {
// Big-endian, as the font format stores its numbers. Reads past the end give 0 instead of touching
// memory outside the string, so the parsing below needs no bounds checks of its own.
unsigned u16(const std::string& d, size_t at) {
    return at + 2 <= d.size()
               ? (unsigned(static_cast<unsigned char>(d[at])) << 8) | static_cast<unsigned char>(d[at + 1])
               : 0;
}
unsigned u32(const std::string& d, size_t at) { return (u16(d, at) << 16) | u16(d, at + 2); }

struct Tables {
    size_t head = 0, hhea = 0, hmtx = 0, cmap = 0;
};

// Table records are 16 bytes each after a 12-byte header, with the tag first and the offset at
// byte 8. An offset of 0 means the table was not found.
bool find_tables(const std::string& d, Tables& t) {
    const unsigned n = u16(d, 4);
    for (unsigned i = 0; i < n; ++i) {
        const size_t rec = 12 + 16 * size_t(i);
        if (rec + 16 > d.size()) return false;
        const std::string tag = d.substr(rec, 4);
        const size_t off = u32(d, rec + 8);
        if (tag == "head") t.head = off;
        else if (tag == "hhea") t.hhea = off;
        else if (tag == "hmtx") t.hmtx = off;
        else if (tag == "cmap") t.cmap = off;
    }
    return t.head && t.hhea && t.hmtx && t.cmap && t.hmtx < d.size();
}
}  // namespace

std::unique_ptr<FontWidths> FontWidths::average() { return std::unique_ptr<FontWidths>(new FontWidths()); }

std::unique_ptr<FontWidths> FontWidths::load(const std::vector<std::filesystem::path>& candidates) {
    for (const auto& path : candidates) {
        std::ifstream in(path, std::ios::binary);
        if (!in) continue;
        const std::string d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Tables t;
        if (d.size() < 12 || !find_tables(d, t)) continue;
        auto f = average();
        f->units_per_em_ = float(u16(d, t.head + 18));
        if (f->units_per_em_ <= 0) continue;
        const unsigned metrics = u16(d, t.hhea + 34);
        auto advance_of = [&](unsigned glyph) {
            // Glyphs from `metrics` onwards have no width entry of their own and share the last
            // one.
            return u16(d, t.hmtx + 4 * size_t(glyph < metrics ? glyph : metrics - 1));
        };
        // The Unicode BMP subtable (format 4): segments of code points mapped to glyphs.
        const unsigned count = u16(d, t.cmap + 2);
        for (unsigned i = 0; i < count; ++i) {
            const size_t rec = t.cmap + 4 + 8 * size_t(i);
            const unsigned pid = u16(d, rec), sub = t.cmap + u32(d, rec + 4);
            if ((pid != 0 && pid != 3) || u16(d, sub) != 4) continue;
            const unsigned segs = u16(d, sub + 6) / 2;
            // The extra 2 skips a padding word between the end codes and the start codes.
            const size_t ends = sub + 14, starts = ends + 2 * segs + 2, deltas = starts + 2 * segs,
                         ranges = deltas + 2 * segs;
            for (unsigned s = 0; s < segs; ++s) {
                const unsigned end = u16(d, ends + 2 * s), start = u16(d, starts + 2 * s);
                const unsigned delta = u16(d, deltas + 2 * s), range = u16(d, ranges + 2 * s);
                // 0xFFFF only closes the segment list and is no character.
                for (unsigned c = start; c <= end && c != 0xFFFF; ++c) {
                    unsigned g;
                    if (range == 0) {
                        // The sum wraps at 16 bits, which is how negative deltas work: 65 + 65475
                        // = 65540 becomes glyph 4.
                        g = (c + delta) & 0xFFFF;
                    } else {
                        // `range` is a byte offset counted from its own place in the ranges array,
                        // not from the start of the table.
                        g = u16(d, ranges + 2 * s + range + 2 * (c - start));
                        if (g) g = (g + delta) & 0xFFFF;
                    }
                    // Glyph 0 means the font lacks the character, which then gets the default
                    // advance.
                    if (g) f->advances_[char32_t(c)] = advance_of(g);
                }
            }
            break;
        }
        if (!f->advances_.empty()) return f;
    }
    return nullptr;
}

float FontWidths::advance(char32_t c) const {
    auto it = advances_.find(c);
    // At 16 pixels with the initial values, an unknown character advances 1229 * 16 / 2048, about
    // 9.6 pixels.
    return float(it != advances_.end() ? it->second : default_advance_) * px_ / units_per_em_;
}

}  // namespace hd
