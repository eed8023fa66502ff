#pragma once

#include "BaseGame/Analytics/AnalyticsSettings.h"
#include "BaseGame/Analytics/AttributionSettings.h"
#include "Platform/DI/DiContainer.h"

#include <utility>

namespace Platform::Engine {
class World;
}

namespace Tamsel::Analytics {

// Binds the analytics, each as a single instance: the four providers and the editor's, the attribution
// settings and callback receiver, the attribution collectors of the player's tags and statistics, the facade
// (AnalyticsController, also as IAnalyticsProvider) and the analytics settings. In development builds a
// SettingsHack in the world that names a settings file supplies those settings instead of the given ones.
// The outside services themselves (Platform/Analytics) must be bound in this container or a parent.
class DIAnalyticsControllerInstaller : public Platform::DI::Installer {
public:
    DIAnalyticsControllerInstaller(AnalyticsSettings analytics, AttributionSettings attribution,
                                   const Platform::Engine::World* world = nullptr)
        : analytics(std::move(analytics)), attribution(std::move(attribution)), world(world) {}

    void InstallBindings(Platform::DI::DiContainer& container) override;

    // The analytics settings to bind: a SettingsHack's in a development build when it names a file that reads,
    // else the given ones.
    static AnalyticsSettings Chosen(const AnalyticsSettings& given, const Platform::Engine::World* world);

    AnalyticsSettings analytics;
    AttributionSettings attribution;

private:
    const Platform::Engine::World* world;
};

} // namespace Tamsel::Analytics
