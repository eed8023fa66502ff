#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::City {

// The game's city ports, single instances: the listener, the scene service, the city rows, the city's saved
// data, the progress, the walking grid's rescan, and the city level in the save.
class BrovanCityGameInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Game::City
