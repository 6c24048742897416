// Reads declared fields (see Fields.h) from JSON: the loading half of scene files, templates and
// asset catalogs. Every mistake in the data throws a SceneError naming the file, the object
// path and the field.
//
// Values: bool as true/false; int as an integer; float as a number; string as a string; Vec2 as
// [x, y]; Vec3 as [x, y] or [x, y, z]; Color as [r, g, b] or [r, g, b, a] (0..1); an enum by its
// name; an asset by its name in the asset store under the field's kind; a list as an array; a
// record as an object. A reference is "#id", {"ref": "id"} or null: an object or transform
// reference takes an object id; a component reference takes a component id, or an object id
// meaning the first component of the field's type on that object. A field the data leaves out
// keeps its value.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/Fields.h"

namespace eng {

class Engine;

// What an id in a file names once its objects exist: an object, or a component of one.
struct RefTarget {
    ObjectId object;
    ComponentId component;  // set for a component target
};

// Turns the ids a file writes into handles.
class RefResolver {
  public:
    virtual ~RefResolver() = default;
    // nullopt when nothing has this id.
    virtual std::optional<RefTarget> resolve(std::string_view id) const = 0;
};

// Where the reader reads, for lookups and for messages.
struct FieldContext {
    Engine* engine = nullptr;            // resolves components; needed when refs is set
    const AssetStore* assets = nullptr;  // null: asset fields are refused
    const RefResolver* refs = nullptr;   // null: reference fields are refused
    std::string file;
    std::string objectPath;
};

class JsonFieldReader final : public FieldVisitor {
  public:
    // Reads the keys of `object` into the fields visited; field names in messages get `prefix`
    // ("SpriteRenderer." or "points[2].").
    JsonFieldReader(const nlohmann::json& object, const FieldContext& context, std::string prefix);

    // Throws for the first key of the object that no visited field took, other than `ignored`.
    void finish(std::initializer_list<std::string_view> ignored = {}) const;

    void visit(const char* name, bool& v) override;
    void visit(const char* name, int& v) override;
    void visit(const char* name, float& v) override;
    void visit(const char* name, std::string& v) override;
    void visit(const char* name, Vec2& v) override;
    void visit(const char* name, Vec3& v) override;
    void visit(const char* name, Color& v) override;
    void visitEnum(const char* name, int& value, std::span<const char* const> names) override;
    void visitRef(const char* name, const RefField& ref) override;
    void visitAsset(const char* name, const AssetField& asset) override;
    void visitList(const char* name, ListField& list) override;
    void visitRecord(const char* name, RecordField& record) override;
    void reject(const char* name, const std::string& problem) override { fail(name, problem); }

    // "a string", "an array", ... for messages about a value of the wrong type.
    static std::string describe(const nlohmann::json& value);

  private:
    // Reads one bare value (a list element) as whatever field is visited next.
    JsonFieldReader(const nlohmann::json* single, const FieldContext& context, std::string prefix);

    const nlohmann::json* take(const char* name);
    [[noreturn]] void fail(const char* name, const std::string& problem) const;
    float number(const char* name, const nlohmann::json& v, const char* what) const;
    void numbers(const char* name, const nlohmann::json& v, float* out, size_t min, size_t max,
                 const char* shape) const;

    const nlohmann::json* object_ = nullptr;
    const nlohmann::json* single_ = nullptr;
    const FieldContext& context_;
    std::string prefix_;
    std::vector<std::string> taken_;
};

// Reads a record (a struct with declareFields) from a JSON object, refusing unknown keys.
template <typename T>
void readRecord(const nlohmann::json& object, T& record, const FieldContext& context,
                std::string prefix = "") {
    JsonFieldReader reader(object, context, std::move(prefix));
    record.declareFields(reader);
    reader.finish();
}

}  // namespace eng
