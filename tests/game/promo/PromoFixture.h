// A tiny menu for the promotion icons: a canvas, the feed on its own object, and icon
// placements (image, button, a decoration child), with the recording platform double
// answering the feed and its pictures on the polls it is told.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "engine/Engine.h"
#include "engine/platform/RecordingServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/promo/ServerIconAD.h"
#include "game/promo/TSIconAds.h"

namespace gametest {

constexpr const char* kFeedUrl = "https://promo.example/feed";

class PromoFixture : public GameFixture {
  protected:
    eng::RecordingServices& device() {
        return static_cast<eng::RecordingServices&>(engine.platform());
    }
    // A 4 x 2 picture.
    static eng::Picture picture(int w = 4, int h = 2) {
        eng::Picture p;
        p.width = w, p.height = h;
        p.rgba.assign(static_cast<size_t>(w) * h * 4, 200);
        return p;
    }
    // An advert whose picture is https://promo.example/<id>.png.
    static std::string ad(int id, bool active = true, std::string bundle = "") {
        if (bundle.empty()) bundle = "com.maker.app" + std::to_string(id);
        return R"({"id":)" + std::to_string(id) + R"(,"bundle_id":")" + bundle + R"(","active":)" +
               (active ? "true" : "false") + R"(,"image_link":"https://promo.example/)" +
               std::to_string(id) + R"(.png","hit_link":"https://promo.example/hit/)" +
               std::to_string(id) + "\"}";
    }
    void answerPictures(std::initializer_list<int> ids, int afterPolls = 1) {
        for (int id : ids)
            device().answerPicture("https://promo.example/" + std::to_string(id) + ".png",
                                   picture(), afterPolls);
    }

    game::ServerIconAD& feed(std::string url = kFeedUrl) {
        engine.beginBatch();
        auto& f = engine.createObject("Feed").addComponent<game::ServerIconAD>();
        f.fetchURL = std::move(url);
        engine.endBatch();
        return f;
    }
    eng::GameObject& canvas() {
        if (!canvas_) {
            canvas_ = &engine.createObject("Canvas");
            canvas_->addComponent<eng::Canvas>();
        }
        return *canvas_;
    }
    game::TSIconAds& placement(int indexOfAd, bool decoration = true, bool active = true) {
        engine.beginBatch();
        eng::GameObject& o =
            engine.createObject("Icon" + std::to_string(indexOfAd), &canvas().transform());
        o.setActive(active);
        o.addComponent<eng::UiRect>().sizeDelta = {200, 200};
        o.addComponent<eng::Image>();
        o.addComponent<eng::Button>();
        auto& p = o.addComponent<game::TSIconAds>();
        p.indexOfAd = indexOfAd;
        if (decoration) engine.createObject("Frame", &o.transform()).setActive(false);
        engine.endBatch();
        return p;
    }
    static bool shown(game::TSIconAds& p) {
        auto* image = p.gameObject().getComponent<eng::Image>();
        auto* button = p.gameObject().getComponent<eng::Button>();
        return p.showingAd && image->enabled() && button->enabled() && image->sprite;
    }
    static bool hidden(game::TSIconAds& p) {
        return !p.showingAd && !p.gameObject().getComponent<eng::Image>()->enabled() &&
               !p.gameObject().getComponent<eng::Button>()->enabled();
    }
    bool tap(game::TSIconAds& p) {
        const bool clicked =
            engine.eventSystem().click(*p.gameObject().getComponent<eng::Button>());
        frame();
        return clicked;
    }
    void seconds(double s) { frames(static_cast<int>(s / kStep + 0.5)); }
    size_t logged(const std::string& text) {
        size_t n = 0;
        for (const std::string& l : engine.log().lines()) n += l.find(text) != std::string::npos;
        return n;
    }

  private:
    eng::GameObject* canvas_ = nullptr;
};

}  // namespace gametest
