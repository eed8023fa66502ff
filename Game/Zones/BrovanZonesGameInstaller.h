#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Zones {
class BrovanZoneKinds;
}

namespace Tamsel::Brovan::Game::Zones {

// The game zones' services: the kinds by controller type with the model and controller factories, the row
// lookup, the in-scene finder, the building rules, bonuses, money and job durations, the marker pools, the
// zones' part of the save and the zone events. Each binding gives way to one made before it.
class BrovanZonesGameInstaller {
public:
    void InstallBindings(Platform::DI::DiContainer& container);
    // The game's zone kinds: "Reception" and "ReceptionBooth".
    static void AddKinds(Brovan::Zones::BrovanZoneKinds& kinds);
};

} // namespace Tamsel::Brovan::Game::Zones
