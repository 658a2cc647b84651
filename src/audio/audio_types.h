#pragma once

namespace hd {
// Adds the cue players to the registry and the clip bank's loader to every asset library made
// afterwards. (The engine's audio model registers itself with register_audio_types.)
void register_game_audio_types();
}  // namespace hd
