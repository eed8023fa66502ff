#pragma once

#include "Core/Game/AssetsProviders/RepositoryConfig.h"
#include "Core/Game/MicroTask/FrameStepMicroTask.h"
#include "Platform/Assets/AssetBundle.h"
#include "Platform/Assets/BundleDownload.h"
#include "Platform/Assets/ObjectTemplate.h"
#include "Platform/Routines/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Core::Game::AssetsProviders {

// One named bundle, downloaded on request by a frame-stepped micro-task and then read from. It is in error
// until a download succeeds.
class BundleRepository : public std::enable_shared_from_this<BundleRepository> {
public:
    explicit BundleRepository(RepositoryConfig config) : config(std::move(config)) {}

    const std::string& Name() const { return config.bundleName; }
    std::uint32_t Version() const { return config.version; }
    bool Initialized() const { return !error; }
    // The download in progress, 0 to 1; 0 when none.
    float Progress() const { return www ? www->progress() : 0.0f; }

    // Empty before a download has succeeded.
    std::vector<std::string> GetAssetNames() const;
    // The object template of that name; null when the bundle has none.
    std::shared_ptr<Platform::Assets::ObjectTemplate> GetResourceByName(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> GetResourceByType(const std::string& name) const {
        return assetBundle ? assetBundle->LoadAsset<T>(name) : nullptr;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetResourcesByType() const {
        return assetBundle ? assetBundle->LoadAllAssets<T>() : std::vector<std::shared_ptr<T>>{};
    }
    // Unloads the bundle; what was taken from it stays.
    void FreeResources();

    // A micro-task that downloads the bundle across frames on the config's routine host and reports a failure
    // to the config's error callback; null, logged, without a host.
    std::shared_ptr<Kernel::Tasking::FrameStepMicroTask> InitializeRepositoryTask();

private:
    static Platform::Routines::Routine Download(std::shared_ptr<BundleRepository> self,
                                                Kernel::Tasking::TaskErrorCallback taskOnError);

    RepositoryConfig config;
    std::unique_ptr<Platform::Assets::BundleDownload> www;
    std::shared_ptr<Platform::Assets::AssetBundle> assetBundle;
    bool error = true;
};

} // namespace Tamsel::Core::Game::AssetsProviders
