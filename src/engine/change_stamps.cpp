/*
 * Hands out stamp slots, reusing returned ones before growing the table, and stamps a slot both on
 * taking and on return.
 */
#include "change_stamps.h"

namespace hd {

std::uint32_t ChangeStamps::take() {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = std::uint32_t(stamps_.size());
        stamps_.push_back(0);
    }
    touch(slot);
    return slot;
}

void ChangeStamps::give_back(std::uint32_t slot) {
    if (!slot) return;
    touch(slot);
    free_.push_back(slot);
}

}  // namespace hd
