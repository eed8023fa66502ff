#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Lawyers {

// The attributes' answers of the game: the rows of the game data, the unlock by built zones, the effect on the
// bonuses, and the lawyer cards' rows and value texts.
class LawyerAttributesGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Lawyers
