/*
 * Keeps a list of callbacks and reports a hold while at least one of them returns true.
 */
#include "engine/game_hold.h"

#include <algorithm>

namespace hd {

GameHold& GameHold::get() {
    static GameHold hold;
    return hold;
}

int GameHold::add(std::function<bool()> holding) {
    holders_.push_back({next_, std::move(holding)});
    return next_++;
}

void GameHold::remove(int id) {
    std::erase_if(holders_, [id](const Holder& h) { return h.id == id; });
}

// The callbacks run while the list is being walked, so they must not add or remove holders.
bool GameHold::held() const {
    return std::any_of(holders_.begin(), holders_.end(), [](const Holder& h) { return h.holding && h.holding(); });
}

}  // namespace hd
