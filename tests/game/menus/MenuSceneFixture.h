// A game scene loaded from the real assets, driven frame by frame with clicks and keys, and
// the recording platform double that answers for the device.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "engine/Engine.h"
#include "engine/platform/RecordingServices.h"
#include "engine/ui/Button.h"
#include "game/GameTypes.h"

namespace gametest {

class MenuSceneFixture : public ::testing::Test {
  protected:
    eng::Engine engine{eng::EngineConfig::quiet()};

    MenuSceneFixture() {
        resetProcessWideState();
        game::registerGameTypes();
        engine.setScreen({1920, 1080});
    }
    ~MenuSceneFixture() override { resetProcessWideState(); }

    void load(const char* scene) {
        ASSERT_TRUE(engine.scenes().openManifest(std::string(PLAY_ASSETS) + "/manifest.json"));
        engine.scenes().loadScene(scene);
        engine.scenes().endOfFrame();
        ASSERT_EQ(engine.scenes().activeSceneName(), scene);
    }

    eng::RecordingServices& device() {
        return static_cast<eng::RecordingServices&>(engine.platform());
    }
    eng::GameObject& object(const char* path) {
        eng::GameObject* o = engine.find(path);
        EXPECT_TRUE(o) << path;
        if (!o) throw std::runtime_error(path);
        return *o;
    }
    // Presses and releases the button on `path`; false when it cannot be clicked now.
    bool click(const char* path) {
        auto* b = object(path).getComponent<eng::Button>();
        const bool clicked = b && engine.eventSystem().click(*b);
        frame();
        return clicked;
    }
    void keyDown() { engine.input().keyDown(eng::Key::Escape), frame(); }
    void keyUp() { engine.input().keyUp(eng::Key::Escape), frame(); }
    void frame() { engine.step(kStep); }
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s / kStep + 0.5); ++i) frame();
    }
    bool shown(const char* path) { return object(path).activeInHierarchy(); }
    size_t logged(const std::string& text) {
        size_t n = 0;
        for (const std::string& l : engine.log().lines()) n += l.find(text) != std::string::npos;
        return n;
    }
};

}  // namespace gametest
