#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::City {

// The city module: CitySystem behind ICitySystem, the cities dictionary and the model and controller
// factories, single instances; the zones port's default where the game binds none.
class CityModuleInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::City
