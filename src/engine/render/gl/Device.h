#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Handle.h"

#include <unordered_map>

namespace Gl {

/// The graphics card's copies of meshes and textures, and the count of what is drawn with them.
class Device {
public:
    /// Drops the copies of what is gone or long unused, and starts counting anew.
    void BeginFrame();
    Renderer::Statistics Statistics() const { return _statistics; }

    /// Both upload on first use.
    void Bind(const Texture& texture);
    void Draw(const Mesh& mesh, std::size_t firstIndex, std::size_t indexCount);
    /// From the vertex array that is bound.
    void DrawArrays(std::size_t firstVertex, std::size_t vertexCount);

private:
    struct MeshCopy {
        std::weak_ptr<const Mesh> original;
        VertexArrayHandle layout;
        BufferHandle vertices, indices;
        long lastFrame = 0;
    };
    struct TextureCopy {
        std::weak_ptr<const Texture> original;
        TextureHandle name;
        unsigned version = 0;
        /// What dropping it would free: nothing, if its picture cannot be drawn again.
        std::size_t spareBytes = 0;
        long lastFrame = 0;
    };

    /// Those unused the longest go first, until the rest is within the budget.
    void DropIdleTextures();
    void Count(std::size_t corners);

    std::unordered_map<const Mesh*, MeshCopy> _meshes;
    std::unordered_map<const Texture*, TextureCopy> _textures;
    long _frame = 0;
    Renderer::Statistics _statistics;
};

/// Tells the bound vertex array of one attribute in the bound buffer: floats, or bytes that stand for 0 to 1.
void DescribeAttribute(GLuint location, GLint components, GLenum type, std::size_t stride, std::size_t offset);
void DescribeMeshVertex();

template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

}
