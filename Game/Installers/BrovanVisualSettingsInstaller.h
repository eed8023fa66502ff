#pragma once

#include "Game/Installers/PeopleVisualsSetting.h"
#include "Game/People/IPeopleVisualsSettings.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Fields/Fields.h"

#include <string_view>
#include <vector>

namespace Tamsel::Brovan::Game::Installer {

// The game's visual settings (Data/Settings/BrovanVisualSettings.json): the people's visual templates by
// people type. Installing binds a copy of the settings read from the file as one instance (for the people's
// visual templates service, also as IPeopleVisualsSettings); a refused file raises ResolveError with its message.
class BrovanVisualSettingsInstaller : public Platform::DI::Installer, public People::IPeopleVisualsSettings {
public:
    std::vector<PeopleVisualsSetting> peopleVisuals;

    static void DescribeFields(Platform::Fields::Fields<BrovanVisualSettingsInstaller>& f) {
        f("peopleVisuals", &BrovanVisualSettingsInstaller::peopleVisuals);
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;

    // The first entry of that people type; null when there is none.
    const PeopleVisualsSetting* FindPeopleVisualsSetting(Brovan::People::eBrovanPeopleType peopleType) const;
    const People::PeopleVisuals* FindPeopleVisuals(Brovan::People::eBrovanPeopleType peopleType) const override;

private:
    // The entries in the people services' form, made on first use.
    mutable std::vector<People::PeopleVisuals> visuals;
};

} // namespace Tamsel::Brovan::Game::Installer
