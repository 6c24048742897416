#include "engine/data/JsonFieldWriter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {

using nlohmann::json;

JsonFieldWriter::JsonFieldWriter(json& out, RefNamer& refs) : out_(&out), refs_(refs) {
    if (!out.is_object()) out = json::object();
}

JsonFieldWriter::JsonFieldWriter(json* single, RefNamer& refs, bool)
    : single_(single), refs_(refs) {}

json& JsonFieldWriter::slot(const char* name) {
    return single_ ? *single_ : (*out_)[name];
}

double JsonFieldWriter::number(float v) {
    if (!std::isfinite(v)) return v;
    // snprintf rather than std::to_chars: the browser build's library lacks float to_chars.
    char text[32];
    for (int digits = 6; digits < 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(v));
        if (std::strtof(text, nullptr) == v) return std::strtod(text, nullptr);
    }
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return std::strtod(text, nullptr);
}

json JsonFieldWriter::vec3(Vec3 v) {
    if (v.z == 0) return json::array({number(v.x), number(v.y)});
    return json::array({number(v.x), number(v.y), number(v.z)});
}

void JsonFieldWriter::visit(const char* name, bool& v) {
    slot(name) = v;
}
void JsonFieldWriter::visit(const char* name, int& v) {
    slot(name) = v;
}
void JsonFieldWriter::visit(const char* name, float& v) {
    slot(name) = number(v);
}
void JsonFieldWriter::visit(const char* name, std::string& v) {
    slot(name) = v;
}
void JsonFieldWriter::visit(const char* name, Vec2& v) {
    slot(name) = json::array({number(v.x), number(v.y)});
}
void JsonFieldWriter::visit(const char* name, Vec3& v) {
    slot(name) = vec3(v);
}
void JsonFieldWriter::visit(const char* name, Color& v) {
    slot(name) = json::array({number(v.r), number(v.g), number(v.b), number(v.a)});
}

void JsonFieldWriter::visitEnum(const char* name, int& value, std::span<const char* const> names) {
    // An out-of-range value has no name; writing the number makes the load say so.
    if (value >= 0 && static_cast<size_t>(value) < names.size())
        slot(name) = names[static_cast<size_t>(value)];
    else
        slot(name) = value;
}

void JsonFieldWriter::visitRef(const char* name, const RefField& ref) {
    slot(name) = refs_.name(ref);
}

void JsonFieldWriter::visitAsset(const char* name, const AssetField& asset) {
    slot(name) = *asset.slot ? json((*asset.slot)->name) : json(nullptr);
}

void JsonFieldWriter::visitList(const char* name, ListField& list) {
    json items = json::array();
    for (size_t i = 0; i < list.size(); ++i) {
        json element;
        std::string elementName = "[" + std::to_string(i) + "]";
        JsonFieldWriter w(&element, refs_, true);
        list.visitElement(i, elementName.c_str(), w);
        items.push_back(std::move(element));
    }
    slot(name) = std::move(items);
}

void JsonFieldWriter::visitRecord(const char* name, RecordField& record) {
    json fields = json::object();
    JsonFieldWriter w(fields, refs_);
    record.visitFields(w);
    slot(name) = std::move(fields);
}

}  // namespace eng
