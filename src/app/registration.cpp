/*
 * Fills the global type registry in one fixed sequence, engine types first, then has the registry
 * checked as a whole. register_all_types() runs both steps and passes on the result of the check.
 */
#include "registration.h"

#include <cstdio>

#include "ads/ads_types.h"
#include "analytics/analytics_types.h"
#include "audio/audio_types.h"
#include "engine/engine_types.h"
#include "engine/registry.h"
#include "gameplay/gameplay_types.h"
#include "gameplay/interaction_types.h"
#include "menu/menu_types.h"
#include "player/player_types.h"
#include "save/save_types.h"
#include "shell/shell_types.h"

namespace hd {

void add_all_types() {
    register_engine_types();
    register_save_types();
    register_game_audio_types();
    register_gameplay_types();
    register_interaction_types();
    register_player_types();
    register_menu_types();
    register_ads_types();
    register_analytics_types();
    register_shell_types();
}

bool finish_types() {
    auto problems = Registry::global().finish();
    // Prints the whole list before returning, so one start shows every problem found.
    for (auto& p : problems) std::fprintf(stderr, "homeday: registry: %s\n", p.c_str());
    return problems.empty();
}

bool register_all_types() {
    add_all_types();
    return finish_types();
}

}  // namespace hd
