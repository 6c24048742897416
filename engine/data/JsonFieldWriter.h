// Writes declared fields (see Fields.h) as JSON, in the form JsonFieldReader reads: the saving
// and dumping half of scene files. How a reference is written is up to the caller (an id for
// saved scenes, a path for dumps), through RefNamer.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/Fields.h"

namespace eng {

class RefNamer {
  public:
    virtual ~RefNamer() = default;
    // The JSON for a reference field's current target (null when unset or gone).
    virtual nlohmann::json name(const RefField& ref) = 0;
};

class JsonFieldWriter final : public FieldVisitor {
  public:
    // Adds each visited field to `out` (made an object) by its declared name.
    JsonFieldWriter(nlohmann::json& out, RefNamer& refs);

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

    static nlohmann::json vec3(Vec3 v);  // [x, y] when z is 0, else [x, y, z]
    // A float as the double of its shortest decimal form, so files say 0.2 and not
    // 0.20000000298023224; it reads back as the same float.
    static double number(float v);

  private:
    // Writes the next visited field's value into `*single` (a list element).
    JsonFieldWriter(nlohmann::json* single, RefNamer& refs, bool);
    nlohmann::json& slot(const char* name);

    nlohmann::json* out_ = nullptr;
    nlohmann::json* single_ = nullptr;
    RefNamer& refs_;
};

}  // namespace eng
