// The game in a page: one scene of the game in the page's canvas, driven a frame at a time by
// the browser's animation frames. It steps the engine (real time, or a fixed 1/60 s when a
// simulator script plays), feeds it the pointer, renders its draw list (WebRenderer), mirrors
// its voices to Web Audio and keeps its preferences in local storage. It holds no game rules.
//
// With a simulator script (the test's mode) the run is game-sim's: the same seed and screen,
// the engine's recording services, the script played by the simulator's ScriptRunner; then the
// last frame is drawn and the dump reported into the page.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace eng {
class Engine;
}

namespace front::web {

class WebRenderer;

struct WebOptions {
    std::string manifest = "/assets/manifest.json";
    std::string scene;   // empty: the manifest's first scene
    std::string script;  // a simulator script under the asset root; empty: play
    std::string preferences = "/home/web_user/preferences.txt";
};

class WebGame {
  public:
    explicit WebGame(WebOptions options);
    ~WebGame();

    // Starts the engine and the scene in the canvas's size and decodes the pictures of its
    // first frame; false (logged) on failure. Needs no WebGL, so it can run while the browser
    // is still setting up its GPU process.
    bool open(int width, int height);
    // Readies the renderer in the current WebGL context; with a script, plays it and reports.
    // False (logged) on failure.
    bool startDrawing();
    // One animation frame of `seconds`.
    void frame(double seconds);
    void resize(int width, int height);
    void pointer(int kind, int id, float x, float y);
    void key(bool down);

  private:
    bool runScript();
    void playSound();
    void savePreferences();

    WebOptions options_;
    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<WebRenderer> renderer_;
    eng::DrawList list_;
    struct Voice {
        float volume = 1;  // as given to Web Audio
        bool oneShot = false;
    };
    std::map<uint64_t, Voice> voices_;
    std::map<int, int> fingers_;      // pointer to the engine's finger
    std::set<int> pressedThisFrame_;  // fingers pressed since the last step
    std::vector<int> releaseNextFrame_;
    std::string savedPreferences_;
    std::string shownScene_;
    int width_ = 0, height_ = 0;
    double sinceSave_ = 0;
};

}  // namespace front::web
