/*
 * Downloads one bundle over several frames and then answers lookups from it.
 * InitializeRepositoryTask wraps the Download routine in a micro-task; Download waits for the
 * cache, polls the transfer, and on success stores the bundle and clears the error flag. Before
 * that first success, lookups give null or empty lists.
 */
#include "Core/Game/AssetsProviders/BundleRepository.h"

#include "Core/Game/MicroTask/MicroTaskFactory.h"
#include "Platform/Assets/BundleCache.h"
#include "Platform/Engine/Log.h"
#include "Platform/Routines/NextFrame.h"
#include "Platform/Routines/WaitUntil.h"

#include <stdexcept>

namespace Tamsel::Core::Game::AssetsProviders {

std::vector<std::string> BundleRepository::GetAssetNames() const {
    return assetBundle ? assetBundle->GetAllAssetNames() : std::vector<std::string>{};
}

std::shared_ptr<Platform::Assets::ObjectTemplate> BundleRepository::GetResourceByName(const std::string& name) const {
    return GetResourceByType<Platform::Assets::ObjectTemplate>(name);
}

void BundleRepository::FreeResources() {
    if (assetBundle) assetBundle->Unload(false);
}

std::shared_ptr<Kernel::Tasking::FrameStepMicroTask> BundleRepository::InitializeRepositoryTask() {
    Platform::Engine::Component* host = config.routineHost.Get();
    if (!host) {
        Platform::Engine::Log::Error("#AssetManager# The bundle repository " + config.bundleName +
                                     " has no component to run its download on");
        return nullptr;
    }
    return Kernel::Tasking::MicroTaskFactory::CreateFrameStepMicroTask(
        *host,
        [self = shared_from_this()](Kernel::Tasking::TaskErrorCallback onError) {
            // The captured shared pointer keeps the repository alive as long as the task's
            // function exists. It also requires the repository to be owned by a shared_ptr
            // already, since shared_from_this throws otherwise.
            return Download(self, std::move(onError));
        },
        config.taskOnError);
}

// Static, with self taken by value, so the coroutine's frame holds a reference and the repository
// cannot be destroyed while the routine is suspended.
Platform::Routines::Routine BundleRepository::Download(std::shared_ptr<BundleRepository> self,
                                                       Kernel::Tasking::TaskErrorCallback taskOnError) {
    Platform::Routines::WaitUntil cacheReady([] { return Platform::Assets::BundleCache::ready(); });
    co_await cacheReady;
    self->www =
        std::make_unique<Platform::Assets::BundleDownload>(self->config.url, self->config.hash, self->config.crc);
    // Polls once before the first check and once after each awaited frame, so a download that is
    // done at the first poll costs no extra frame here.
    for (self->www->Poll(); !self->www->isDone(); self->www->Poll()) co_await Platform::Routines::NextFrame{};
    if (!self->www->error().empty()) {
        taskOnError(
            std::runtime_error("WWW download had an error:" + self->www->error() + " (url:" + self->config.url + ")"));
    } else {
        self->assetBundle = self->www->assetBundle();
        self->error = false;
    }
    // Runs after success and failure alike, and drops Progress back to 0, for example from 0.8
    // after an error. Initialized, not a progress of 1, tells that the bundle has arrived.
    self->www.reset();
}

} // namespace Tamsel::Core::Game::AssetsProviders
