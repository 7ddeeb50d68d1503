/*
 * Ties a GL object's name to the lifetime of a C++ object, so the GL context must be current both
 * when a handle is made and when it is destroyed.
 */
#pragma once

#include <GLES3/gl3.h>

namespace Gl {

/// Owns one GL object.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { Generate(1, &_name); }
    // Two copies would delete the same name twice. This rules out moving too, so a handle must be
    // built in place.
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using BufferHandle = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArrayHandle = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using FramebufferHandle = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferHandle = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

inline void SetEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

}
