/*
 * Loads the atlas settings by asset name, giving nullopt when the file is refused, and binds an
 * already filled object as the container's instance.
 */
#include "Core/Game/AssetsProviders/CustomAtlasSettings.h"

#include "Platform/Settings/SettingsFile.h"

namespace Tamsel::Core::Game::AssetsProviders {

std::optional<CustomAtlasSettings> CustomAtlasSettings::Load() {
    return Platform::Settings::SettingsFile::Load<CustomAtlasSettings>("CustomAtlasSettings");
}

void CustomAtlasSettings::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<CustomAtlasSettings>().FromInstance(*this);
}

} // namespace Tamsel::Core::Game::AssetsProviders
