#pragma once
// The audio model: the listener volume and the backend port that plays sources.

namespace hd {

class AudioSystem {
public:
    float listener_volume = 1.0f;  // AudioListener.volume
    void update();
};

}  // namespace hd
