#include "frontends/desktop/MeshBuilder.h"

#include <cstddef>

namespace front::desktop {

// MeshVertex is laid out as SDL_Vertex, colour bytes as SDL_Color.
static_assert(sizeof(MeshVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(MeshVertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(MeshVertex, rgba) == offsetof(SDL_Vertex, color));
static_assert(offsetof(MeshVertex, u) == offsetof(SDL_Vertex, tex_coord));

int renderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const front::MeshBuilder& mesh) {
    const auto& v = mesh.vertices();
    if (v.empty()) return 0;
    constexpr int stride = sizeof(MeshVertex);
    return SDL_RenderGeometryRaw(renderer, texture, &v[0].x, stride,
                                 reinterpret_cast<const SDL_Color*>(v[0].rgba), stride, &v[0].u,
                                 stride, static_cast<int>(v.size()), mesh.indices().data(),
                                 static_cast<int>(mesh.indices().size()), sizeof(int));
}

}  // namespace front::desktop
