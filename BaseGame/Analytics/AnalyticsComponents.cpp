/*
 * Binds the analytics component types to the names they are registered under; the strings are
 * independent of the class names, so renaming a class does not change its registered name.
 */
#include "BaseGame/Analytics/AnalyticsComponents.h"

#include "BaseGame/Analytics/InstallAttributionInstaller.h"
#include "BaseGame/Analytics/InstallAttributionSystem.h"
#include "BaseGame/Analytics/SettingsHack.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Analytics {

void RegisterAnalyticsComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<SettingsHack>("SettingsHack");
    registry.Register<InstallAttributionSystem>("InstallAttributionSystem");
    registry.Register<InstallAttributionInstaller>("InstallAttributionInstaller");
}

} // namespace Tamsel::Analytics
