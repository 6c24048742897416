// A tiny UI scene for the UI and event system tests: a 1920 x 1080 screen, canvases at the
// same reference resolution (one reference pixel = one screen pixel), and elements pinned by
// their lower-left corner so their screen rectangles read straight from the set-up.
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace uitest {

constexpr double kStep = 1.0 / 60;

class UiFixture : public ::testing::Test {
  protected:
    eng::Engine engine{eng::EngineConfig::quiet()};

    UiFixture() { engine.setScreen({1920, 1080}); }

    eng::GameObject& canvas(const char* name, int sortingOrder = 0) {
        eng::GameObject& o = engine.createObject(name);
        o.addComponent<eng::Canvas>().sortingOrder = sortingOrder;
        return o;
    }
    // An element whose lower-left corner sits at `at` in its parent's lower-left corner.
    eng::GameObject& element(eng::GameObject& parent, const char* name, eng::Vec2 at,
                             eng::Vec2 size) {
        eng::GameObject& o = engine.createObject(name, &parent.transform());
        auto& r = o.addComponent<eng::UiRect>();
        r.anchorMin = r.anchorMax = r.pivot = {0, 0};
        r.anchoredPosition = at;
        r.sizeDelta = size;
        return o;
    }
    eng::Image& image(eng::GameObject& parent, const char* name, eng::Vec2 at, eng::Vec2 size) {
        return element(parent, name, at, size).addComponent<eng::Image>();
    }
    eng::Button& button(eng::GameObject& parent, const char* name, eng::Vec2 at, eng::Vec2 size) {
        eng::GameObject& o = element(parent, name, at, size);
        o.addComponent<eng::Image>();
        return o.addComponent<eng::Button>();
    }

    void frame() { engine.step(kStep); }
    void down(eng::Vec2 p) { engine.input().touchDown(0, p), frame(); }
    void move(eng::Vec2 p) { engine.input().touchMove(0, p), frame(); }
    void up() { engine.input().touchUp(0), frame(); }
    void tap(eng::Vec2 p) { down(p), up(); }
};

}  // namespace uitest
