// The drawing, animation and audio types as scene files see them: registered names and the
// fields they declare (asset kinds included), down through nested records and lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "engine/scene/EngineTypes.h"

namespace eng {
namespace {

// Collects "name" for plain fields, "name:kind" for assets, and descends into every record and
// list element (lists are grown to one element so their element fields show).
class NameCollector final : public FieldVisitor {
  public:
    std::vector<std::string> names;
    bool has(const std::string& n) const {
        return std::find(names.begin(), names.end(), n) != names.end();
    }

    void visit(const char* n, bool&) override { add(n); }
    void visit(const char* n, int&) override { add(n); }
    void visit(const char* n, float&) override { add(n); }
    void visit(const char* n, std::string&) override { add(n); }
    void visit(const char* n, Vec2&) override { add(n); }
    void visit(const char* n, Vec3&) override { add(n); }
    void visit(const char* n, Color&) override { add(n); }
    void visitEnum(const char* n, int&, std::span<const char* const>) override { add(n); }
    void visitRef(const char* n, const RefField&) override { add(n); }
    void visitAsset(const char* n, const AssetField& a) override {
        add(std::string(n) + ":" + a.kind);
    }
    void visitList(const char* n, ListField& list) override {
        add(n);
        if (list.size() == 0) list.resize(1);
        const std::string saved = prefix_;
        prefix_ += std::string(n) + ".";
        list.visitElement(0, "[0]", *this);
        prefix_ = saved;
    }
    void visitRecord(const char* n, RecordField& r) override {
        if (std::string(n) != "[0]") add(n);
        r.visitFields(*this);
    }

  private:
    void add(std::string n) {
        if (n != "[0]") names.push_back(prefix_ + n);
    }
    std::string prefix_;
};

TEST(RenderTypes, RegisteredUnderTheirSceneNamesWithTheirFields) {
    registerEngineTypes();
    Engine e(EngineConfig::quiet());
    GameObject& o = e.createObject("holder");
    struct Case {
        const char* type;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"LineRenderer",
         {"points", "useWorldSpace", "width", "startColor", "endColor", "sortingLayerName",
          "sortingOrder"}},
        {"ParticleEffect",
         {"duration", "looping", "playOnAwake", "startColor", "emissionRate", "startSize",
          "startSpeed", "startLifetime", "sprite:sprite"}},
        {"Animator", {"controller:animator", "speed"}},
        {"AudioSource", {"clip:audio", "volume", "loop", "playOnAwake"}},
        {"SpriteRenderer", {"sprite:sprite", "color", "size", "sortingOrder"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const TypeInfo* info = TypeRegistry::global().find(c.type);
        ASSERT_NE(info, nullptr);
        Component& added = info->add(o);
        EXPECT_EQ(added.typeName(), c.type);
        NameCollector names;
        added.declareFields(names);
        for (const std::string& f : c.fields) EXPECT_TRUE(names.has(f)) << f;
    }
}

TEST(RenderTypes, AnimationAssetsDeclareTheirWholeShape) {
    AnimationClip clip;
    NameCollector clipFields;
    clip.declareFields(clipFields);
    for (const char* f : {"length", "loop", "tracks", "tracks.path", "tracks.property",
                          "tracks.keys", "tracks.keys.time", "tracks.keys.value",
                          "tracks.keys.color", "tracks.keys.sprite:sprite"})
        EXPECT_TRUE(clipFields.has(f)) << f;

    AnimatorController controller;
    NameCollector controllerFields;
    controller.declareFields(controllerFields);
    for (const char* f :
         {"defaultState", "states", "states.name", "states.clip:animation", "states.speed"})
        EXPECT_TRUE(controllerFields.has(f)) << f;
}

}  // namespace
}  // namespace eng
