// Test-only components for the scene tests: Probe declares a field of every kind, Recorder
// writes its handlers to the log ("created cup", "enabled cup", ...).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"

namespace scenetest {

enum class Mood { Calm, Happy, Sleepy };
inline std::span<const char* const> enumNames(Mood) {
    static constexpr const char* names[] = {"Calm", "Happy", "Sleepy"};
    return names;
}

struct Spot {
    eng::Vec2 offset;
    std::string label;
    eng::Ref<eng::GameObject> marker;
    void declareFields(eng::FieldVisitor& f) {
        f("offset", offset);
        f("label", label);
        f("marker", marker);
    }
};

class Probe : public eng::Component {
  public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    std::string type;  // named like a key a component entry keeps for itself
    eng::Vec2 offset;
    eng::Vec3 point;
    eng::Color tint;
    Mood mood = Mood::Calm;
    eng::Ref<eng::GameObject> target;
    eng::Ref<eng::Transform> anchor;
    eng::Ref<eng::SpriteRenderer> renderer;
    eng::Ref<Probe> partner;
    const eng::Sprite* icon = nullptr;
    const eng::AudioClip* sound = nullptr;
    std::vector<int> counts;
    std::vector<eng::Ref<eng::GameObject>> targets;
    std::vector<Spot> spots;
    Spot home;

    void declareFields(eng::FieldVisitor& f) override {
        f("flag", flag);
        f("count", count);
        f("speed", speed);
        f("label", label);
        f("type", type);
        f("offset", offset);
        f("point", point);
        f("tint", tint);
        f("mood", mood);
        f("target", target);
        f("anchor", anchor);
        f("renderer", renderer);
        f("partner", partner);
        f("icon", icon);
        f("sound", sound);
        f("counts", counts);
        f("targets", targets);
        f("spots", spots);
        f("home", home);
    }
};

class Recorder : public eng::Component {
  public:
    std::string label;
    void declareFields(eng::FieldVisitor& f) override { f("label", label); }

  protected:
    void onCreate() override { say("created"); }
    void onEnable() override { say("enabled"); }
    void onDisable() override { say("disabled"); }
    void onDestroy() override { say("destroyed"); }

  private:
    void say(const char* what) { engine().log().write(std::string(what) + " " + label); }
};

// Operations a scene calls by name: Switch counts and logs "switched <label>"; Break follows a
// reference the scene never sets.
class Lamp : public eng::Component {
  public:
    std::string label;
    int switched = 0;
    eng::Ref<eng::GameObject> bulb{"bulb"};
    void declareFields(eng::FieldVisitor& f) override { f("label", label); }
    void Switch() {
        ++switched;
        engine().log().write("switched " + label);
    }
    void Break() { bulb->setActive(false); }
};

inline void registerSceneTestTypes() {
    eng::TypeRegistry& r = eng::TypeRegistry::global();
    r.add<Probe>("Probe");
    r.add<Recorder>("Recorder");
    r.add<Lamp>("Lamp").operation("Switch", &Lamp::Switch).operation("Break", &Lamp::Break);
}

// The lines of the log that start with `prefix`, in order.
inline std::vector<std::string> linesStarting(const eng::Log& log, std::string_view prefix) {
    std::vector<std::string> out;
    for (const std::string& l : log.lines())
        if (l.starts_with(prefix)) out.push_back(l);
    return out;
}

// Keeps the log off stderr; tests read its lines.

inline std::string fixture(const char* name) {
    return std::string(PLAY_FIXTURES) + "/scenes/" + name;
}

// The handler lines of the log, in order (everything the Recorders wrote).
inline std::vector<std::string> handlerLines(const eng::Log& log) {
    std::vector<std::string> out;
    for (const std::string& l : log.lines())
        if (l.starts_with("created ") || l.starts_with("enabled ") || l.starts_with("disabled ") ||
            l.starts_with("destroyed "))
            out.push_back(l);
    return out;
}

}  // namespace scenetest
