/*
 * Declares the installer that binds the gameplay events listener, plus fallbacks for the menu
 * stack and the saver.
 */
#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Events {

class GameplayEventsInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Events
