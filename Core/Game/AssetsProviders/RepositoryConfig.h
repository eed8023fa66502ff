#pragma once

#include "Core/Game/MicroTask/MicroTask.h"
#include "Platform/Assets/Hash128.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"

#include <cstdint>
#include <string>

namespace Tamsel::Core::Game::AssetsProviders {

// What a bundle repository downloads and where its download runs.
struct RepositoryConfig {
    // The component whose routines carry the download.
    Platform::Engine::Ref<Platform::Engine::Component> routineHost;
    std::string bundleName;
    std::string url;
    Platform::Assets::Hash128 hash{};
    std::uint32_t version = 0;
    std::uint32_t crc = 0;
    // Hears a failed download.
    Kernel::Tasking::TaskErrorCallback taskOnError;
};

} // namespace Tamsel::Core::Game::AssetsProviders
