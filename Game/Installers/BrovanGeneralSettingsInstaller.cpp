/*
 * Binds the game scene's settings types in the container, each paired with the name of the file it
 * is read from. That name is independent of the type's own: BrovanZoneSettings, for example, is
 * read under "ZoneDefaultSettings", so renaming a type leaves its file alone. The zone settings
 * are also reachable through an interface.
 */
#include "Game/Installers/BrovanGeneralSettingsInstaller.h"

#include "Game/People/BrovanPeopleViewsPoolSettings.h"
#include "Modules/Builders/Runtime/Primary/BuilderViewsPoolService.h"
#include "Game/Settings/BalanceSettings.h"
#include "Game/Settings/BrovanZoneSettings.h"
#include "Game/TimeToGems/TimeToGemsService.h"
#include "Game/Tutorial/TutorialSettings.h"
#include "packages/savecore/Runtime/Primary/SaveSettings.h"
#include "packages/time/Runtime/Primary/TimeService.h"
#include "Platform/Settings/BindSettings.h"

namespace Tamsel::Brovan::Game::Installer {

void BrovanGeneralSettingsInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    using Platform::Settings::BindSettings;
    BindSettings<People::BrovanPeopleViewsPoolSettings>(container, "BrovanPeopleViewsPoolSettings");
    BindSettings<Save::SaveSettings>(container, "SaveSettings");
    BindSettings<Tamsel::Time::TimeService::Settings>(container, "TimeServiceSettings");
    BindSettings<Settings::BalanceSettings>(container, "BalanceSettings");
    BindSettings<Brovan::Builders::BuilderViewsPoolService::Settings>(container, "BuilderViewsPoolSettings");
    BindSettings<Settings::BrovanZoneSettings>(container, "ZoneDefaultSettings");
    // FromResolve forwards the interface to the BrovanZoneSettings bound just above, so both
    // requests read the same values; without that binding the interface would have nothing to
    // resolve to.
    container.Bind<Tamsel::Zones::IZoneSettings>().To<Settings::BrovanZoneSettings>().FromResolve();
    BindSettings<TimeToGems::TimeToGemsService::Settings>(container, "TimeToGemsSettings");
    BindSettings<Tutorial::TutorialSettings>(container, "TutorialSettings");
}

} // namespace Tamsel::Brovan::Game::Installer
