// Turns draw-list items into triangles in pixels (origin at the top-left, y down), for any
// front end's renderer: SDL_RenderGeometry on the desktop, WebGL in a page. Pure geometry: no
// texture is touched, so tests can check the vertices.
//
// A quad's corners go through its full transform, then the view, so a picture turned about its
// vertical axis narrows on screen. A sliced quad is nine quads whose corners keep the sprite's
// border unscaled (shrunk in proportion when the box is smaller than the borders); a flip
// mirrors the picture inside the quad's box; a fill below 1 keeps the left part of a simple
// quad and of its picture. A line is one quad a segment, its colour blended along its length.
// A shine is the picture's strip under its band, for the renderer to add over the quad.
//
// With a largest piece set, rectangles longer than that on screen are cut into a grid of
// smaller ones (SDL's software rasteriser maps textures per triangle with limited precision,
// and a room-wide background drawn as two huge triangles shows a seam along their diagonal);
// with a viewport set, pieces wholly outside it are left out.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace front {

// Laid out as SDL_Vertex, so SDL can draw it directly.
struct MeshVertex {
    float x, y;       // pixels
    uint8_t rgba[4];  // the item's colour
    float u, v;       // picture coordinates, 0..1 from the top-left
};

// World units to pixels for a draw list's view, and screen pixels (lower-left origin, as the
// UI gives them) to pixels.
eng::Mat4 worldToPixels(const eng::DrawList& list);
eng::Mat4 screenToPixels(int screenHeight);

class MeshBuilder {
  public:
    // Rectangles longer than this (pixels) on screen are cut; 0 cuts nothing.
    void setMaxPiece(float pixels) { maxPiece_ = pixels; }
    // Pieces outside (0, 0)..(width, height) pixels are dropped; 0 x 0 keeps all.
    void setViewport(int width, int height) { viewW_ = width, viewH_ = height; }

    // The triangles gathered since the last clear(): vertices and indices into them.
    const std::vector<MeshVertex>& vertices() const { return vertices_; }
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
    // Adds the quad's shine band (when it has one): the strip of its picture under the band, in
    // the shine's colour, for the renderer to draw added over the quad. False, adding nothing,
    // when no band shows: the shine is off, out of the box or fully transparent.
    bool addShine(const eng::DrawQuad& quad, const eng::Mat4& view, int textureWidth,
                  int textureHeight);
    // Adds a line of world points; its width is in world units, scaled by the view's x scale.
    void addLine(const eng::DrawLine& line, const eng::Mat4& view);

  private:
    // One rectangle of local space with its picture coordinates, corners lo and hi.
    void addRect(eng::Vec2 lo, eng::Vec2 hi, eng::Vec2 uvLo, eng::Vec2 uvHi, bool mirrorX,
                 bool mirrorY, const eng::Mat4& toPixels, const uint8_t (&rgba)[4]);
    void addPiece(const MeshVertex (&corners)[4]);

    std::vector<MeshVertex> vertices_;
    std::vector<int> indices_;
    float maxPiece_ = 0;
    int viewW_ = 0, viewH_ = 0;
};

}  // namespace front
