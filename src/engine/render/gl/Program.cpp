/*
 * Builds a GL program from a vertex and a fragment asset. Each is compiled behind the same
 * version, precision and define lines and attached; then the program is linked and the shaders are
 * let go. A failed compilation or link throws an error with the asset's name and the first line of
 * GL's log.
 */
#include "engine/render/gl/Program.h"

#include "engine/core/Assets.h"

#include <fmt/core.h>

#include <array>

namespace Gl {
namespace {

std::string FirstLineOfLog(GLuint object, decltype(glGetShaderInfoLog) getLog) {
    std::array<char, 256> log{};
    getLog(object, log.size(), nullptr, log.data());
    const std::string text = log.data();
    // Without a line break `find` gives npos, and the whole text is returned.
    return text.substr(0, text.find('\n'));
}

void Attach(GLuint program, GLenum stage, const std::string& asset, std::string_view defines) {
    // The version must stand on the first line. The line directive restarts the count, so that
    // errors give line numbers of the asset, however many defines precede it.
    const std::string source =
        fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", defines, Assets::Read(asset));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lasts while it is attached.
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        // The shader is attached and already marked for deletion, so it goes when the constructor
        // deletes the program.
        throw AssetError(fmt::format("{}: {}", asset, FirstLineOfLog(shader, glGetShaderInfoLog)));
    }
}

/// A linked program does not need them, and they are large.
void DropShaders(GLuint program) {
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    for (const GLuint shader : shaders) {
        glDetachShader(program, shader);
    }
}

}

Program::Program(const std::string& name, std::string_view defines) : _name(glCreateProgram()) {
    try {
        Attach(_name, GL_VERTEX_SHADER, "shaders/" + name + ".vert", defines);
        Attach(_name, GL_FRAGMENT_SHADER, "shaders/" + name + ".frag", defines);
        glLinkProgram(_name);
        GLint linked = 0;
        glGetProgramiv(_name, GL_LINK_STATUS, &linked);
        if (!linked) {
            throw AssetError(fmt::format("shaders/{0}.vert, shaders/{0}.frag: {1}", name,
                                         FirstLineOfLog(_name, glGetProgramInfoLog)));
        }
        DropShaders(_name);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the program is deleted here.
        glDeleteProgram(_name);
        throw;
    }
}

}
