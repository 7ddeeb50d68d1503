/*
 * Keeps GL copies of meshes and textures in two maps keyed by the address of the original, fills a
 * copy when it is first drawn or bound, and counts triangles and draw calls. BeginFrame prunes
 * both maps and then advances the frame number that Bind and Draw stamp on what they use. The weak
 * pointer in an entry tells whether its address still belongs to the object that was uploaded, so
 * a new object at a reused address is uploaded afresh.
 */
#include "engine/render/gl/Device.h"

#include "engine/render/gl/TextureUpload.h"

namespace Gl {
namespace {

/// GL takes an offset into a buffer as a pointer.
const void* AsPointer(std::size_t offset) {
    return reinterpret_cast<const void*>(offset); // NOLINT(performance-no-int-to-ptr)
}

/// For textures that are out of use. It spares the small ones, and the screen just left, from being drawn again.
constexpr std::size_t kIdleTextureBytes = 4 << 20;
constexpr std::size_t kSmallTextureBytes = 128 << 10;
constexpr long kIdleMeshFrames = 600;

}

void Device::BeginFrame() {
    std::erase_if(_meshes, [this](const auto& entry) {
        // The age test is strict: a mesh last drawn in frame 100 is kept while _frame is 700 and
        // goes when it is 701.
        return entry.second.original.expired() || _frame - entry.second.lastFrame > kIdleMeshFrames;
    });
    std::erase_if(_textures, [](const auto& entry) { return entry.second.original.expired(); });
    // Has to run before _frame advances: what the last frame bound still has lastFrame equal to
    // _frame, and so does not count as idle.
    DropIdleTextures();
    ++_frame;
    _statistics = {};
}

void Device::Bind(const Texture& texture) {
    // A first use creates the entry here, and its empty weak pointer counts as expired, which
    // leads into the upload below.
    TextureCopy& copy = _textures[&texture];
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.original.expired() || copy.version != texture.Version()) {
        copy.original = texture.weak_from_this();
        copy.version = texture.Version();
        const std::size_t bytes = Upload(texture);
        copy.spareBytes = texture.GetSetup().draw ? bytes : 0;
        texture.DropPicture();
    }
    copy.lastFrame = _frame;
}

void Device::Draw(const Mesh& mesh, std::size_t firstIndex, std::size_t indexCount) {
    MeshCopy& copy = _meshes[&mesh];
    copy.lastFrame = _frame;
    // The layout is bound before the buffers are filled, because it records the index buffer
    // binding.
    glBindVertexArray(copy.layout);
    if (copy.original.expired()) {
        copy.original = mesh.weak_from_this();
        Fill(GL_ARRAY_BUFFER, copy.vertices, mesh.SentVertices(), GL_STATIC_DRAW);
        Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.Indices(), GL_STATIC_DRAW);
        // Attributes refer to the buffer bound to GL_ARRAY_BUFFER at this moment, so this follows
        // the filling of the vertices.
        DescribeMeshVertex();
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   AsPointer(firstIndex * sizeof(std::uint32_t)));
    Count(indexCount);
}

void Device::DrawArrays(std::size_t firstVertex, std::size_t vertexCount) {
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(firstVertex), static_cast<GLsizei>(vertexCount));
    Count(vertexCount);
}

void Device::DropIdleTextures() {
    while (true) {
        // Everything is summed again after each removal. With idle textures of 3, 2 and 1 MiB the
        // sum of 6 exceeds the budget of 4; if the one of 3 is the oldest, it goes, and the next
        // round stops at 3.
        std::size_t idleBytes = 0;
        auto oldest = _textures.end();
        for (auto entry = _textures.begin(); entry != _textures.end(); ++entry) {
            const TextureCopy& copy = entry->second;
            if (copy.lastFrame < _frame && copy.spareBytes > kSmallTextureBytes) {
                idleBytes += copy.spareBytes;
                oldest = oldest == _textures.end() || copy.lastFrame < oldest->second.lastFrame ? entry : oldest;
            }
        }
        if (idleBytes <= kIdleTextureBytes) {
            return;
        }
        // A sum above the budget means that at least one entry was counted, so `oldest` is not the
        // end.
        _textures.erase(oldest);
    }
}

void Device::Count(std::size_t corners) {
    _statistics.triangles += corners / 3;
    ++_statistics.drawCalls;
}

void DescribeAttribute(GLuint location, GLint components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalized: an unsigned 255 arrives as 1, a signed -127 as -1.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          AsPointer(offset));
}

void DescribeMeshVertex() {
    using Vertex = Mesh::SentVertex;
    DescribeAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    DescribeAttribute(1, 3, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normal));
    DescribeAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    DescribeAttribute(4, 1, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, glow));
}

}
