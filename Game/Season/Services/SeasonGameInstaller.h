#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Season {

// Binds the season's game services as the seasons system's ports, and the stand-ins of the prize claims and the
// season facade. Each gives way to one bound already (tests bind recording ones above the scene).
class SeasonGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
    // The season's procedure rules, bound before the procedures' and the zones' installers, whose stand-ins of
    // them give way to these.
    static void BindProceduresFeature(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Game::Season
