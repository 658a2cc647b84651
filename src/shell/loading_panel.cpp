#include "shell/loading_panel.h"

#include <cmath>

#include "common/guard.h"
#include "engine/describe.h"
#include "engine/ui/graphic.h"

namespace hd {

namespace {

// Round half to even without depending on the floating-point rounding mode.
long long round_half_even(double x) {
    double lower = std::floor(x);
    double rest = x - lower;
    if (rest > 0.5) return (long long)lower + 1;
    if (rest < 0.5) return (long long)lower;
    return std::fmod(lower, 2.0) == 0 ? (long long)lower : (long long)lower + 1;
}

}  // namespace

// The thresholds compare the fill widened to double, so the float nearest 0.98 already counts
// as above it; the percentage itself is the single-precision product.
std::string LoadingPanel::percentage_text(float fill) {
    if (double(fill) > 0.98) return "100";
    return std::to_string(round_half_even(double(fill * 100.0f)));
}

bool LoadingPanel::keeps_polling(float fill) { return double(fill) < 0.99; }

void LoadingPanel::OnEnable() { Invoke("Percentage", 0.3); }

void LoadingPanel::Percentage() {
    float f = need(LoadingSlider, "LoadingPanel.LoadingSlider").fill;
    need(LoadingPercentage, "LoadingPanel.LoadingPercentage").set_text(percentage_text(f));
    if (keeps_polling(f)) Invoke("Percentage", 0.1);
}

void LoadingPanel::describe(Describe<LoadingPanel>& d) {
    d.base<Component>();
    d.field("LoadingPercentage", &LoadingPanel::LoadingPercentage).field("LoadingSlider", &LoadingPanel::LoadingSlider);
    d.op("Percentage", &LoadingPanel::Percentage);
}

}  // namespace hd
