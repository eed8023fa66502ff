#pragma once

#include "Platform/Assets/AssetType.h"
#include "Platform/Assets/SpriteFields.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Fields/Fields.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Assets {

// A packed sheet of sprites, built into the app or carried by a bundle: its sprites are there as soon as the
// atlas is, and are found by name. An atlas file:
//   {"type": "SpriteAtlas", "sprites": [{"name": "icon_money", "width": 64, "height": 64}, ...]}
// Two sprites of one name: the first is found.
class SpriteAtlas {
public:
    static constexpr std::string_view AssetTypeName = "SpriteAtlas";

    // The atlas's name: its file name unless the file names it.
    std::string name;
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;

    static void DescribeFields(Fields::Fields<SpriteAtlas>& f) {
        f("name", &SpriteAtlas::name);
        f("sprites", &SpriteAtlas::sprites);
        f.Check([](const SpriteAtlas& atlas) -> std::optional<std::string> {
            for (const auto& sprite : atlas.sprites)
                if (!sprite || sprite->name.empty()) return "every sprite of an atlas has a name";
            return std::nullopt;
        });
    }

    // The sprite of that name; null when the atlas has none.
    std::shared_ptr<Engine::Sprite> GetSprite(std::string_view spriteName) const;
    std::size_t spriteCount() const { return sprites.size(); }
};

template <>
struct AssetTraits<SpriteAtlas> {
    static constexpr std::string_view Name = SpriteAtlas::AssetTypeName;
    static std::shared_ptr<SpriteAtlas> Read(const AssetData& data, Fields::ReadContext& context);
};

} // namespace Platform::Assets
