#pragma once
// Cue players: one parameterless operation per named cue on a clip bank, so animation events
// and buttons can trigger sounds by name. SoundManager and SoundsManager are the same player
// under two names; scenes use either.
#include "engine/component.h"
#include "engine/ref.h"

namespace hd {

class AudioSource;
class SoundManger;

template <class Name>
class CuePlayer : public Component {
public:
    SoundManger* soundmanager = nullptr;
    Ref<AudioSource> audiosource;        // effect cues
    Ref<AudioSource> audiosource_music;  // background music

    void PlayDoorOpenSound() { effect(0); }
    void PlayDoorCloseSound() { effect(1); }
    void PlayHammerSound() { effect(2); }
    void PlayFemaleSound() { effect(3); }
    void PlayMaleSound() { effect(4); }
    void PlayScarySound() { effect(5); }
    void PlayGostSound() { effect(6); }
    void PlayGostSound_First_CutScene() { effect(8); }
    void PlayGostSound_First_CutScene_Shost_Talk() { effect(9); }
    void Second_CutScene_Telephone() { effect(10); }
    void Third_CutScene_horror() { effect(11); }
    void Button_Click() { effect(13); }
    void Wrong_Password() { effect(14); }
    void Lever_Sound() { effect(15); }
    void Random_Sound1() { effect(16); }
    void Random_Sound2() { effect(17); }
    void Random_Sound3() { effect(18); }
    void Talking_Sound() { effect(19); }
    void Ghost_Death() { effect(20); }
    void Music_Instrument() { effect(21); }
    void Ghost_Attack() { effect(22); }
    void backGround_Sound();
    void Sound_off();  // the music first, then the effects

    static void describe(Describe<CuePlayer>& d);

private:
    void effect(int index);
    bool wired(const char* op) const;  // a bank and the sources it needs; logs what is missing
};

struct SoundManagerName;
struct SoundsManagerName;
using SoundManager = CuePlayer<SoundManagerName>;
using SoundsManager = CuePlayer<SoundsManagerName>;

extern template class CuePlayer<SoundManagerName>;
extern template class CuePlayer<SoundsManagerName>;

}  // namespace hd
