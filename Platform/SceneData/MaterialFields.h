#pragma once

#include "Platform/Engine/Material.h"
#include "Platform/Fields/Fields.h"

#include <map>
#include <memory>
#include <string>

namespace Platform::SceneData::detail {

// A material in data files: {"name": "Wall", "floats": {"_Fill": 0.5}}, each optional.
struct MaterialRecord {
    std::string name;
    std::map<std::string, float> floats;

    static void DescribeFields(Fields::Fields<MaterialRecord>& f) {
        f("name", &MaterialRecord::name);
        f("floats", &MaterialRecord::floats);
    }
};

} // namespace Platform::SceneData::detail

namespace Platform::Fields {

// A material held by a component (a renderer, a view's placeholder look): its fields, or null for none. Each
// field that names one makes a material of its own.
template <>
struct Codec<std::shared_ptr<Engine::Material>> {
    static bool Read(Value value, std::shared_ptr<Engine::Material>& out, ReadContext& context) {
        out = nullptr;
        if (value.IsNull()) return true;
        SceneData::detail::MaterialRecord record;
        if (!ReadRecord(record, value, context)) return false;
        out = std::make_shared<Engine::Material>(record.name);
        for (const auto& [property, number] : record.floats) out->SetFloat(property, number);
        return true;
    }
    static std::string Text(const std::shared_ptr<Engine::Material>& value) {
        return value ? detail::QuotedText(value->name()) : "null";
    }
};

} // namespace Platform::Fields
