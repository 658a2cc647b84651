/*
 * Turns a pair of GLSL sources into a linked program and remembers its uniform locations. build
 * compiles both stages, links them and logs the driver's message if a step fails. uniform works on
 * the linked program, so build has to succeed first; it asks the driver once for a name and
 * answers from the map afterwards.
 */
#include "gl_program.h"

#include <string>
#include <string_view>

#include "engine/log.h"

namespace hd::desktop {

namespace {
// The shaders are written for GLSL 3.30 core; WebGL 2's GLSL ES 3.00 takes the same body under
// its own version line and default precisions.
std::string for_this_gl(const char* src) {
#ifdef __EMSCRIPTEN__
    // The version line is replaced only when it opens the source, with nothing before it; other
    // text is passed on unchanged.
    constexpr std::string_view desktop = "#version 330 core";
    std::string_view body(src);
    if (body.substr(0, desktop.size()) == desktop)
        return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision mediump sampler2D;" +
               std::string(body.substr(desktop.size()));
#endif
    return src;
}

GLuint compile(const char* name, GLenum kind, const char* source) {
    // Held in a local so that the pointer below stays valid until glShaderSource has copied the
    // text.
    const std::string text = for_this_gl(source);
    const char* src = text.c_str();
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[2048];
        glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
        Log::error(std::string("Shader ") + name + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                   " does not compile: " + buf);
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::build(const char* name, const char* vs, const char* fs) {
    // Both stages are compiled before either is checked, so one run logs the errors of both.
    GLuint v = compile(name, GL_VERTEX_SHADER, vs), f = compile(name, GL_FRAGMENT_SHADER, fs);
    if (!v || !f) {
        if (v) glDeleteShader(v);
        if (f) glDeleteShader(f);
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, v);
    glAttachShader(id_, f);
    glLinkProgram(id_);
    // Still attached, the shaders are only marked here; GL frees them together with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buf[2048];
        glGetProgramInfoLog(id_, sizeof buf, nullptr, buf);
        Log::error(std::string("Shader ") + name + " does not link: " + buf);
        glDeleteProgram(id_);
        id_ = 0;
        return false;
    }
    return true;
}

GLint GlProgram::uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    GLint loc = glGetUniformLocation(id_, name);
    // A name the program lacks gives -1, which is kept too; glUniform calls ignore that location.
    uniforms_.emplace(name, loc);
    return loc;
}

}  // namespace hd::desktop
