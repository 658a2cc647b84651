/*
 * Lights the dialog's stars up to the pressed one and picks one of its two buttons, setting both
 * afresh on each press.
 */
#include "menu/rate_us_dialog.h"

#include <algorithm>

#include "menu/menu_records.h"
#include "menu/menu_steps.h"

namespace hd {

using namespace menu;

namespace {
constexpr int kStars = 5;
}  // namespace

void RateUsDialog::press_star(int star) {
    for (int i = 0; i <= star && i < kStars; ++i) set_active(need_at(ui_.rateusSmiles, i, "ui.rateusSmiles"), true);
    if (star >= kStars - 1) {
        set_active(ui_.rateusbtn, true, "ui.rateusbtn");
        set_active(ui_.thankyoubtn, false, "ui.thankyoubtn");
        return;
    }
    // Pressing star 2 dims 4, then 3; the max keeps a negative star from reaching an index below
    // 0.
    for (int i = kStars - 1; i >= std::max(star + 1, 0); --i)
        set_active(need_at(ui_.rateusSmiles, i, "ui.rateusSmiles"), false);
    const bool rate = star == kStars - 2;
    set_active(ui_.rateusbtn, rate, "ui.rateusbtn");
    set_active(ui_.thankyoubtn, !rate, "ui.thankyoubtn");
}

}  // namespace hd
