// Turns draw-list items into triangles for WebGL, in canvas pixels (origin at the top-left,
// y down). Pure geometry, like the desktop's MeshBuilder, whose layout rules it follows: a
// quad's corners go through its full transform and then the view; a sliced quad is nine quads
// whose borders keep their size (shrunk together when the box is too small); flips mirror the
// picture inside the box; a fill below 1 keeps the left part; a line is one quad a segment.
// WebGL needs no cutting of large rectangles, so none is done.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace front::web {

struct WebVertex {
    float x, y;       // canvas pixels
    float u, v;       // picture coordinates, 0..1 from the top-left
    uint8_t rgba[4];  // the item's colour
};

// World units to canvas pixels for a draw list's view, and screen pixels (lower-left origin,
// as the UI gives them) to canvas pixels.
eng::Mat4 worldToCanvas(const eng::DrawList& list);
eng::Mat4 screenToCanvas(int screenHeight);

class WebMesh {
  public:
    const std::vector<WebVertex>& vertices() const { return vertices_; }
    const std::vector<uint16_t>& indices() const { return indices_; }
    bool empty() const { return indices_.empty(); }
    // A batch holds at most this many vertices (16-bit indices, as WebGL 1 draws them).
    bool full() const { return vertices_.size() > 60000; }
    void clear() {
        vertices_.clear();
        indices_.clear();
    }

    // `textureWidth` and `textureHeight` are the pixel size of the sprite's picture.
    void addQuad(const eng::DrawQuad& quad, const eng::Mat4& view, int textureWidth,
                 int textureHeight);
    // Its width is in world units, scaled by the view's x scale.
    void addLine(const eng::DrawLine& line, const eng::Mat4& view);

  private:
    void addRect(eng::Vec2 lo, eng::Vec2 hi, eng::Vec2 uvLo, eng::Vec2 uvHi, bool mirrorX,
                 bool mirrorY, const eng::Mat4& toCanvas, const uint8_t (&rgba)[4]);
    void addCorners(const WebVertex (&c)[4]);

    std::vector<WebVertex> vertices_;
    std::vector<uint16_t> indices_;
};

}  // namespace front::web
