#pragma once
// A linked OpenGL shader program with its uniforms looked up by name once.
#include <string>
#include <unordered_map>

#include "gl_api.h"

namespace hd::desktop {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; on failure logs the driver's message with `name` and returns false.
    bool build(const char* name, const char* vertex_source, const char* fragment_source);
    void use() const { glUseProgram(id_); }
    GLint uniform(const char* name);
    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace hd::desktop
