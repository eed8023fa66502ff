/*
 * Registers the analytics objects in the container and decides which analytics settings they will
 * see. InstallBindings calls Chosen during the install and passes the result to BindCopy, which
 * keeps a copy inside the binding and makes the single instance from it. The attribution settings
 * take the same path, without a choice.
 */
#include "BaseGame/Analytics/DIAnalyticsControllerInstaller.h"

#include "BaseGame/Analytics/AnalyticsController.h"
#include "BaseGame/Analytics/AppEventsAnalyticsProvider.h"
#include "BaseGame/Analytics/AttributionAnalyticsProvider.h"
#include "BaseGame/Analytics/AttributionCallbackReceiver.h"
#include "BaseGame/Analytics/AttributionPlayerTagCollector.h"
#include "BaseGame/Analytics/AttributionStatisticsCollector.h"
#include "BaseGame/Analytics/EditorAnalyticsProvider.h"
#include "BaseGame/Analytics/ProductAnalyticsProvider.h"
#include "BaseGame/Analytics/SecondaryAnalyticsProvider.h"
#include "BaseGame/Analytics/SettingsHack.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Settings/SettingsFile.h"

namespace Tamsel::Analytics {

// The lambda captures the value by copy, so the binding doesn't depend on the installer or on a
// temporary such as Chosen's result staying alive.
template <class T>
static void BindCopy(Platform::DI::DiContainer& container, const T& value) {
    container.Bind<T>()
        .FromMethod([value](Platform::DI::DiContainer&) { return std::make_unique<T>(value); })
        .AsSingle();
}

AnalyticsSettings DIAnalyticsControllerInstaller::Chosen(const AnalyticsSettings& given,
                                                         const Platform::Engine::World* world) {
    // The world is tested first and may be null; outside development builds it is not searched at
    // all.
    if (!world || !Platform::Engine::Application::isDevelopmentBuild()) return given;
    const SettingsHack* hack = world->FindObjectOfType<SettingsHack>(true);
    if (!hack || hack->analyticsSettings.empty()) return given;
    // A file that doesn't load leaves the optional empty, and the given settings are used, without
    // a log line from here.
    if (std::optional<AnalyticsSettings> own =
            Platform::Settings::SettingsFile::Load<AnalyticsSettings>(hack->analyticsSettings)) {
        Platform::Engine::Log::Info("#Analytics# The analytics settings come from the developer's " +
                                    Platform::Settings::SettingsFile::Label(hack->analyticsSettings));
        return *own;
    }
    return given;
}

void DIAnalyticsControllerInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<ProductAnalyticsProvider>().AsSingle();
    container.Bind<AppEventsAnalyticsProvider>().AsSingle();
    // Not as an IAnalyticsProvider: that is the facade alone.
    container.Bind<AttributionAnalyticsProvider, IAttributionInfo>().To<AttributionAnalyticsProvider>().AsSingle();
    BindCopy(container, attribution);
    container.BindInterfacesAndSelfTo<AttributionCallbackReceiver>().AsSingle();
    // The two collectors are bound under their interfaces alone, so users must ask for the
    // interface and not the class.
    container.Bind<IAttributionStatisticsCollector>().To<AttributionStatisticsCollector>().AsSingle();
    container.Bind<IAttributionPlayerTagCollector>().To<AttributionPlayerTagCollector>().AsSingle();
    container.Bind<SecondaryAnalyticsProvider>().AsSingle();
    container.Bind<EditorAnalyticsProvider>().AsSingle();
    container.BindInterfacesAndSelfTo<AnalyticsController>().AsSingle();
    // The choice is made now, not when the settings are first resolved: a SettingsHack that enters
    // the world later has no effect on this binding.
    BindCopy(container, Chosen(analytics, world));
}

} // namespace Tamsel::Analytics
