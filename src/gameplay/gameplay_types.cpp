/*
 * Registers the scene records and the two gameplay managers under their text names, then sets up
 * the tutorial's player listener and the outcome's advert listener.
 */
#include "gameplay/gameplay_types.h"

#include "engine/describe.h"
#include "gameplay/cutscene_manager.h"
#include "gameplay/game_manager.h"
#include "gameplay/game_records.h"

namespace hd {

void register_gameplay_types() {
    register_type<UI_Setting>("UI_Setting");
    register_type<Player_Data>("Player_Data");
    register_type<Level_Data>("Level_Data");
    register_type<CutScene_Setting>("CutScene_Setting");
    register_type<Door_setting>("Door_setting");
    register_type<GameManager>("GameManager");
    register_type<cutscene_Manager>("cutscene_Manager");

    // These calls need no GameManager object to exist yet.
    LevelTutorial::listen_to_player();
    LevelOutcome::listen_to_adverts();
}

}  // namespace hd
