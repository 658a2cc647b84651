#pragma once
// The menu's two sources: the click every button plays and the menu music, each at the saved
// volume. A click that cannot sound never stops the button that asked for it.
#include "engine/ref.h"

namespace hd {

class AudioSource;
class SoundManger;

class MenuSounds {
public:
    // The controller's wired fields, read when they are used: the scene sets them after this
    // is made.
    MenuSounds(SoundManger* const& bank, const Ref<AudioSource>& click, const Ref<AudioSource>& music)
        : bank_(bank),
          click_(click),
          music_(music) {}

    void click();
    void play_music();  // clip 0 of the bank, from the menu's start
    void apply_saved_volumes();

private:
    SoundManger* const& bank_;
    const Ref<AudioSource>& click_;
    const Ref<AudioSource>& music_;
};

}  // namespace hd
