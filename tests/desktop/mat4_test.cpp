#include <gtest/gtest.h>

#include "engine/render/mat4.h"

namespace hd::desktop {
namespace {

// The camera looks down its forward axis; what lies ahead lands inside the clip volume with
// near at -1 and far at +1, right on the right, up on top.
TEST(Mat4, CameraProjectsTheLeftHandedWorld) {
    Vec3 eye{2, 1, -5};
    for (Vec3 euler : {Vec3{0, 0, 0}, Vec3{0, 90, 0}, Vec3{20, 200, 0}}) {
        Quat r = Quat::euler(euler);
        Mat4 vp = Mat4::perspective(60, 16.f / 9, 0.5f, 50) * Mat4::view(eye, r);
        Vec3 fwd = r * Vec3{0, 0, 1}, right = r * Vec3{1, 0, 0}, up = r * Vec3{0, 1, 0};
        Vec3 near_c = vp.transform_point(eye + fwd * 0.5f), far_c = vp.transform_point(eye + fwd * 50);
        EXPECT_NEAR(near_c.z, -1, 1e-4);
        EXPECT_NEAR(far_c.z, 1, 1e-3);
        EXPECT_NEAR(near_c.x, 0, 1e-4);
        EXPECT_GT(vp.transform_point(eye + fwd * 5 + right).x, 0.05f);
        EXPECT_GT(vp.transform_point(eye + fwd * 5 + up).y, 0.05f);
        // 30° above the axis sits on the top edge of a 60° view.
        EXPECT_NEAR(vp.transform_point(eye + fwd * 5 + up * (5 * std::tan(30 * kDeg2Rad))).y, 1, 1e-4);
    }
}

TEST(Mat4, NormalsStayPerpendicularUnderUnevenScale) {
    Mat4 m = Mat4::trs({1, 2, 3}, Quat::euler({30, 45, 10}), {1, 4, 0.5f});
    float n[9];
    m.normal_matrix(n);
    Vec3 normal = Vec3{1, 1, 0}.normalized(), tangent = Vec3{1, -1, 0}.normalized();
    Vec3 t = m.transform_point(tangent) - m.transform_point({0, 0, 0});
    Vec3 nn{n[0] * normal.x + n[3] * normal.y + n[6] * normal.z, n[1] * normal.x + n[4] * normal.y + n[7] * normal.z,
            n[2] * normal.x + n[5] * normal.y + n[8] * normal.z};
    EXPECT_NEAR(dot(t.normalized(), nn.normalized()), 0, 1e-5);
}

}  // namespace
}  // namespace hd::desktop
