#pragma once

#include "Core/Game/AssetsProviders/AssetProvider.h"
#include "Core/Game/AssetsProviders/Atlas.h"

#include <memory>

namespace Tamsel::Core::Game::AssetsProviders {

// Sprites from the older hand-made atlas; a name it lacks goes on to the next link. A name it has answers
// only a request for a sprite.
class FromAtlasProvider : public AssetProvider {
public:
    FromAtlasProvider(std::shared_ptr<Atlas> atlas, AssetProvider* next)
        : AssetProvider(next), atlas(std::move(atlas)) {}

    Platform::Assets::AnyAsset ProvideResource(const std::string& name, const Platform::Assets::AssetType& type,
                                               bool closeBundle, CleanType cleanType) override;

private:
    std::shared_ptr<Atlas> atlas;
};

} // namespace Tamsel::Core::Game::AssetsProviders
