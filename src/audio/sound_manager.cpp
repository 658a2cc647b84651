/*
 * Maps named cues to numbered clips in a bank. An operation first passes wired(), then asks the
 * bank to play: effects on audiosource, background music on audiosource_music. The operations are
 * listed in describe() so they can be called by name, and the template bodies live here because
 * the last lines instantiate them for both player names.
 */
#include "audio/sound_manager.h"

#include <string>

#include "audio/sound_manger.h"
#include "engine/audio/audio_source.h"
#include "engine/describe.h"
#include "engine/log.h"
#include "engine/object.h"

namespace hd {

// Tests the three references in order and logs the first one missing, with the object's path. All
// three must be set whichever operation asks; otherwise the operation does nothing.
template <class Name>
bool CuePlayer<Name>::wired(const char* op) const {
    std::string missing;
    if (!soundmanager) missing = "soundmanager";
    else if (!audiosource) missing = "audiosource";
    else if (!audiosource_music) missing = "audiosource_music";
    if (missing.empty()) return true;
    Log::error(type_name() + "." + op + " on " + (object() ? object()->path() : std::string("?")) + ": " + missing +
               " is not set");
    return false;
}

// The index is a position in the bank's btn_Sound list, and the bank checks its range.
// Button_Click passes 13, so it needs a list of at least 14 clips.
template <class Name>
void CuePlayer<Name>::effect(int index) {
    if (wired("effect cue")) soundmanager->btn_Sound_play(audiosource.get(), index);
}

// Background music is the first entry of bg_music.
template <class Name>
void CuePlayer<Name>::backGround_Sound() {
    if (wired("backGround_Sound")) soundmanager->bg_music_play(audiosource_music.get(), 0);
}

template <class Name>
void CuePlayer<Name>::Sound_off() {
    if (!wired("Sound_off")) return;
    audiosource_music->stop();
    audiosource->stop();
}

template <class Name>
void CuePlayer<Name>::describe(Describe<CuePlayer>& d) {
    // The template keyword is needed because the type of d depends on Name; without it the < would
    // be read as less-than.
    d.template base<Component>();
    // Each string is the name by which data refers to a member, so renaming one breaks whatever
    // uses the old name.
    d.field("soundmanager", &CuePlayer::soundmanager);
    d.field("audiosource", &CuePlayer::audiosource).field("audiosource_music", &CuePlayer::audiosource_music);
    d.op("PlayDoorOpenSound", &CuePlayer::PlayDoorOpenSound).op("PlayDoorCloseSound", &CuePlayer::PlayDoorCloseSound);
    d.op("PlayHammerSound", &CuePlayer::PlayHammerSound).op("PlayFemaleSound", &CuePlayer::PlayFemaleSound);
    d.op("PlayMaleSound", &CuePlayer::PlayMaleSound).op("PlayScarySound", &CuePlayer::PlayScarySound);
    d.op("PlayGostSound", &CuePlayer::PlayGostSound);
    d.op("PlayGostSound_First_CutScene", &CuePlayer::PlayGostSound_First_CutScene);
    d.op("PlayGostSound_First_CutScene_Shost_Talk", &CuePlayer::PlayGostSound_First_CutScene_Shost_Talk);
    d.op("Second_CutScene_Telephone", &CuePlayer::Second_CutScene_Telephone);
    d.op("Third_CutScene_horror", &CuePlayer::Third_CutScene_horror);
    d.op("Button_Click", &CuePlayer::Button_Click).op("Wrong_Password", &CuePlayer::Wrong_Password);
    d.op("Lever_Sound", &CuePlayer::Lever_Sound).op("Random_Sound1", &CuePlayer::Random_Sound1);
    d.op("Random_Sound2", &CuePlayer::Random_Sound2).op("Random_Sound3", &CuePlayer::Random_Sound3);
    d.op("Talking_Sound", &CuePlayer::Talking_Sound).op("Ghost_Death", &CuePlayer::Ghost_Death);
    d.op("Music_Instrument", &CuePlayer::Music_Instrument).op("Ghost_Attack", &CuePlayer::Ghost_Attack);
    d.op("backGround_Sound", &CuePlayer::backGround_Sound).op("Sound_off", &CuePlayer::Sound_off);
}

// These pair with the extern template lines in the header. Another player name needs a line in
// both places, or its members will not link.
template class CuePlayer<SoundManagerName>;
template class CuePlayer<SoundsManagerName>;

}  // namespace hd
