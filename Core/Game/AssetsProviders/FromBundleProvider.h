#pragma once

#include "Core/Game/AssetsProviders/AssetProvider.h"
#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Core/Game/Kernel/ExitSceneEvent.h"
#include "Core/Game/Messaging/IMessageBus.h"
#include "Platform/Assets/AssetBundle.h"
#include "Platform/Engine/Preferences.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Core::Game::AssetsProviders {

// Assets from downloaded bundles, the head of the chain. The preferences say which bundle carries an asset
// (key: the asset's file name in lower case, value: the bundle's name, a row of the static model's
// "bundles"). A bundle is opened on the first request for one of its assets and kept while handed-out assets
// hold it; each hand-out counts once and each unload of one of its assets once less. Assets asked for with
// ON_EXIT_SCENE are unloaded when ExitSceneEvent comes. A name no bundle carries goes on to the next link.
class FromBundleProvider : public AssetProvider {
public:
    struct BundleData {
        std::shared_ptr<Platform::Assets::AssetBundle> bundle;
        std::int32_t assetsCount = 0;
    };

    // How long opening a bundle within a request may hold the frame.
    static constexpr std::chrono::seconds OpenLimit{30};

    FromBundleProvider(Messaging::IMessageBus& bus, Base::Model::IGameStaticModel& gameModel,
                       Platform::Engine::Preferences& preferences, AssetProvider* next = nullptr);
    ~FromBundleProvider() override;
    FromBundleProvider(const FromBundleProvider&) = delete;
    FromBundleProvider& operator=(const FromBundleProvider&) = delete;

    Platform::Assets::AnyAsset ProvideResource(const std::string& name, const Platform::Assets::AssetType& type,
                                               bool closeBundle, CleanType cleanType) override;
    bool UnloadResource(const std::string& name) override;
    // Unloads every opened bundle with its assets and stops listening.
    void Dispose() override;

    const std::map<std::string, BundleData>& openedBundles() const { return openedBundles_; }
    const std::vector<std::string>& toCleanOnExitSceneBundles() const { return toCleanOnExitSceneBundles_; }

private:
    Platform::Assets::AnyAsset Resolve(const std::string& lowerName, const Platform::Assets::AssetType& type,
                                       bool closeBundle);
    void OnExitScene(const tamsel::kernel::ExitSceneEvent& event);

    Messaging::IMessageBus* bus;
    Base::Model::IGameStaticModel* gameModel;
    Platform::Engine::Preferences* preferences;
    std::map<std::string, BundleData> openedBundles_;
    std::vector<std::string> toCleanOnExitSceneBundles_;
    bool listening = true;
};

} // namespace Tamsel::Core::Game::AssetsProviders
