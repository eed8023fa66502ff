#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Analytics {

// The analytics' scene components: SettingsHack, InstallAttributionSystem, InstallAttributionInstaller.
void RegisterAnalyticsComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Analytics
