// One frame's picture as plain data: what a front end renders, and what tests inspect.
// World items are in drawing order (back to front) and carry their full world transform, so a
// front end needs no knowledge of the scene. UI items follow, in screen pixels, in their own
// back-to-front list.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Math.h"

namespace eng {

struct DrawQuad {
    const Sprite* sprite = nullptr;  // null: a plain coloured rectangle
    Mat4 transform;                  // local units to world (or, for UI, to screen pixels)
    Bounds local;                    // the rectangle drawn, in local units
    Color color;
    bool flipX = false, flipY = false;
    bool sliced = false;
    float fill = 1;  // horizontal fill amount for UI images, 0..1
    int sortingLayer = 0;
    int sortingOrder = 0;
    // A sprite's shine (SpriteRenderer::shine): a band of shineColor added over the picture;
    // shineAt (0..1) is how far it has swept across the box, from just entering at the left to
    // just leaving at the right. The band takes the picture's shape.
    bool shine = false;
    float shineAt = 0;
    Color shineColor;

    // The box the quad covers after its transform (world units, or pixels for UI).
    Bounds worldBounds() const { return transformBounds(transform, local); }
};

struct DrawLine {
    std::vector<Vec3> points;  // world
    float width = 0.1f;
    Color startColor, endColor;
    int sortingLayer = 0;
    int sortingOrder = 0;
};

// Where a text sits in its box.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct DrawText {
    std::string text;
    Vec2 position;  // screen pixels: centre of the text box
    Vec2 size;      // box in pixels
    float fontSize = 32;
    Color color;
    TextAlignment alignment = TextAlignment::MiddleCenter;
};

struct DrawItem {
    enum class Kind { Quad, Line, Text };
    Kind kind;
    size_t index;  // into quads, lines or texts
};

struct DrawList {
    // The view: camera centre and half extents in world units.
    Vec3 cameraPosition;
    Vec2 viewHalfSize;
    Color clearColor;
    int screenWidth = 0, screenHeight = 0;

    std::vector<DrawQuad> quads;
    std::vector<DrawLine> lines;
    std::vector<DrawText> texts;
    std::vector<DrawItem> world;  // world space, back to front
    std::vector<DrawItem> ui;     // screen space, back to front, drawn over the world
    void clear() { *this = DrawList{}; }

    // Scratch that buildDrawList keeps from frame to frame so steady frames allocate nothing.
    std::vector<uint64_t> sortKeys;
    std::vector<DrawItem> unsorted;
};

}  // namespace eng
