#pragma once

namespace hd {
// Adds the audio source and listener to the registry.
void register_audio_types();
}  // namespace hd
