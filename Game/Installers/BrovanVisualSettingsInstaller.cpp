/*
 * Binds the people's visual settings and looks them up by people type. The class is both the
 * installer and the settings it binds, so lookups run on the bound copy, not on the object that
 * ran InstallBindings. One lookup returns the authored entry, the other a converted copy kept in a
 * cache.
 */
#include "Game/Installers/BrovanVisualSettingsInstaller.h"

#include "Platform/Settings/BindSettings.h"

namespace Tamsel::Brovan::Game::Installer {

void BrovanVisualSettingsInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    Platform::Settings::BindSettings<BrovanVisualSettingsInstaller>(container, "BrovanVisualSettings");
    container.Bind<People::IPeopleVisualsSettings>().To<BrovanVisualSettingsInstaller>().FromResolve();
}

const PeopleVisualsSetting* BrovanVisualSettingsInstaller::FindPeopleVisualsSetting(
    Brovan::People::eBrovanPeopleType peopleType) const {
    for (const PeopleVisualsSetting& entry : peopleVisuals)
        if (entry.peopleType == peopleType) return &entry;
    return nullptr;
}

const People::PeopleVisuals* BrovanVisualSettingsInstaller::FindPeopleVisuals(
    Brovan::People::eBrovanPeopleType peopleType) const {
    // The cache is filled when its size differs from the authored list: with 3 entries and an
    // empty cache, 3 are converted.
    if (visuals.size() != peopleVisuals.size()) {
        visuals.clear();
        for (const PeopleVisualsSetting& entry : peopleVisuals)
            visuals.push_back({entry.templatesFolder, entry.templatePrefix, entry.templatesCount});
    }
    // Both lists share one order, so the index found in the authored list also picks the converted
    // entry. With duplicate types the first wins. The returned pointer aims into the cache and
    // lasts only until that is refilled.
    for (std::size_t i = 0; i < peopleVisuals.size(); ++i)
        if (peopleVisuals[i].peopleType == peopleType) return &visuals[i];
    return nullptr;
}

} // namespace Tamsel::Brovan::Game::Installer
