// Quads, shines and lines become pixel triangles with the right corners, picture coordinates
// and colours: full transforms, flips, nine slices, fill, shine bands, the view, cutting and
// culling.
#include <gtest/gtest.h>

#include <algorithm>

#include "frontends/common/MeshBuilder.h"

namespace front {
namespace {

// A 200 x 100 pixel screen showing 20 x 10 world units: 10 pixels a unit, origin in the middle.
eng::DrawList view() {
    eng::DrawList l;
    l.screenWidth = 200, l.screenHeight = 100;
    l.viewHalfSize = {10, 5};
    return l;
}

eng::DrawQuad quad(const eng::Sprite* s, eng::Bounds local, eng::Mat4 m = {}) {
    eng::DrawQuad q;
    q.sprite = s;
    q.local = local;
    q.transform = m;
    return q;
}

struct Box {
    float x0, y0, x1, y1;
};
Box extent(const std::vector<MeshVertex>& v) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const MeshVertex& p : v)
        b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    return b;
}

// The vertex nearest a window position.
const MeshVertex& at(const MeshBuilder& m, float x, float y) {
    return *std::min_element(m.vertices().begin(), m.vertices().end(), [&](auto& a, auto& b) {
        return std::hypot(a.x - x, a.y - y) < std::hypot(b.x - x, b.y - y);
    });
}

TEST(MeshBuilder, WorldPointsLandWhereTheCameraShowsThemWithYDown) {
    eng::DrawList l = view();
    l.cameraPosition = {2, 1, -10};
    const eng::Mat4 m = worldToPixels(l);
    const eng::Vec3 centre = m.transformPoint({2, 1, 0}), corner = m.transformPoint({-8, 6, 0});
    EXPECT_FLOAT_EQ(centre.x, 100);
    EXPECT_FLOAT_EQ(centre.y, 50);
    EXPECT_FLOAT_EQ(corner.x, 0);
    EXPECT_FLOAT_EQ(corner.y, 0);  // top-left of the window
    EXPECT_FLOAT_EQ(screenToPixels(100).transformPoint({30, 0, 0}).y, 100);
}

TEST(MeshBuilder, ADoorTurnedAboutItsVerticalAxisNarrows) {
    const eng::Bounds door{{1, 0, 0}, {1, 2, 0}};  // hinge at the origin, 2 wide, 4 high
    for (float angle : {0.0f, 60.0f, 90.0f}) {
        SCOPED_TRACE(angle);
        MeshBuilder m;
        m.addQuad(
            quad(nullptr, door, eng::Mat4::trs({}, eng::Quat::euler({0, angle, 0}), {1, 1, 1})),
            worldToPixels(view()), 0, 0);
        const Box b = extent(m.vertices());
        EXPECT_NEAR(b.x1 - b.x0, 20 * std::cos(angle * eng::kDegToRad), 1e-3);
        EXPECT_NEAR(b.y1 - b.y0, 40, 1e-3);
        EXPECT_NEAR(b.x0, 100, 1e-3) << "the hinge stays put";
    }
}

TEST(MeshBuilder, ASpriteRectangleCountsUpFromTheTexturesLowerLeftCorner) {
    eng::Sprite s;
    s.x = 0, s.y = 0, s.width = 50, s.height = 50;  // the lower-left quarter of 100 x 100
    MeshBuilder m;
    m.addQuad(quad(&s, {{}, {1, 1, 0}}), worldToPixels(view()), 100, 100);
    const MeshVertex& topLeft = at(m, 90, 40);
    const MeshVertex& bottomRight = at(m, 110, 60);
    EXPECT_FLOAT_EQ(topLeft.u, 0);
    EXPECT_FLOAT_EQ(topLeft.v, 0.5f);
    EXPECT_FLOAT_EQ(bottomRight.u, 0.5f);
    EXPECT_FLOAT_EQ(bottomRight.v, 1);
}

TEST(MeshBuilder, FlipsMirrorThePictureInsideItsBox) {
    eng::Sprite s;
    s.width = s.height = 100;
    struct Case {
        bool flipX, flipY;
        float leftU, topV;
    };
    for (const Case c : {Case{false, false, 0, 0}, Case{true, false, 1, 0}, Case{false, true, 0, 1},
                         Case{true, true, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.flipX << c.flipY);
        eng::DrawQuad q = quad(&s, {{}, {1, 1, 0}});
        q.flipX = c.flipX, q.flipY = c.flipY;
        MeshBuilder m;
        m.addQuad(q, worldToPixels(view()), 100, 100);
        EXPECT_FLOAT_EQ(at(m, 90, 40).u, c.leftU);
        EXPECT_FLOAT_EQ(at(m, 90, 40).v, c.topV);
    }
}

TEST(MeshBuilder, SlicedQuadsKeepTheirBordersUnscaledAndShrinkThemWhenTooSmall) {
    eng::Sprite s;
    s.width = s.height = 100;
    s.pixelsPerUnit = 100;
    s.border[0] = s.border[1] = s.border[2] = s.border[3] = 25;  // a quarter unit each side
    struct Case {
        float width;       // local units
        float leftBorder;  // window pixels expected
    };
    for (const Case c : {Case{4, 2.5f}, Case{0.25f, 1.25f}}) {
        SCOPED_TRACE(c.width);
        eng::DrawQuad q = quad(&s, {{}, {c.width / 2, 1, 0}});
        q.sliced = true;
        MeshBuilder m;
        m.addQuad(q, worldToPixels(view()), 100, 100);
        const float left = 100 - c.width * 5;
        std::vector<float> xs;
        for (const MeshVertex& v : m.vertices()) xs.push_back(v.x);
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end(),
                             [](float a, float b) { return std::abs(a - b) < 1e-3f; }),
                 xs.end());
        ASSERT_GE(xs.size(), 3u);
        EXPECT_NEAR(xs[0], left, 1e-3);
        EXPECT_NEAR(xs[1] - xs[0], c.leftBorder, 1e-3);
        // The corner slice shows exactly the border's part of the picture.
        EXPECT_FLOAT_EQ(at(m, xs[1], 40).u, 0.25f);
    }
}

TEST(MeshBuilder, FillKeepsTheLeftPartOfTheQuadAndItsPicture) {
    eng::Sprite s;
    s.width = s.height = 100;
    eng::DrawQuad q = quad(&s, {{}, {1, 1, 0}});
    q.fill = 0.25f;
    MeshBuilder m;
    m.addQuad(q, worldToPixels(view()), 100, 100);
    const Box b = extent(m.vertices());
    EXPECT_FLOAT_EQ(b.x1 - b.x0, 5);
    EXPECT_FLOAT_EQ(at(m, 95, 40).u, 0.25f);
    q.fill = 0;
    MeshBuilder none;
    none.addQuad(q, worldToPixels(view()), 100, 100);
    EXPECT_TRUE(none.empty());
}

TEST(MeshBuilder, ColourAndAlphaReachEveryVertex) {
    eng::DrawQuad q = quad(nullptr, {{}, {1, 1, 0}});
    q.color = {1, 0.5f, 0, 0.25f};
    MeshBuilder m;
    m.addQuad(q, worldToPixels(view()), 0, 0);
    for (const MeshVertex& v : m.vertices()) {
        EXPECT_EQ(v.rgba[0], 255);
        EXPECT_EQ(v.rgba[1], 128);
        EXPECT_EQ(v.rgba[2], 0);
        EXPECT_EQ(v.rgba[3], 64);
    }
}

TEST(MeshBuilder, LargeQuadsAreCutIntoPiecesAndPiecesOffScreenLeftOut) {
    eng::Sprite s;
    s.width = 1000, s.height = 100;
    const eng::DrawQuad wide = quad(&s, {{}, {50, 1, 0}});  // 1000 window pixels wide
    MeshBuilder all;
    all.setMaxPiece(256);
    all.addQuad(wide, worldToPixels(view()), 1000, 100);
    EXPECT_EQ(all.indices().size(), 6u * 4);
    const Box b = extent(all.vertices());
    EXPECT_FLOAT_EQ(b.x1 - b.x0, 1000);
    EXPECT_FLOAT_EQ(at(all, 100, 40).u, 0.5f) << "pieces keep the picture continuous";

    MeshBuilder culled;
    culled.setMaxPiece(256);
    culled.setViewport(200, 100);
    culled.addQuad(wide, worldToPixels(view()), 1000, 100);
    EXPECT_EQ(culled.indices().size(), 6u * 2) << "only the two middle pieces show";

    MeshBuilder whole;  // no largest piece: one rectangle however large
    whole.addQuad(wide, worldToPixels(view()), 1000, 100);
    EXPECT_EQ(whole.indices().size(), 6u);
}

// The band is a quarter of the box wide and sweeps it left to right: the strip of the picture
// under it, in the shine's colour. A flipped picture's strip comes from its other side.
TEST(MeshBuilder, AShineIsThePicturesStripUnderItsBandInTheShinesColour) {
    eng::Sprite s;
    s.width = s.height = 100;
    struct Case {
        float at;
        bool flipX;
        bool shows;
        float x0, x1;  // window pixels; the box spans 90..110
        float uLeft;   // picture coordinate at the band's left edge
    };
    for (const Case c :
         {Case{0.5f, false, true, 97.5f, 102.5f, 0.375f}, Case{0.1f, false, true, 90, 92.5f, 0},
          Case{0.1f, true, true, 90, 92.5f, 1},
          Case{0, false, false, 0, 0, 0},  // just entering: nothing yet
          Case{1, false, false, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.at << (c.flipX ? " flipped" : ""));
        eng::DrawQuad q = quad(&s, {{}, {1, 1, 0}});
        q.flipX = c.flipX;
        q.shine = true;
        q.shineAt = c.at;
        q.shineColor = {1, 1, 0.5f, 0.6f};
        MeshBuilder m;
        ASSERT_EQ(m.addShine(q, worldToPixels(view()), 100, 100), c.shows);
        if (!c.shows) {
            EXPECT_TRUE(m.empty());
            continue;
        }
        const Box b = extent(m.vertices());
        EXPECT_FLOAT_EQ(b.x0, c.x0);
        EXPECT_FLOAT_EQ(b.x1, c.x1);
        EXPECT_FLOAT_EQ(b.y1 - b.y0, 20) << "the band is the box's full height";
        EXPECT_FLOAT_EQ(at(m, c.x0, 40).u, c.uLeft);
        for (const MeshVertex& v : m.vertices()) {
            EXPECT_EQ(v.rgba[2], 128);
            EXPECT_EQ(v.rgba[3], 153);
        }
    }
}

TEST(MeshBuilder, NoShineIsAddedWhenOffOrClearAndASlicedQuadsBandIsOneStrip) {
    eng::Sprite s;
    s.width = s.height = 100;
    s.border[0] = s.border[1] = s.border[2] = s.border[3] = 25;
    eng::DrawQuad q = quad(&s, {{}, {1, 1, 0}});
    q.shineAt = 0.5f;
    q.shineColor = {1, 1, 1, 0.6f};
    MeshBuilder m;
    EXPECT_FALSE(m.addShine(q, worldToPixels(view()), 100, 100)) << "shine off";
    q.shine = true;
    q.shineColor.a = 0;
    EXPECT_FALSE(m.addShine(q, worldToPixels(view()), 100, 100)) << "transparent";
    EXPECT_TRUE(m.empty());
    q.shineColor.a = 0.6f;
    q.sliced = true;
    ASSERT_TRUE(m.addShine(q, worldToPixels(view()), 100, 100));
    EXPECT_EQ(m.indices().size(), 6u);
}

TEST(MeshBuilder, LinesHaveTheirWidthAndBlendTheirColoursAlongTheirLength) {
    eng::DrawLine line;
    line.points = {{-5, 0, 0}, {0, 0, 0}, {5, 0, 0}};
    line.width = 1;  // 10 pixels
    line.startColor = {1, 0, 0, 1};
    line.endColor = {0, 0, 1, 1};
    MeshBuilder m;
    m.addLine(line, worldToPixels(view()));
    ASSERT_EQ(m.indices().size(), 12u);
    const Box b = extent(m.vertices());
    EXPECT_FLOAT_EQ(b.y1 - b.y0, 10);
    EXPECT_EQ(at(m, 45, 45).rgba[0], 255);
    EXPECT_EQ(at(m, 100, 45).rgba[0], 128);
    EXPECT_EQ(at(m, 155, 45).rgba[2], 255);
}

}  // namespace
}  // namespace front
