#pragma once

#include "Game/Installers/PeopleVisualsSetting.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Fields/Fields.h"

#include <string_view>
#include <vector>

namespace Tamsel::Brovan::Game::Installer {

// The game's visual settings (Data/Settings/BrovanVisualSettings.json): the people's visual templates by
// people type. Installing binds a copy of the settings read from the file as one instance (for the people's
// visual templates service); a refused file raises ResolveError with its message.
class BrovanVisualSettingsInstaller : public Platform::DI::Installer {
public:
    std::vector<PeopleVisualsSetting> peopleVisuals;

    static void DescribeFields(Platform::Fields::Fields<BrovanVisualSettingsInstaller>& f) {
        f("peopleVisuals", &BrovanVisualSettingsInstaller::peopleVisuals);
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;

    // The first entry of that people type; null when there is none.
    const PeopleVisualsSetting* FindPeopleVisuals(std::string_view peopleType) const;
};

} // namespace Tamsel::Brovan::Game::Installer
