/*
 * Owns a linked GL program and offers a Set for each type of uniform value. Set acts on whichever
 * program is in use, so Use comes first, with a location that Find gave for that same program.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <GLES3/gl3.h>

#include <string>
#include <string_view>

namespace Gl {

/// The pair of assets shaders/NAME.vert and shaders/NAME.frag, linked.
class Program {
public:
    /// `defines` are lines put before both. Throws `AssetError`.
    explicit Program(const std::string& name, std::string_view defines = {});
    // A copy would delete the same program twice.
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(_name); }

    void Use() const { glUseProgram(_name); }
    // Gives -1 for a uniform that the linked program does not have. GL ignores values set at -1,
    // so variants of a shader can share the code that sets their uniforms.
    GLint Find(const char* uniform) const { return glGetUniformLocation(_name, uniform); }

private:
    GLuint _name = 0;
};

// These set a uniform of the program in use.
inline void Set(GLint uniform, float value) {
    glUniform1f(uniform, value);
}
inline void Set(GLint uniform, Vec2 value) {
    glUniform2fv(uniform, 1, &value.x);
}
inline void Set(GLint uniform, Vec3 value) {
    glUniform3fv(uniform, 1, &value.x);
}
inline void Set(GLint uniform, Vec4 value) {
    glUniform4fv(uniform, 1, &value.x);
}
inline void Set(GLint uniform, Color value) {
    glUniform4f(uniform, value.r, value.g, value.b, value.a);
}
inline void Set(GLint uniform, const glm::mat3& value) {
    // GLM stores matrices by column, as GL expects, so nothing is transposed.
    glUniformMatrix3fv(uniform, 1, GL_FALSE, &value[0].x);
}
inline void Set(GLint uniform, const Mat4& value) {
    glUniformMatrix4fv(uniform, 1, GL_FALSE, &value[0].x);
}

}
