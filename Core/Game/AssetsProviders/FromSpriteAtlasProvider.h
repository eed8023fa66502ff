#pragma once

#include "Core/Game/AssetsProviders/AssetProvider.h"
#include "Platform/Assets/SpriteAtlas.h"

#include <memory>
#include <vector>

namespace Tamsel::Core::Game::AssetsProviders {

// Sprites from the sprite atlases built into the app, searched in order; a name none of them has goes on to
// the next link. A name an atlas has answers only a request for a sprite.
class FromSpriteAtlasProvider : public AssetProvider {
public:
    FromSpriteAtlasProvider(std::vector<std::shared_ptr<Platform::Assets::SpriteAtlas>> atlases, AssetProvider* next)
        : AssetProvider(next), atlases(std::move(atlases)) {}

    Platform::Assets::AnyAsset ProvideResource(const std::string& name, const Platform::Assets::AssetType& type,
                                               bool closeBundle, CleanType cleanType) override;

private:
    std::vector<std::shared_ptr<Platform::Assets::SpriteAtlas>> atlases;
};

} // namespace Tamsel::Core::Game::AssetsProviders
