#pragma once
// Column-major 4 × 4 matrices for OpenGL. Views look down +Z (left-handed, like the world); the
// projection maps that onto OpenGL's clip space, near plane to -1, far plane to +1.
#include "../math.h"

namespace hd {

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
};

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // m[column * 4 + row]

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }

    static Mat4 identity() { return {}; }
    static Mat4 translation(Vec3 t);
    static Mat4 rotation(Quat q);
    static Mat4 scaling(Vec3 s);
    static Mat4 trs(Vec3 t, Quat r, Vec3 s);
    static Mat4 perspective(float fov_y_degrees, float aspect, float near_plane, float far_plane);
    static Mat4 orthographic(float left, float right, float bottom, float top);  // y down when top < bottom
    // World to view for an eye at `position` turned by `rotation` (no scale).
    static Mat4 view(Vec3 position, Quat rotation);

    friend Mat4 operator*(const Mat4& a, const Mat4& b);
    Vec4 operator*(Vec4 v) const;
    Vec3 transform_point(Vec3 p) const;  // with the perspective divide

    // The inverse transpose of the upper 3 × 3, for normals under non-uniform scale.
    void normal_matrix(float out[9]) const;
};

}  // namespace hd
