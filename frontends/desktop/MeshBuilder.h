// Turns draw-list items into triangles for SDL_RenderGeometry, in window pixels (origin at the
// top-left, y down). Pure geometry: no texture is touched, so tests can check the vertices.
//
// A quad's corners go through its full transform, then the view, so a picture turned about its
// vertical axis narrows on screen. A sliced quad is nine quads whose corners keep the sprite's
// border unscaled (shrunk in proportion when the box is smaller than the borders); a flip
// mirrors the picture inside the quad's box; a fill below 1 keeps the left part of a simple
// quad and of its picture. A line is one quad a segment, its colour blended along its length.
//
// Rectangles larger than kMaxPiece window pixels are cut into a grid of smaller ones, and pieces
// wholly outside the viewport (when one is set) are left out: SDL's software rasteriser maps
// textures per triangle with limited precision, and a room-wide background drawn as two huge
// triangles shows a visible seam along their diagonal.
#pragma once

#include <SDL2/SDL.h>

#include <vector>

#include "engine/render/DrawList.h"

namespace front::desktop {

// World units to window pixels for a draw list's view, and screen pixels (lower-left origin,
// as the UI gives them) to window pixels.
eng::Mat4 worldToWindow(const eng::DrawList& list);
eng::Mat4 screenToWindow(int screenHeight);

class MeshBuilder {
  public:
    static constexpr float kMaxPiece = 256;  // window pixels

    // Pieces outside (0, 0)..(width, height) window pixels are dropped; 0 x 0 keeps all.
    void setViewport(int width, int height) { viewW_ = width, viewH_ = height; }

    // The triangles gathered since the last clear(): vertices and indices into them.
    const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    bool empty() const { return indices_.empty(); }
    void clear() {
        vertices_.clear();
        indices_.clear();
    }

    // Adds a quad. `textureWidth` and `textureHeight` (pixels) are the size of the sprite's
    // picture, which its rectangle is cut from; a quad without a sprite gets no texture
    // coordinates.
    void addQuad(const eng::DrawQuad& quad, const eng::Mat4& view, int textureWidth,
                 int textureHeight);
    // Adds a line of world points; its width is in world units, scaled by the view's x scale.
    void addLine(const eng::DrawLine& line, const eng::Mat4& view);

  private:
    // One rectangle of local space with its picture coordinates, corners lo and hi.
    void addRect(eng::Vec2 lo, eng::Vec2 hi, eng::Vec2 uvLo, eng::Vec2 uvHi, bool mirrorX,
                 bool mirrorY, const eng::Mat4& toWindow, SDL_Color color);

    void addPiece(const SDL_Vertex (&corners)[4]);

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int viewW_ = 0, viewH_ = 0;
};

}  // namespace front::desktop
