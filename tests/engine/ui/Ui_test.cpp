#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/scene/EngineTypes.h"
#include "engine/ui/UiDrawList.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using eng::Vec2;

class UiTest : public uitest::UiFixture {};

void expectRect(const eng::ScreenRect& r, Vec2 min, Vec2 max) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.max.x, max.x, 1e-3f);
    EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}

// --- Canvas scale --------------------------------------------------------------------------

TEST_F(UiTest, CanvasScaleBlendsWidthAndHeightLogarithmically) {
    struct Case {
        int w, h;
        float match, scale;
    };
    const Case cases[] = {
        {1920, 1080, 0, 1},
        {3840, 2160, 0.3f, 2},
        {1280, 720, 1, 2.0f / 3},
        {2160, 1080, 0, 1.125f},
        {2160, 1080, 1, 1},
        {2160, 1080, 0.5f, std::sqrt(1.125f)},
        {960, 1080, 0.5f, std::sqrt(0.5f)},
        {1920, 540, 0.5f, std::sqrt(0.5f)},
    };
    eng::Canvas& c = *canvas("Canvas").getComponent<eng::Canvas>();
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.w) + "x" + std::to_string(k.h) + " match " +
                     std::to_string(k.match));
        engine.setScreen({k.w, k.h});
        c.matchWidthOrHeight = k.match;
        EXPECT_NEAR(c.scaleFactor(), k.scale, 1e-5f);
        EXPECT_NEAR(c.size().x * k.scale, k.w, 1e-2f) << "the canvas covers the screen";
    }
}

TEST_F(UiTest, ElementRectFollowsTheCanvasScaleOnAnotherScreen) {
    eng::GameObject& root = canvas("Canvas");
    root.getComponent<eng::Canvas>()->matchWidthOrHeight = 1;
    auto& r = *element(root, "Corner", {0, 0}, {100, 50}).getComponent<eng::UiRect>();
    r.anchorMin = r.anchorMax = r.pivot = {1, 1};  // top right
    r.anchoredPosition = {-10, -10};
    engine.setScreen({2880, 1620});  // scale 1.5
    expectRect(r.screenRect(), {2880 - 165, 1620 - 90}, {2880 - 15, 1620 - 15});
}

// --- Anchored rectangles -------------------------------------------------------------------

TEST_F(UiTest, AnchoredRectanglesResolveThroughTheirParents) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vec2 min, max;  // inside a parent at (100, 200) sized 400 x 300
    };
    const Case cases[] = {
        {"pinned to the centre",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 50},
         {250, 325},
         {350, 375}},
        {"pinned top left, pivot top left",
         {0, 1},
         {0, 1},
         {0, 1},
         {10, -20},
         {80, 40},
         {110, 440},
         {190, 480}},
        {"stretched with padding",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -40},
         {110, 220},
         {490, 480}},
        {"stretched across the bottom",
         {0, 0},
         {1, 0},
         {.5f, 0},
         {0, 5},
         {0, 60},
         {100, 205},
         {500, 265}},
        {"offset by its pivot",
         {.5f, .5f},
         {.5f, .5f},
         {1, 0},
         {0, 0},
         {100, 50},
         {200, 350},
         {300, 400}},
    };
    eng::GameObject& root = canvas("Canvas");
    eng::GameObject& parent = element(root, "Panel", {100, 200}, {400, 300});
    eng::GameObject& child = engine.createObject("Child", &parent.transform());
    auto& r = child.addComponent<eng::UiRect>();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        r.anchorMin = k.anchorMin, r.anchorMax = k.anchorMax, r.pivot = k.pivot;
        r.anchoredPosition = k.anchoredPosition, r.sizeDelta = k.sizeDelta;
        expectRect(r.screenRect(), k.min, k.max);
    }
}

TEST_F(UiTest, ObjectScaleGrowsTheRectAboutItsPivotAndCarriesToChildren) {
    eng::GameObject& root = canvas("Canvas");
    eng::GameObject& popup = element(root, "Popup", {0, 0}, {400, 200});
    auto& pr = *popup.getComponent<eng::UiRect>();
    pr.anchorMin = pr.anchorMax = pr.pivot = {0.5f, 0.5f};  // centred on the screen
    pr.anchoredPosition = {};
    eng::GameObject& ok = element(popup, "Ok", {0, 0}, {100, 50});

    popup.transform().setLocalScale({0, 0, 1});
    EXPECT_FALSE(pr.screenRect().contains({960, 540})) << "a popup at scale 0 covers nothing";
    expectRect(pr.screenRect(), {960, 540}, {960, 540});

    popup.transform().setLocalScale({0.5f, 0.5f, 1});
    expectRect(pr.screenRect(), {860, 490}, {1060, 590});
    expectRect(ok.getComponent<eng::UiRect>()->screenRect(), {860, 490}, {910, 515});

    popup.transform().setLocalPosition({100, -40, 0});  // an offset in reference pixels
    expectRect(pr.screenRect(), {960, 450}, {1160, 550});

    // The tween grows it on screen.
    popup.transform().setLocalScale({0, 0, 1});
    engine.tweens().scaleTo(popup.transform(), {1, 1, 1}, 0.2);
    for (int i = 0; i < 30; ++i) frame();
    expectRect(pr.screenRect(), {860, 400}, {1260, 600});
}

// --- Image fill ----------------------------------------------------------------------------

// Writes one float field by name, as a scene load does.
struct SetFloat : eng::FieldVisitor {
    const char* field;
    float value;
    bool found = false;
    SetFloat(const char* f, float v) : field(f), value(v) {}
    void visit(const char* n, float& v) override {
        if (std::string(n) == field) v = value, found = true;
    }
    void visit(const char*, bool&) override {}
    void visit(const char*, int&) override {}
    void visit(const char*, std::string&) override {}
    void visit(const char*, eng::Vec2&) override {}
    void visit(const char*, eng::Vec3&) override {}
    void visit(const char*, eng::Color&) override {}
    void visitEnum(const char*, int&, std::span<const char* const>) override {}
    void visitRef(const char*, const eng::RefField&) override {}
    void visitAsset(const char*, const eng::AssetField&) override {}
    void visitList(const char*, eng::ListField&) override {}
    void visitRecord(const char*, eng::RecordField&) override {}
};

TEST_F(UiTest, FillAmountIsKeptWithinZeroToOne) {
    eng::Image& img = image(canvas("Canvas"), "Bar", {0, 0}, {100, 10});
    const std::pair<float, float> cases[] = {{0.3f, 0.3f}, {1.5f, 1}, {-0.2f, 0}, {NAN, 0}};
    for (auto [in, out] : cases) {
        img.setFillAmount(in);
        EXPECT_EQ(img.fillAmount(), out) << in;
    }
    SetFloat scene("fillAmount", 3);
    img.declareFields(scene);
    ASSERT_TRUE(scene.found);
    EXPECT_EQ(img.fillAmount(), 1) << "a scene's value out of range reads clamped";
}

TEST_F(UiTest, FillTweenRunsInScaledTimeAndEndsInRange) {
    eng::Image& img = image(canvas("Canvas"), "Bar", {0, 0}, {100, 10});
    img.setFillAmount(0);
    engine.tweens().fillTo(img, 1, 0.5).setEase(eng::Ease::Linear);
    for (int i = 0; i < 15; ++i) frame();  // made between frames: the next one counts
    EXPECT_NEAR(img.fillAmount(), 0.5f, 1e-3f);
    for (int i = 0; i < 15; ++i) frame();
    EXPECT_EQ(img.fillAmount(), 1);

    engine.tweens().fillTo(img, -3, 0.1);  // an end out of range tweens to the nearest end
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(img.fillAmount(), 0);

    // Through the generic entry, and dropped when the image goes.
    engine.tweens().to(img, eng::ImageFillProperty{}, 1.0f, 1.0);
    engine.destroy(img);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

// --- Drawing -------------------------------------------------------------------------------

TEST_F(UiTest, UiDrawItemsGoBackToFrontInScreenPixels) {
    eng::GameObject& front = canvas("Front", 1);
    eng::GameObject& back = canvas("Back", 0);
    image(front, "Top", {0, 0}, {10, 10});
    eng::Image& panel = image(back, "Panel", {100, 100}, {400, 200});
    panel.setFillAmount(0.25f);
    panel.color = {1, 0, 0, 1};
    auto& label = element(panel.gameObject(), "Label", {0, 0}, {400, 50}).addComponent<eng::Text>();
    label.text = "Hello";
    label.fontSize = 40;
    label.alignment = eng::TextAlignment::UpperLeft;
    image(back, "Hidden", {0, 0}, {10, 10}).gameObject().setActive(false);
    image(back, "Off", {0, 0}, {10, 10}).setEnabled(false);
    eng::Button& ok = button(back, "Ok", {600, 100}, {100, 100});
    element(back, "Empty", {0, 0}, {10, 10}).addComponent<eng::Text>();  // no string: not drawn

    engine.input().touchDown(0, {650, 150});
    frame();
    ASSERT_TRUE(ok.isPressed());
    eng::DrawList list;
    appendUiDrawList(engine, list);

    ASSERT_EQ(list.ui.size(), 4u);
    using K = eng::DrawItem::Kind;
    EXPECT_EQ(list.ui[0].kind, K::Quad);
    EXPECT_EQ(list.ui[1].kind, K::Text);
    EXPECT_EQ(list.ui[2].kind, K::Quad);
    EXPECT_EQ(list.ui[3].kind, K::Quad);

    const eng::DrawQuad& p = list.quads[list.ui[0].index];
    EXPECT_EQ(p.fill, 0.25f);
    EXPECT_EQ(p.color, (eng::Color{1, 0, 0, 1}));
    const eng::Vec3 lo = p.transform.transformPoint(p.local.min());
    const eng::Vec3 hi = p.transform.transformPoint(p.local.max());
    EXPECT_NEAR(lo.x, 100, 1e-3f);
    EXPECT_NEAR(lo.y, 100, 1e-3f);
    EXPECT_NEAR(hi.x, 500, 1e-3f);
    EXPECT_NEAR(hi.y, 300, 1e-3f);

    const eng::DrawText& t = list.texts[list.ui[1].index];
    EXPECT_EQ(t.text, "Hello");
    EXPECT_EQ(t.position, (Vec2{300, 125}));
    EXPECT_EQ(t.size, (Vec2{400, 50}));
    EXPECT_EQ(t.alignment, eng::TextAlignment::UpperLeft);

    EXPECT_EQ(list.quads[list.ui[2].index].color, ok.pressedColor) << "pressed tint";
    EXPECT_EQ(list.quads[list.ui[3].index].sortingOrder, 1) << "the higher canvas is last";

    // Font size and rectangles follow the canvas scale.
    engine.setScreen({3840, 2160});
    ok.interactable = false;
    list.clear();
    appendUiDrawList(engine, list);
    EXPECT_EQ(list.texts[list.ui[1].index].fontSize, 80);
    EXPECT_EQ(list.quads[list.ui[2].index].color, ok.disabledColor);

    back.getComponent<eng::Canvas>()->setEnabled(false);
    list.clear();
    appendUiDrawList(engine, list);
    EXPECT_EQ(list.ui.size(), 1u) << "a disabled canvas draws nothing";
}

TEST(UiTypes, UiComponentsAreRegisteredUnderTheirSceneNames) {
    eng::registerEngineTypes();
    for (const char* name : {"Canvas", "UiRect", "Button", "Image", "Text"})
        EXPECT_NE(eng::TypeRegistry::global().find(name), nullptr) << name;
}

}  // namespace
