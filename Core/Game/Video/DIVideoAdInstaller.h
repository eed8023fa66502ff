#pragma once

#include "Core/Game/Video/Mediation/MediationSettings.h"
#include "Core/Game/Video/VideoAdSystem.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

#include <optional>

namespace Tamsel::Video {

// Binds the mediation settings (read from their settings file; a refused file leaves the keys empty) and the
// scene's video ad system, single instances.
class DIVideoAdInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<VideoAdSystem> system;

    static void DescribeFields(Platform::Fields::Fields<DIVideoAdInstaller>& f) {
        f("system", &DIVideoAdInstaller::system);
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;

private:
    std::optional<Mediation::MediationSettings> settings;
};

} // namespace Tamsel::Video
