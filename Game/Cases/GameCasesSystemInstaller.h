#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Cases {

// The cases module, the game's case system and the module's ports over the game data and the engine's log;
// the case clients as people of the registry unless the game's people bind theirs first.
class GameCasesSystemInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Game::Cases
