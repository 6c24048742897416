// Multicast events: subscription order, removal of member bindings, and changes made while the
// event is being raised.
#include "engine/core/Event.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

struct Listener {
    Lines& out;
    std::string name;
    void heard(int v) { out.push_back(name + " " + std::to_string(v)); }
    void other(int v) { out.push_back(name + " other " + std::to_string(v)); }
};

TEST(Event, HandlersRunInSubscriptionOrder) {
    Lines out;
    eng::Event<int> ev;
    Listener a{out, "a"}, b{out, "b"};
    ev += eng::Event<int>::bind(&b, &Listener::heard);
    ev += [&](int v) { out.push_back("lambda " + std::to_string(v)); };
    ev += eng::Event<int>::bind(&a, &Listener::heard);
    ev(7);
    EXPECT_EQ(out, (Lines{"b 7", "lambda 7", "a 7"}));
}

TEST(Event, MinusEqualsRemovesOnlyTheSameObjectAndMethod) {
    Lines out;
    eng::Event<int> ev;
    Listener a{out, "a"}, b{out, "b"};
    using E = eng::Event<int>;
    ev += E::bind(&a, &Listener::heard);
    ev += E::bind(&a, &Listener::other);
    ev += E::bind(&b, &Listener::heard);
    ev -= E::bind(&a, &Listener::heard);
    ev -= E::bind(&a, &Listener::heard);  // nothing left to remove: harmless
    ev(1);
    EXPECT_EQ(out, (Lines{"a other 1", "b 1"}));
    EXPECT_EQ(ev.subscriberCount(), 2u);

    uint64_t token = ev += [&](int) { out.push_back("token"); };
    ev -= token;
    out.clear();
    ev(2);
    EXPECT_EQ(out, (Lines{"a other 2", "b 2"}));
}

TEST(Event, SubscribingTwiceNeedsTwoRemovals) {
    Lines out;
    eng::Event<int> ev;
    Listener a{out, "a"};
    using E = eng::Event<int>;
    ev += E::bind(&a, &Listener::heard);
    ev += E::bind(&a, &Listener::heard);
    ev -= E::bind(&a, &Listener::heard);
    ev(3);
    EXPECT_EQ(out, (Lines{"a 3"}));
}

TEST(Event, ChangesDuringARaiseAreSafe) {
    Lines out;
    eng::Event<int> ev;
    Listener late{out, "late"}, victim{out, "victim"};
    using E = eng::Event<int>;
    uint64_t self = 0;
    self = (ev += [&](int v) {
        out.push_back("first " + std::to_string(v));
        ev += E::bind(&late, &Listener::heard);    // first runs on the next raise
        ev -= E::bind(&victim, &Listener::heard);  // not called in this raise any more
        ev -= self;                                // removing itself while running
    });
    ev += E::bind(&victim, &Listener::heard);
    ev += [&](int v) { out.push_back("last " + std::to_string(v)); };
    ev(1);
    EXPECT_EQ(out, (Lines{"first 1", "last 1"}));
    out.clear();
    ev(2);
    EXPECT_EQ(out, (Lines{"last 2", "late 2"}));
}

TEST(Event, RaiseFromInsideAHandlerDoesNotLoseSubscribers) {
    Lines out;
    eng::Event<int> ev;
    ev += [&](int v) {
        out.push_back("outer " + std::to_string(v));
        if (v == 1) ev(2);
    };
    ev += [&](int v) { out.push_back("second " + std::to_string(v)); };
    ev(1);
    EXPECT_EQ(out, (Lines{"outer 1", "outer 2", "second 2", "second 1"}));
    EXPECT_EQ(ev.subscriberCount(), 2u);
}

}  // namespace

namespace {

// A behaviour that answers a process-wide event through a member binding.
struct PressListener : eng::Component {
    static inline eng::Event<int> pressed;
    std::vector<int>* heard = nullptr;
    eng::Ref<eng::GameObject> target{"target"};
    bool needsTarget = false;
    void onPress(int v) {
        if (needsTarget) target->name();
        heard->push_back(v);
    }
    void join() { pressed += eng::Event<int>::bind(this, &PressListener::onPress); }
};

TEST(Event, ComponentHandlersEndAloneAndGoneComponentsAreSkipped) {
    eng::Engine engine(eng::EngineConfig::quiet());
    std::vector<int> heard;
    auto& broken = engine.createObject("Broken").addComponent<PressListener>();
    broken.heard = &heard;
    broken.needsTarget = true;  // its target was never set
    broken.join();
    auto& fine = engine.createObject("Fine").addComponent<PressListener>();
    fine.heard = &heard;
    fine.join();
    auto& leaver = engine.createObject("Leaver").addComponent<PressListener>();
    leaver.heard = &heard;
    leaver.join();  // and never unsubscribes

    engine.destroy(leaver.gameObject());
    engine.step(1.0 / 60);  // freed
    PressListener::pressed(7);
    EXPECT_EQ(heard, std::vector<int>{7});  // only the fine one; the raise went on past Broken
    EXPECT_EQ(engine.log().count("Missing reference: Broken PressListener.target"), 1u);
    PressListener::pressed.clear();
}

}  // namespace
