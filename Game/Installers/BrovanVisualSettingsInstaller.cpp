#include "Game/Installers/BrovanVisualSettingsInstaller.h"

#include "Platform/Settings/BindSettings.h"

namespace Tamsel::Brovan::Game::Installer {

void BrovanVisualSettingsInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    Platform::Settings::BindSettings<BrovanVisualSettingsInstaller>(container, "BrovanVisualSettings");
}

const PeopleVisualsSetting* BrovanVisualSettingsInstaller::FindPeopleVisuals(std::string_view peopleType) const {
    for (const PeopleVisualsSetting& entry : peopleVisuals)
        if (entry.peopleType == peopleType) return &entry;
    return nullptr;
}

} // namespace Tamsel::Brovan::Game::Installer
