#pragma once

#include "Core/Game/AssetsProviders/IAssetProvider.h"
#include "Platform/Common/IDisposable.h"
#include "Platform/Engine/Sprite.h"

#include <memory>
#include <string>

namespace Tamsel::Core::Game::AssetsProviders {

// A link of the asset chain: it answers a request itself or hands it to the next link. The chain's owner
// owns the links; a link only refers to its next one.
class AssetProvider : public IAssetProvider, public Platform::IDisposable {
public:
    explicit AssetProvider(AssetProvider* next = nullptr) : nextProvider(next) {}

    AssetProvider* NextProvider() const { return nextProvider; }
    void NextProvider(AssetProvider* next) { nextProvider = next; }

    // The next link's answer; false without one.
    bool UnloadResource(const std::string& name) override;
    void Dispose() override {}

protected:
    // The next link's answer; nothing without one.
    Platform::Assets::AnyAsset AskNext(const std::string& name, const Platform::Assets::AssetType& type,
                                       bool closeBundle, CleanType cleanType);
    // A sprite found by name, handed out only to a request for a sprite.
    static Platform::Assets::AnyAsset SpriteAs(std::shared_ptr<Platform::Engine::Sprite> sprite,
                                               const Platform::Assets::AssetType& type);

    AssetProvider* nextProvider;
};

} // namespace Tamsel::Core::Game::AssetsProviders
