#pragma once
// The GLSL of the scene renderer: meshes lit and fogged per vertex, and the sky gradient.

namespace hd::desktop {

// Per vertex: position, normal, uv, colour (and joints and weights when skinned); per instance:
// model and normal matrices, colour, texture offset and scale.
extern const char* const kMeshVs;
extern const char* const kMeshFs;
// Rectangles of the view in normalised units, on the far plane.
extern const char* const kSkyVs;
extern const char* const kSkyFs;

}  // namespace hd::desktop
