#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game {

// The save for the game's root: the save core over BrovanGamePersistentModel, its generator, the load
// service and the zones' view of the root, all single instances; and, until the game systems land, a
// stand-in for each system's save port (each system's issue replaces its line with its own binding).
class BrovanSaveGameInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Game
