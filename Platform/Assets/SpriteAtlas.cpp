/*
 * Finds an atlas's sprites by exact name, and names an atlas after its file when the entry gives
 * no name.
 */
#include "Platform/Assets/SpriteAtlas.h"

namespace Platform::Assets {

std::shared_ptr<Engine::Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
    // The check in DescribeFields refuses null sprites, so an atlas read from an entry holds none
    // here.
    for (const auto& sprite : sprites)
        if (sprite->name == spriteName) return sprite;
    return nullptr;
}

std::shared_ptr<SpriteAtlas> AssetTraits<SpriteAtlas>::Read(const AssetData& data, Fields::ReadContext& context) {
    auto atlas = std::make_shared<SpriteAtlas>();
    if (!ReadEntryFields(*atlas, data, context)) return nullptr;
    if (atlas->name.empty()) atlas->name = std::string(data.name);
    return atlas;
}

} // namespace Platform::Assets
