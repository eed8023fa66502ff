/*
 * Supplies the fallbacks shared by the links: a request or an unload goes to the next link, and
 * the end of the chain answers with an empty asset or false.
 */
#include "Core/Game/AssetsProviders/AssetProvider.h"

namespace Tamsel::Core::Game::AssetsProviders {

bool AssetProvider::UnloadResource(const std::string& name) {
    return nextProvider ? nextProvider->UnloadResource(name) : false;
}

Platform::Assets::AnyAsset AssetProvider::AskNext(const std::string& name, const Platform::Assets::AssetType& type,
                                                  bool closeBundle, CleanType cleanType) {
    return nextProvider ? nextProvider->ProvideResource(name, type, closeBundle, cleanType)
                        : Platform::Assets::AnyAsset();
}

Platform::Assets::AnyAsset AssetProvider::SpriteAs(std::shared_ptr<Platform::Engine::Sprite> sprite,
                                                   const Platform::Assets::AssetType& type) {
    // Without this check, a request for another type under a sprite's name would receive a sprite.
    if (!type.Is<Platform::Engine::Sprite>()) return {};
    return Platform::Assets::AnyAsset::From(std::move(sprite));
}

} // namespace Tamsel::Core::Game::AssetsProviders
