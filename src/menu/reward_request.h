#pragma once
// The reward loop's first half, for every reward button of the menu: with a network, record the
// kind and ask for the advert. A button that can play nothing tells the player so.
#include "common/video_condition.h"

namespace hd::menu {

// `op` names the button's operation in the log.
void request_reward(VideoCondition kind, const char* op);

}  // namespace hd::menu
