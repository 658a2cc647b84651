/*
 * Holds the GLSL for two programs, one for meshes and one for the sky. In the mesh pair the vertex
 * shader bends a skinned vertex by its joints, places it with the instance's matrices and works
 * out light and fog, which the pixel shader applies to the texture. In the sky pair a flat
 * rectangle carries a view direction that the pixel shader turns into a gradient. Each vertex
 * shader's outputs have to match its pixel shader's inputs by name and type, or the program does
 * not link. The sky lands at depth 1, so over a depth buffer cleared to 1 the test must accept
 * equal values.
 */
#include "scene_shaders.h"

namespace hd::desktop {

// Lighting and fog per vertex: faces of the low-poly meshes are flat, so it looks the same as per
// pixel, and the software rasteriser does far less per pixel.
const char* const kMeshVs = R"(#version 330 core
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
// Per instance: the model matrix, the normal matrix, the colour, the texture offset and scale.
layout(location = 3) in vec4 i_m0;
layout(location = 4) in vec4 i_m1;
layout(location = 5) in vec4 i_m2;
layout(location = 6) in vec4 i_m3;
layout(location = 7) in vec3 i_n0;
layout(location = 8) in vec3 i_n1;
layout(location = 9) in vec3 i_n2;
layout(location = 10) in vec4 i_color;
layout(location = 11) in vec4 i_uv;  // offset xy, scale zw
layout(location = 12) in vec4 a_color;
// A skinned mesh's four joints (as floats) and weights, and its joints' matrices.
layout(location = 13) in vec4 a_joints;
layout(location = 14) in vec4 a_weights;
uniform bool u_skinned;
uniform mat4 u_joints[32];
uniform mat4 u_view_proj;
uniform vec3 u_light_dir;     // the way the light travels
uniform vec3 u_light_color;   // colour times intensity
uniform vec3 u_ambient;
uniform vec3 u_eye;
uniform vec3 u_fog;           // start, end, on
out vec2 v_uv;
out vec4 v_color;
out vec3 v_light;
out float v_fog;
void main() {
    vec4 p = vec4(a_pos, 1.0);
    vec3 an = a_normal;
    // Weights of none: a rigid part that follows the object itself.
    if (u_skinned && a_weights.x + a_weights.y + a_weights.z + a_weights.w > 0.0) {
        mat4 s = a_weights.x * u_joints[int(a_joints.x)] + a_weights.y * u_joints[int(a_joints.y)] +
                 a_weights.z * u_joints[int(a_joints.z)] + a_weights.w * u_joints[int(a_joints.w)];
        p = s * p;
        an = mat3(s) * an;
    }
    vec4 w = mat4(i_m0, i_m1, i_m2, i_m3) * p;
    vec3 n = normalize(mat3(i_n0, i_n1, i_n2) * an);
    float diffuse = max(dot(n, -u_light_dir), 0.0);
    // A little more ambient from above than below keeps unlit faces apart.
    v_light = u_ambient * mix(0.75, 1.1, n.y * 0.5 + 0.5) + u_light_color * diffuse;
    v_fog = u_fog.z > 0.5 ? clamp((length(w.xyz - u_eye) - u_fog.x) / max(u_fog.y - u_fog.x, 0.001), 0.0, 1.0) : 0.0;
    // Texture rows are stored top first; texture coordinates count from the bottom.
    vec2 uv = a_uv * i_uv.zw + i_uv.xy;
    v_uv = vec2(uv.x, 1.0 - uv.y);
    v_color = i_color * a_color;
    gl_Position = u_view_proj * w;
}
)";

// Fog is mixed in after the light, so a fully fogged pixel is the plain fog colour however dark
// its face is. With fog from 10 to 50, a vertex 20 away gets (20 - 10) / 40 = 0.25 and keeps three
// quarters of its lit colour. Alpha skips both steps, so a see-through item stays as see-through
// in fog.
const char* const kMeshFs = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
in vec3 v_light;
in float v_fog;
uniform sampler2D u_tex;
uniform vec3 u_fog_color;
out vec4 o_color;
void main() {
    vec4 base = texture(u_tex, v_uv) * v_color;
    o_color = vec4(mix(base.rgb * v_light, u_fog_color, v_fog), base.a);
}
)";

// The view direction is linear across the screen, so the vertex shader gives it; each pixel only
// normalises it and takes one power.
const char* const kSkyVs = R"(#version 330 core
layout(location = 0) in vec2 a_pos;  // in normalised view units
uniform vec3 u_forward;  // camera axes, right and up scaled by the half-view tangents
uniform vec3 u_right;
uniform vec3 u_up;
out vec3 v_dir;
void main() {
    v_dir = u_forward + a_pos.x * u_right + a_pos.y * u_up;
    gl_Position = vec4(a_pos, 1.0, 1.0);  // on the far plane: drawn last, only where nothing is
}
)";

// Here y is the sine of the angle above the horizon. Powers below 1 make the colour leave the
// horizon quickly: at y = 0.25 the sky has about 0.44 of its share, and at -0.25 the ground has
// about 0.57. Both sides give u_horizon at y = 0, so no seam shows.
const char* const kSkyFs = R"(#version 330 core
in vec3 v_dir;
uniform vec3 u_sky;
uniform vec3 u_horizon;
uniform vec3 u_ground;
out vec4 o_color;
void main() {
    float y = v_dir.y * inversesqrt(dot(v_dir, v_dir));
    bool above = y >= 0.0;
    o_color = vec4(mix(u_horizon, above ? u_sky : u_ground, pow(abs(y), above ? 0.6 : 0.4)), 1.0);
}
)";

}  // namespace hd::desktop
