/*
 * Tries the atlases in list order, so the first one holding a name wins. That atlas ends the
 * search even when the wanted type is not a sprite; later atlases and links are not asked.
 */
#include "Core/Game/AssetsProviders/FromSpriteAtlasProvider.h"

namespace Tamsel::Core::Game::AssetsProviders {

Platform::Assets::AnyAsset FromSpriteAtlasProvider::ProvideResource(const std::string& name,
                                                                    const Platform::Assets::AssetType& type,
                                                                    bool closeBundle, CleanType cleanType) {
    for (const auto& atlas : atlases)
        if (auto sprite = atlas->GetSprite(name)) return SpriteAs(std::move(sprite), type);
    return AskNext(name, type, closeBundle, cleanType);
}

} // namespace Tamsel::Core::Game::AssetsProviders
