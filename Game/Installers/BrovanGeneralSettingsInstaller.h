#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Installer {

// The game scene's settings, each read from its file under Data/Settings and bound as one instance, in this
// order: the people views pool's (BrovanPeopleViewsPoolSettings.json), the save's (SaveSettings.json), the day clock's
// (TimeServiceSettings.json) and the balance (BalanceSettings.json), then the zone settings under IZoneSettings
// (ZoneDefaultSettings.json, whose first build speed factor must be above 0). Away, time-to-gems and builder views pool
// join in their places (away and time-to-gems after the balance, the builders' before the zones') as their systems
// land. A refused file raises ResolveError with its message.
class BrovanGeneralSettingsInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Game::Installer
