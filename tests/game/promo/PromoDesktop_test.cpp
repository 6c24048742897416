// The title screen in the desktop game against the local promotion server: the icons the
// server sends appear in the menu's placements, and come back at once on a later visit.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "PromoServer.h"
#include "engine/ui/Image.h"
#include "frontends/desktop/DesktopFixture.h"
#include "game/promo/ServerIconAD.h"

namespace {

class PromoOnTheDesktop : public ::testing::Test {
  protected:
    PromoOnTheDesktop() { reset(); }
    ~PromoOnTheDesktop() override { reset(); }
    static void reset() { gametest::resetProcessWideState(); }
};

TEST_F(PromoOnTheDesktop, TitleScreenShowsTheServersIconsAndKeepsThemForTheNextVisit) {
    gametest::PromoServer server;
    ASSERT_TRUE(server.up());
    front::desktop::GameOptions o = front::desktop::testing::headlessOptions();
    o.scene = "MainMenu";
    o.settings["promoFeedAddress"] = server.url("/feed");
    auto game = front::desktop::testing::openGame(o);
    eng::Engine& e = game->engine();
    auto sprite = [&](const char* path) -> std::string {
        const eng::GameObject* p = e.find(path);
        const auto* image = p ? p->getComponent<eng::Image>() : nullptr;
        return image && image->enabled() && image->sprite ? image->sprite->name : "";
    };
    auto bothShown = [&] {
        return !sprite("Canvas/IconLeft").empty() && !sprite("Canvas/IconRight").empty();
    };
    for (int i = 0; i < 1200 && !bothShown(); ++i) ASSERT_TRUE(game->frame());
    // The adverts with ids 1 and 2, whose pictures are the feed's first and second links.
    EXPECT_EQ(sprite("Canvas/IconLeft"), "promo/feed/icon0");
    EXPECT_EQ(sprite("Canvas/IconRight"), "promo/feed/icon1");
    EXPECT_TRUE(e.find("Canvas/IconLeft/Frame")->activeSelf());
    const eng::Sprite* train = e.assets().find<eng::Sprite>("promo/feed/icon0");
    ASSERT_TRUE(train);
    EXPECT_EQ(train->width, 192);

    // To the play room and back: the new menu's icons show at their first look.
    e.scenes().loadScene("Sandbox");
    front::desktop::testing::frames(*game, 5);
    e.scenes().loadScene("MainMenu");
    front::desktop::testing::frames(*game, 2);
    EXPECT_TRUE(sprite("Canvas/IconLeft").empty());
    front::desktop::testing::frames(*game, 30);
    EXPECT_EQ(sprite("Canvas/IconLeft"), "promo/feed/icon0");

    game.reset();              // one engine at a time
    gametest::HttpEngine ask;  // only to read the server's counts
    const nlohmann::json stats = ask.getJson(server.url("/stats"));
    EXPECT_EQ(stats["requests"]["/feed"], 1);
    EXPECT_EQ(stats["requests"]["/icons/train.png"], 1);
    EXPECT_EQ(stats["requests"]["/icons/fish.png"], 1);
}

}  // namespace
