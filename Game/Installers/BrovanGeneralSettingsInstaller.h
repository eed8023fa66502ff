#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Installer {

// The game scene's settings, each read from its file under Data/Settings and bound as one instance, in this
// order: the people views pool's (BrovanPeopleViewsPoolSettings.json), the save's (SaveSettings.json), the day clock's
// (TimeServiceSettings.json) and the balance (BalanceSettings.json), the builder views pools'
// (BuilderViewsPoolSettings.json), then the zone settings under IZoneSettings (ZoneDefaultSettings.json, whose first
// build speed factor must be above 0) and the time-to-gems settings. Away joins after the balance as it lands. A
// refused file raises ResolveError with its message.
class BrovanGeneralSettingsInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Game::Installer
