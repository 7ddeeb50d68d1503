#include "engine/render/gl/Device.h"

namespace Gl {
namespace {

/// GL takes an offset into a buffer as a pointer.
const void* AsPointer(std::size_t offset) {
    return reinterpret_cast<const void*>(offset); // NOLINT(performance-no-int-to-ptr)
}

Pixel Premultiplied(Pixel pixel) {
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
    return pixel;
}

}

void Device::BeginFrame() {
    const auto isGone = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(_meshes, isGone);
    std::erase_if(_textures, isGone);
    _statistics = {};
}

void Device::Bind(const Texture& texture) {
    TextureCopy& copy = _textures[&texture];
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.original.expired() || copy.version != texture.Version()) {
        copy.original = texture.weak_from_this();
        copy.version = texture.Version();
        Upload(texture);
    }
}

void Device::Draw(const Mesh& mesh, std::size_t firstIndex, std::size_t indexCount) {
    MeshCopy& copy = _meshes[&mesh];
    glBindVertexArray(copy.layout);
    if (copy.original.expired()) {
        copy.original = mesh.weak_from_this();
        Fill(GL_ARRAY_BUFFER, copy.vertices, mesh.Vertices(), GL_STATIC_DRAW);
        Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.Indices(), GL_STATIC_DRAW);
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

void Device::Upload(const Texture& texture) {
    const Bitmap& picture = texture.Picture();
    _staging.resize(picture.Pixels().size());
    auto next = _staging.begin();
    for (int y = picture.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.Width(); ++x) {
            *next++ = Premultiplied(picture.At(x, y));
        }
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width(), picture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 _staging.data());

    const auto [repeats, mipmaps] = texture.Sampling();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void Device::Count(std::size_t corners) {
    _statistics.triangles += corners / 3;
    ++_statistics.drawCalls;
}

void DescribeAttribute(GLuint location, GLint components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          AsPointer(offset));
}

void DescribeMeshVertex() {
    using Vertex = Mesh::Vertex;
    DescribeAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    DescribeAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    DescribeAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    DescribeAttribute(4, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, glow));
}

}
