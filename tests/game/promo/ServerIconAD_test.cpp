// The feed's schedule and its life over scene changes, with the recording double scripting
// the device: reachability, the answers and on which frame they come.
#include "game/promo/ServerIconAD.h"

#include <vector>

#include "PromoFixture.h"

namespace {

class FeedTest : public gametest::PromoFixture {
  protected:
    // The game times at which the feed sent its requests (and looked at the network).
    std::vector<double> requestTimes, lookTimes;
    size_t requests = 0, looks = 0;  // seen so far
    void runRecording(double seconds, double step = gametest::kStep) {
        const int n = static_cast<int>(seconds / step + 0.5);
        for (int i = 0; i < n; ++i) {
            if (device().count("getText") > requests) requestTimes.push_back(engine.time().time);
            if (device().count("reachability") > looks) lookTimes.push_back(engine.time().time);
            requests = device().count("getText");
            looks = device().count("reachability");
            engine.step(step);
        }
    }
};

TEST_F(FeedTest, OfflineItLooksAgainAfterOneTwoThreeSecondsAndAsksOnceOnline) {
    device().setReachability(eng::Reachability::None);
    device().answerText(gametest::kFeedUrl, "[]");
    game::ServerIconAD& f = feed();
    runRecording(4);
    device().setReachability(eng::Reachability::LocalNetwork);
    runRecording(10);
    ASSERT_EQ(lookTimes.size(), 4u);
    const double expected[] = {0, 1, 3, 6};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(lookTimes[i], expected[i], 0.02) << i;
    ASSERT_EQ(requestTimes.size(), 1u);
    EXPECT_NEAR(requestTimes[0], 6, 0.02);
    EXPECT_TRUE(f.adsFetched);
    EXPECT_EQ(f.waitTime, 4);
}

TEST_F(FeedTest, FailuresWaitTwiceAsLongEachTimeWithJitterUpToFiveMinutes) {
    device().answerFailure(gametest::kFeedUrl, "HTTP 500", 500);
    feed();
    runRecording(4000, 0.05);
    ASSERT_GE(requestTimes.size(), 18u);
    for (size_t k = 1; k < requestTimes.size(); ++k) {
        SCOPED_TRACE(k);
        const double base = std::min(300.0, std::pow(2.0, static_cast<double>(k - 1)));
        const double gap = requestTimes[k] - requestTimes[k - 1];
        EXPECT_GE(gap, base * 0.75 - 0.1);
        EXPECT_LE(gap, std::min(300.0, base * 1.25) + 0.1);
    }
    // The jitter is real: the gaps are not all exact powers of two.
    int exact = 0;
    for (size_t k = 1; k < 8; ++k)
        exact += std::abs(requestTimes[k] - requestTimes[k - 1] - std::pow(2.0, k - 1.0)) < 0.06;
    EXPECT_LT(exact, 7);
}

TEST_F(FeedTest, OneLiveFeedAndWhatItFetchedStaysForTheProcess) {
    device().answerText(gametest::kFeedUrl, "[" + ad(1) + "," + ad(2) + "]");
    answerPictures({1});
    answerPictures({2}, 100);  // still on the way when the first feed goes
    game::ServerIconAD& first = feed();
    const eng::ObjectId second = feed().gameObject().id();
    frames(3);
    EXPECT_EQ(game::ServerIconAD::live(), &first);
    EXPECT_FALSE(engine.object(second)) << "a second feed destroys itself";
    ASSERT_TRUE(first.adsFetched);
    EXPECT_TRUE(first.fetchedAds[0].ready);
    EXPECT_FALSE(first.fetchedAds[1].ready);
    EXPECT_EQ(device().count("getText"), 1u);

    // The menu is left and entered again: the feed object is new, its adverts are not.
    engine.destroy(first.gameObject());
    frame();
    answerPictures({2});
    game::ServerIconAD& again = feed();
    EXPECT_TRUE(again.adsFetched);
    ASSERT_EQ(again.fetchedAds.size(), 2u);
    EXPECT_TRUE(again.fetchedAds[0].ready);
    frames(2);
    EXPECT_TRUE(again.fetchedAds[1].ready);
    EXPECT_EQ(device().count("getText"), 1u);
    EXPECT_EQ(device().count("getPicture"), 3u);  // 1 once; 2 again after the first feed went
}

TEST_F(FeedTest, NoAddressNoFeed) {
    game::ServerIconAD& f = feed("");
    frames(120);
    EXPECT_FALSE(f.adsFetched);
    EXPECT_EQ(device().count("getText"), 0u);
    EXPECT_EQ(logged("ServerIconAD: no feed address; no icons"), 1u);
}

TEST_F(FeedTest, TheMenuAndPopupSwitchesTurnTheirPlacementsOnAndOff) {
    game::ServerIconAD& f = feed("");
    std::vector<eng::GameObject*> p;
    for (int i = 0; i < 3; ++i) {
        p.push_back(&engine.createObject("P" + std::to_string(i)));
        f.iconsPlacements.emplace_back(p.back());
    }
    struct Step {
        void (game::ServerIconAD::*op)();
        bool on[3];
    };
    const Step steps[] = {{&game::ServerIconAD::DisableMenuIconAd, {false, false, true}},
                          {&game::ServerIconAD::DisablePopupIconAd, {false, false, false}},
                          {&game::ServerIconAD::EnablePopupIconAd, {false, false, true}},
                          {&game::ServerIconAD::EnableMenuIconAd, {true, true, true}}};
    for (const Step& s : steps) {
        (f.*s.op)();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(p[i]->activeSelf(), s.on[i]) << i;
    }
    f.iconsPlacements.resize(1);  // fewer placements than the switches name: no harm
    f.EnablePopupIconAd();
    f.DisableMenuIconAd();
    EXPECT_FALSE(p[0]->activeSelf());
}

}  // namespace
