#pragma once
// The advance widths of the font labels are drawn with (DejaVu Sans), read straight from its
// cmap and hmtx tables, so headless runs and the window decide alike whether a label fits its
// box. Without the font file, widths fall back to an average letter.
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "text_layout.h"

namespace hd {

class FontWidths : public FontMetrics {
public:
    // The font at `px` pixels per em, from the first readable of `candidates`.
    static std::unique_ptr<FontWidths> load(const std::vector<std::filesystem::path>& candidates);
    static std::unique_ptr<FontWidths> average();  // no font file: 0.6 em a letter

    void set_size(float px) { px_ = px; }
    float advance(char32_t c) const override;
    float line_height() const override { return px_ * kLineSkip; }
    float ascent() const override { return px_ * kAscent; }

    static constexpr float kLineSkip = 1.164f;  // DejaVu Sans's line skip, in em
    static constexpr float kAscent = 0.928f;

private:
    float px_ = 16;
    float units_per_em_ = 2048;
    std::unordered_map<char32_t, unsigned> advances_;  // in font units
    unsigned default_advance_ = 1229;                  // 0.6 em
};

}  // namespace hd
