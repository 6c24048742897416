#include "engine/anim/AnimationCatalog.h"

#include <cstdio>
#include <memory>
#include <set>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/data/AssetCatalog.h"

namespace eng {

namespace {

template <typename T>
struct Named {
    std::string name;
    T& asset;
    void declareFields(FieldVisitor& f) {
        f("name", name);
        asset.declareFields(f);
    }
};

std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

std::string at(const char* list, size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

}  // namespace

void loadAnimationClip(const CatalogEntry& entry) {
    auto clip = std::make_unique<AnimationClip>();
    Named<AnimationClip> e{"", *clip};
    readRecord(entry.json, e, entry.fields);
    if (e.name.empty()) entry.fail("name", "an animation clip needs a name");
    if (clip->length < 0) entry.fail("length", "cannot be negative");
    for (size_t i = 0; i < clip->tracks.size(); ++i) {
        const auto& keys = clip->tracks[i].keys;
        for (size_t k = 1; k < keys.size(); ++k)
            if (keys[k].time < keys[k - 1].time)
                entry.fail(at("tracks", i) + "." + at("keys", k) + ".time",
                           "keys must be in time order");
    }
    for (size_t i = 0; i < clip->events.size(); ++i) {
        const AnimationEvent& ev = clip->events[i];
        if (ev.time < 0 || ev.time > clip->length)
            entry.fail(at("events", i) + ".time",
                       "must be within the clip (0 to " + number(clip->length) + " s)");
    }
    clip->name = e.name;
    entry.store.add(std::move(clip));
}

void loadAnimatorController(const CatalogEntry& entry) {
    auto c = std::make_unique<AnimatorController>();
    Named<AnimatorController> e{"", *c};
    readRecord(entry.json, e, entry.fields);
    if (e.name.empty()) entry.fail("name", "an animator controller needs a name");
    if (c->states.empty()) entry.fail("states", "a controller needs at least one state");
    std::set<std::string> names;
    for (size_t i = 0; i < c->states.size(); ++i) {
        const AnimatorState& s = c->states[i];
        if (s.name.empty()) entry.fail(at("states", i) + ".name", "a state needs a name");
        if (!names.insert(s.name).second)
            entry.fail(at("states", i) + ".name", "duplicate state \"" + s.name + "\"");
        if (!s.clip) entry.fail(at("states", i) + ".clip", "a state needs a clip");
    }
    for (size_t i = 0; i < c->states.size(); ++i)
        if (!c->states[i].next.empty() && !c->findState(c->states[i].next))
            entry.fail(at("states", i) + ".next", "no state \"" + c->states[i].next + "\"");
    if (!c->defaultState.empty() && !c->findState(c->defaultState))
        entry.fail("defaultState", "no state \"" + c->defaultState + "\"");
    c->name = e.name;
    entry.store.add(std::move(c));
}

}  // namespace eng
