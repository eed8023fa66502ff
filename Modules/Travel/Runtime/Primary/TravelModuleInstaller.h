#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Travel {

// Binds ITravelService, a single instance over the game's scene changer and travel events listener.
class TravelModuleInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Brovan::Travel
