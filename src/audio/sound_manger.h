#pragma once
// The clip bank: a data asset with a music list and an effect list, played by index on an audio
// source the caller passes in. Loaded by name from assets/data/NAME.json:
//   { "bg_music": [ "Gameplay_Music" ], "btn_Sound": [ "Level_Complete", "Level_Fail", ... ] }
// each entry an audio clip asset.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"

namespace hd {

class AudioClip;
class AudioSource;

class SoundManger : public Asset {
public:
    std::vector<AudioClip*> bg_music;
    std::vector<AudioClip*> btn_Sound;

    // Music clip v_num becomes the source's clip and starts from its beginning.
    void bg_music_play(AudioSource* audioSource, int v_num);
    // Effect clip v_num plays once on the source, over what it already plays, scaled by the
    // saved sound-effect volume read now.
    void btn_Sound_play(AudioSource* audioSource, int v_num);

    // Reads a bank from its JSON; false with the reason (file and entry) for a bad one.
    static std::unique_ptr<SoundManger> load(AssetLibrary& lib, const std::string& name, std::string* why);
};

}  // namespace hd
