#pragma once
// The OpenGL the renderers call: OpenGL 3.3 core through epoxy on the desktop, OpenGL ES 3.0
// (WebGL 2) in the browser, whose calls the renderers keep to.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
