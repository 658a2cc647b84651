/*
 * Plays the menu's click and music through a shared sound bank and copies the saved volumes onto
 * the two sources, going through the controller's own fields at each call.
 */
#include "menu/menu_sounds.h"

#include "audio/sound_manger.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "menu/menu_steps.h"
#include "save/prefab_data.h"

namespace hd {

using namespace menu;

void MenuSounds::click() {
    guarded_info("MenuScript.Button_Click", [&] {
        if (!bank_) throw MissingReference("SoundManger is not set");
        bank_->btn_Sound_play(click_.get(), 0);
    });
}

// Music that cannot play is logged and leaves the menu working.
void MenuSounds::play_music() {
    if (bank_) bank_->bg_music_play(music_.get(), 0);
    else Log::error("MenuScript.Start: SoundManger is not set; no menu music");
}

void MenuSounds::apply_saved_volumes() {
    // If the music assignment throws, the click source keeps its old volume and the caller still
    // goes on.
    guarded_info("MenuScript.Volume_Set", [&] {
        need(music_, "audiosource_music").volume = Prefab_Data::Get_Music();
        need(click_, "audiosource").volume = Prefab_Data::Get_Sound();
    });
}

}  // namespace hd
