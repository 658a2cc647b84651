#pragma once
// Which transforms changed since a reader last looked. A reader that keeps something worked out
// from a transform and its ancestors (the renderer's world matrices, bounds and materials) gives
// each of them a slot; every change that can alter what it worked out (a local value, an active
// flag, a reparenting, an enabled flag, a renderer's mesh or material) stamps the slot with a
// tick that only grows. What the reader kept is stale once any slot it read holds a tick later
// than the one it saw. The stamps sit side by side, so checking a chain touches no object.
//
// Main thread only. A transform no reader asked about has no slot and its changes cost one test:
// objects parsed on a worker are never asked about before they join a scene.
#include <cstdint>
#include <vector>

namespace hd {

class ChangeStamps {
public:
    using Tick = std::uint64_t;
    static Tick now() { return tick_; }
    static Tick stamp(std::uint32_t slot) { return stamps_[slot]; }
    static void touch(std::uint32_t slot) {
        if (slot) stamps_[slot] = ++tick_;
    }
    // A fresh slot, stamped now, so whatever read its former owner counts as stale.
    static std::uint32_t take();
    static void give_back(std::uint32_t slot);

    // Counts the changes of which components are live: a component tracked or untracked, an
    // active flag in the hierarchy or an enabled flag switched. The frame's passes keep their
    // list of live components while it stands still.
    static Tick liveness() { return liveness_; }
    static void liveness_changed() { ++liveness_; }

private:
    static inline Tick tick_ = 0;
    static inline Tick liveness_ = 0;
    static inline std::vector<Tick> stamps_{0};  // slot 0: none
    static inline std::vector<std::uint32_t> free_;
};

}  // namespace hd
