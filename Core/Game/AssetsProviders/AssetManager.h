#pragma once

#include "Core/Game/AssetsProviders/AssetProvider.h"
#include "Core/Game/AssetsProviders/CustomAtlasSettings.h"
#include "Core/Game/AssetsProviders/IAssetProvider.h"
#include "Core/Game/AssetsProviders/IProvideFromAtlas.h"
#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Core/Game/Messaging/IMessageBus.h"
#include "Platform/Assets/SpriteAtlas.h"
#include "Platform/Common/IDisposable.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Preferences.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Core::Game::AssetsProviders {

class FromAtlasProvider;
class FromBundleProvider;
class FromResourcesFolderProvider;
class FromSpriteAtlasProvider;

// The asset service: builds the chain once, when it is made, and asks its head. The chain is downloaded
// bundles, then the sprite atlases of the atlas settings, then the older hand-made atlas (the built-in resource
// "SpriteAtlas", when there is one), then the built-in resources by path.
class AssetManager : public IAssetProvider, public Platform::IDisposable, public IProvideFromAtlas {
public:
    // Where the older atlas is among the built-in resources.
    static constexpr const char* OlderAtlasPath = "SpriteAtlas";

    // Without atlas settings the sprite-atlas link searches nothing.
    AssetManager(Messaging::IMessageBus& bus, Base::Model::IGameStaticModel& staticModel,
                 const CustomAtlasSettings* atlasSettings, Platform::Engine::Preferences& preferences);
    // The container's: the bus, the static model, the atlas settings when bound, the preferences.
    explicit AssetManager(Platform::DI::DiContainer& container);
    ~AssetManager() override;
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    // Nothing once disposed.
    Platform::Assets::AnyAsset ProvideResource(const std::string& name, const Platform::Assets::AssetType& type,
                                               bool closeBundle, CleanType cleanType) override;
    bool UnloadResource(const std::string& name) override;
    // From the older atlas (then the resources); null and logged when there is no older atlas.
    std::shared_ptr<Platform::Engine::Sprite> ProvideSpriteFromAtlasByName(const std::string& name) override;
    // Unloads the bundles and lets go of the chain's head.
    void Dispose() override;

private:
    std::vector<std::shared_ptr<Platform::Assets::SpriteAtlas>> BuildSpriteAtlases(const CustomAtlasSettings* settings);

    AssetProvider* nextProvider = nullptr;
    FromResourcesFolderProvider* resourcesProvider = nullptr;
    FromBundleProvider* bundleProvider = nullptr;
    FromAtlasProvider* atlasProvider = nullptr;
    FromSpriteAtlasProvider* newSystemAtlasProvider = nullptr;
    // Every link made, kept for the manager's life: a link refers to the next one after Dispose too.
    std::vector<std::unique_ptr<AssetProvider>> links;
};

} // namespace Tamsel::Core::Game::AssetsProviders
