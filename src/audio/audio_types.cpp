/*
 * Registers the caption and cue player types by name, and installs SoundManger::load as the
 * default loader through which asset libraries read clip banks.
 */
#include "audio/audio_types.h"

#include "audio/captions.h"
#include "audio/sound_manager.h"
#include "audio/sound_manger.h"
#include "engine/describe.h"

namespace hd {

void register_game_audio_types() {
    register_type<CaptionLine>("CaptionLine");
    register_type<Captions>("Captions");
    register_type<SoundManager>("SoundManager");
    register_type<SoundsManager>("SoundsManager");
    AssetLibrary::add_default_loader<SoundManger>(&SoundManger::load);
}

}  // namespace hd
