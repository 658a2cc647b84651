/*
 * Applies the saved volumes to the scene's audio sources and sends music and cues through the
 * shared soundmanger. Without one, both are logged as errors and skipped.
 */
#include "gameplay/level_sounds.h"

#include <string>

#include "audio/sound_manger.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "gameplay/game_manager.h"
#include "gameplay/scene_steps.h"
#include "save/prefab_data.h"

namespace hd {

void LevelSounds::volume_Setting() {
    // The cue source and the level's other sources share the sound volume; music has its own
    // setting.
    need(gm_.audiosource, "audiosource").volume = Prefab_Data::Get_Sound();
    need(gm_.audiosource_music, "audiosource_music").volume = Prefab_Data::Get_Music();
    for (size_t i = 0; i < gm_.audiosource_etc.size(); ++i)
        need_at(gm_.audiosource_etc, int(i), "audiosource_etc").volume = Prefab_Data::Get_Sound();
}

void LevelSounds::bg_Sound_Play() {
    if (!gm_.soundmanger) {
        Log::error("GameManager.bg_Sound_Play: soundmanger is not set");
        return;
    }
    gm_.soundmanger->bg_music_play(gm_.audiosource_music.get(), 0);
}

void LevelSounds::Gameplay_Sounds_off() {
    // Disables the sources instead of lowering their volume, leaving the cue source free for the
    // completion sound that follows.
    for (size_t i = 0; i < gm_.audiosource_etc.size(); ++i)
        need_at(gm_.audiosource_etc, int(i), "audiosource_etc").set_enabled(false);
}

void LevelSounds::play(Cue cue, const char* op) {
    // Counted before the soundmanger check, so a cue that could not be heard still counts as
    // played.
    if (cue == kPick) ++pick_cues_;
    if (cue == kDoor) {
        ++door_cues_;
        Log::info("DoorSound");
    }
    if (!gm_.soundmanger) {
        Log::error(std::string("GameManager.") + op + ": soundmanger is not set");
        return;
    }
    gm_.soundmanger->btn_Sound_play(gm_.audiosource.get(), cue);
}

}  // namespace hd
