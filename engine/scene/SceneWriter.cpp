#include "engine/scene/SceneWriter.h"

#include <cmath>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/JsonFieldWriter.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneLoader.h"

namespace eng {

using nlohmann::json;

namespace {

// Serials are unique across objects and components for the whole process, so one number
// keys either.
uint32_t targetSerial(Engine& engine, const RefField& ref) {
    if (ref.kind != RefField::Kind::Component)
        return engine.object(*ref.objectId) ? ref.objectId->serial : 0;
    return engine.component(*ref.componentId) ? ref.componentId->serial : 0;
}

class Collector final : public RefNamer {
  public:
    Collector(Engine& engine, std::unordered_set<uint32_t>& out) : engine_(engine), out_(out) {}
    json name(const RefField& ref) override {
        if (uint32_t s = targetSerial(engine_, ref)) out_.insert(s);
        return nullptr;
    }

  private:
    Engine& engine_;
    std::unordered_set<uint32_t>& out_;
};

class IdNamer final : public RefNamer {
  public:
    IdNamer(Engine& engine, SceneWriter::Mode mode,
            const std::unordered_map<uint32_t, std::string>& ids)
        : engine_(engine), mode_(mode), ids_(ids) {}
    json name(const RefField& ref) override {
        uint32_t s = targetSerial(engine_, ref);
        if (!s) return nullptr;
        if (auto it = ids_.find(s); it != ids_.end()) return "#" + it->second;
        if (mode_ == SceneWriter::Mode::Save) return nullptr;
        return "#" + (ref.kind == RefField::Kind::Component ? HandleResolver::name(*ref.componentId)
                                                            : HandleResolver::name(*ref.objectId));
    }

  private:
    Engine& engine_;
    SceneWriter::Mode mode_;
    const std::unordered_map<uint32_t, std::string>& ids_;
};

void collectTree(GameObject& o, std::vector<GameObject*>& out) {
    if (o.isDestroying()) return;
    out.push_back(&o);
    for (int i = 0; i < o.transform().childCount(); ++i)
        if (Transform* c = o.transform().child(i)) collectTree(c->gameObject(), out);
}

bool writable(const Component& c) {
    return !c.isDestroying() && TypeRegistry::global().nameOf(c) != nullptr;
}

}  // namespace

float SceneWriter::roundAngle(float degrees) {
    return static_cast<float>(std::round(degrees * 1e4) / 1e4) + 0.0f;
}

SceneWriter::SceneWriter(Engine& engine, Mode mode, const SceneDocument* document)
    : engine_(engine), mode_(mode), document_(document) {}

json SceneWriter::write(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> objects;
    for (GameObject* r : roots) collectTree(*r, objects);
    std::unordered_set<uint32_t> inTrees;
    for (GameObject* o : objects) {
        inTrees.insert(o->id().serial);
        for (auto& c : o->components())
            if (writable(*c)) inTrees.insert(c->id().serial);
    }

    // Which targets need an id: everything referenced, and in saves everything that had one.
    std::unordered_set<uint32_t> referenced;
    Collector collector(engine_, referenced);
    for (GameObject* o : objects)
        for (auto& c : o->components())
            if (writable(*c)) {
                json scratch;
                JsonFieldWriter w(scratch, collector);
                c->declareFields(w);
            }
    std::unordered_map<uint32_t, std::string> ids;
    std::set<std::string, std::less<>> used;
    if (mode_ == Mode::Save && document_)
        for (auto& [id, target] : document_->ids) {
            uint32_t s = target.component ? target.component.serial : target.object.serial;
            bool live = target.component ? engine_.component(target.component) != nullptr
                                         : engine_.object(target.object) != nullptr;
            // Ids inside inclusions ("table/cup") do not load back: saves write the included
            // objects in place, so those targets get made-up ids.
            if (id.find('/') != std::string::npos) continue;
            if (live && inTrees.count(s) && ids.emplace(s, id).second) used.insert(id);
        }
    int next = 1;
    auto fresh = [&] {
        std::string id;
        do id = "_" + std::to_string(next++);
        while (used.count(id));
        used.insert(id);
        return id;
    };
    // Made-up ids go out in scene order, so a save of the same scene reads the same.
    for (GameObject* o : objects) {
        if (referenced.count(o->id().serial) && !ids.count(o->id().serial))
            ids.emplace(o->id().serial, fresh());
        for (auto& c : o->components())
            if (writable(*c) && referenced.count(c->id().serial) && !ids.count(c->id().serial))
                ids.emplace(c->id().serial, fresh());
    }

    IdNamer namer(engine_, mode_, ids);
    auto writeObject = [&](auto& self, GameObject& o) -> json {
        json j = json::object();
        j["name"] = o.name();
        if (auto it = ids.find(o.id().serial); it != ids.end()) j["id"] = it->second;
        if (o.tag() != "Untagged") j["tag"] = o.tag();
        if (o.layer() != 0) j["layer"] = o.layerName();
        if (!o.activeSelf()) j["active"] = false;
        if (mode_ == Mode::Save && o.keptAcrossScenes() && !o.transform().parent())
            j["keep"] = true;
        const Transform& t = o.transform();
        if (t.localPosition() != Vec3{}) j["position"] = JsonFieldWriter::vec3(t.localPosition());
        Vec3 e = t.localEulerAngles();
        e = {roundAngle(e.x), roundAngle(e.y), roundAngle(e.z)};
        auto num = JsonFieldWriter::number;
        if (e.x != 0 || e.y != 0)
            j["rotation"] = json::array({num(e.x), num(e.y), num(e.z)});
        else if (e.z != 0)
            j["rotation"] = num(e.z);
        Vec3 s = t.localScale();
        if (s != Vec3{1, 1, 1})
            j["scale"] = s.z == 1 ? json::array({num(s.x), num(s.y)})
                                  : json::array({num(s.x), num(s.y), num(s.z)});

        json components = json::array();
        for (auto& c : o.components()) {
            if (c->isDestroying()) continue;
            const std::string* type = TypeRegistry::global().nameOf(*c);
            if (!type) {
                engine_.log().write("Scene writer: " + o.path() + " has a " + c->typeName() +
                                    ", which is not a registered type; left out");
                continue;
            }
            json entry = json::object();
            entry["type"] = *type;
            if (auto it = ids.find(c->id().serial); it != ids.end()) entry["id"] = it->second;
            if (!c->enabled()) entry["enabled"] = false;
            json fields = json::object();
            JsonFieldWriter w(fields, namer);
            c->declareFields(w);
            for (auto& [key, value] : fields.items()) {
                if (SceneBuilder::isReservedComponentKey(key))
                    entry["fields"][key] = value;
                else
                    entry[key] = value;
            }
            components.push_back(std::move(entry));
        }
        if (!components.empty()) j["components"] = std::move(components);

        json children = json::array();
        for (int i = 0; i < t.childCount(); ++i)
            if (Transform* c = t.child(i); c && !c->gameObject().isDestroying())
                children.push_back(self(self, c->gameObject()));
        if (!children.empty()) j["children"] = std::move(children);
        return j;
    };

    json out = json::array();
    for (GameObject* r : roots)
        if (!r->isDestroying()) out.push_back(writeObject(writeObject, *r));
    return out;
}

}  // namespace eng
