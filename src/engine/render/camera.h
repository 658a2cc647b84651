#pragma once
// A camera: the view from its object's transform. The main camera is the first enabled
// camera on an active object.
#include "../component.h"
#include "../math.h"

namespace hd {

enum class CameraClear { Sky, SolidColor };

class Camera : public Component {
public:
    float field_of_view = 60;  // vertical, degrees
    float near_clip_plane = 0.1f;
    float far_clip_plane = 200;
    CameraClear clear_flags = CameraClear::Sky;
    Color background_color{0.19f, 0.3f, 0.47f, 1};  // used by SolidColor

    static Camera* main();

    void Awake() override;
    void OnDestroy() override;
    static void describe(Describe<Camera>& d);
};

}  // namespace hd
