// The desktop's triangles: the front ends' shared MeshBuilder (frontends/common), its
// rectangles cut into pieces of at most kMaxPiece window pixels: SDL's software rasteriser maps
// textures per triangle with limited precision, and a room-wide background drawn as two huge
// triangles shows a visible seam along their diagonal.
#pragma once

#include <SDL2/SDL.h>

#include "frontends/common/MeshBuilder.h"

namespace front::desktop {

class MeshBuilder : public front::MeshBuilder {
  public:
    static constexpr float kMaxPiece = 256;  // window pixels
    MeshBuilder() { setMaxPiece(kMaxPiece); }
};

inline eng::Mat4 worldToWindow(const eng::DrawList& list) {
    return worldToPixels(list);
}
inline eng::Mat4 screenToWindow(int screenHeight) {
    return screenToPixels(screenHeight);
}

// SDL_RenderGeometry of the mesh's triangles with the texture (null: plain colours).
int renderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const front::MeshBuilder& mesh);

}  // namespace front::desktop
