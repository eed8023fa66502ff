#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Lawyers {

// The hiring draft (also the lawyers' draft and the one the time away ticks), its offer rules, the draft rows of
// the game data, the new lawyers' attributes, and the draft the skills renew.
class LawyerDraftGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Lawyers
