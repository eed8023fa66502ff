#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::People {

// The module's own ports where the context binds none: plain models and controllers, one pool of default
// views. The people rows (IPeopleStaticModelsService) come from the game.
class PeopleGameDefaultInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::People
