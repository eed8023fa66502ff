#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Trial {

// Binds the game's trial ports (theatre, dialog, header, player menus, events), the characters provider
// factory, the dialog service, and the local camera moves, header and menus unless the game bound its own;
// registers the court dialogs' actions. The dialog scripts' runner comes from DialogFromFileInstaller.
class TrialGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Trial
