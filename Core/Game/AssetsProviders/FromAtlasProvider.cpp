/*
 * Answers from the older atlas first and asks the next link only when the atlas lacks the name. A
 * name it has ends the search here, even when SpriteAs gives nothing for the wanted type.
 */
#include "Core/Game/AssetsProviders/FromAtlasProvider.h"

namespace Tamsel::Core::Game::AssetsProviders {

Platform::Assets::AnyAsset FromAtlasProvider::ProvideResource(const std::string& name,
                                                              const Platform::Assets::AssetType& type, bool closeBundle,
                                                              CleanType cleanType) {
    if (auto sprite = atlas->GetSprite(name)) return SpriteAs(std::move(sprite), type);
    return AskNext(name, type, closeBundle, cleanType);
}

} // namespace Tamsel::Core::Game::AssetsProviders
