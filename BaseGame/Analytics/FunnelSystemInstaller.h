#pragma once

#include "BaseGame/Analytics/FunnelSettings.h"
#include "Platform/DI/DiContainer.h"

#include <utility>

namespace Tamsel::Analytics {

// Binds the funnel settings and the funnel system, each as a single instance.
class FunnelSystemInstaller : public Platform::DI::Installer {
public:
    explicit FunnelSystemInstaller(FunnelSettings settings) : settings(std::move(settings)) {}

    void InstallBindings(Platform::DI::DiContainer& container) override;

    FunnelSettings settings;
};

} // namespace Tamsel::Analytics
