#pragma once
// Lighting: a directional light shining along its object's forward direction, and the
// scene-wide settings (ambient light, sky, fog) from the first active RenderSettings.
#include "../component.h"
#include "../math.h"

namespace hd {

enum class LightType { Directional };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color{1, 0.96f, 0.9f, 1};
    float intensity = 1;

    Vec3 direction() const;  // where the light travels

    void Awake() override;
    void OnDestroy() override;
    static void describe(Describe<Light>& d);
};

class RenderSettings : public Component {
public:
    Color ambient_light{0.42f, 0.44f, 0.5f, 1};
    Color sky_color{0.45f, 0.66f, 0.92f, 1};  // overhead
    Color horizon_color{0.83f, 0.88f, 0.93f, 1};
    Color ground_color{0.35f, 0.33f, 0.3f, 1};  // below the horizon
    bool fog = true;
    Color fog_color{0.8f, 0.85f, 0.9f, 1};
    float fog_start = 25;  // linear fog, metres from the camera
    float fog_end = 90;

    void Awake() override;
    void OnDestroy() override;
    static void describe(Describe<RenderSettings>& d);
};

}  // namespace hd
