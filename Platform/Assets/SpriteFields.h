#pragma once

#include "Platform/Engine/Sprite.h"
#include "Platform/Fields/Fields.h"

#include <memory>
#include <string>

namespace Platform::Assets::detail {

// The fields of a sprite in data files: {"name": "icon_money", "width": 64, "height": 64}, each optional.
struct SpriteRecord {
    std::string name;
    int width = 0;
    int height = 0;

    static void DescribeFields(Fields::Fields<SpriteRecord>& f) {
        f("name", &SpriteRecord::name);
        f("width", &SpriteRecord::width).Min(0);
        f("height", &SpriteRecord::height).Min(0);
    }

    std::shared_ptr<Engine::Sprite> Make() const {
        return std::make_shared<Engine::Sprite>(Engine::Sprite{name, width, height});
    }
};

} // namespace Platform::Assets::detail

namespace Platform::Fields {

// A sprite held by a record (an atlas's entries): its fields, or null for none.
template <>
struct Codec<std::shared_ptr<Engine::Sprite>> {
    static bool Read(Value value, std::shared_ptr<Engine::Sprite>& out, ReadContext& context) {
        out = nullptr;
        if (value.IsNull()) return true;
        Assets::detail::SpriteRecord record;
        if (!ReadRecord(record, value, context)) return false;
        out = record.Make();
        return true;
    }
};

} // namespace Platform::Fields
