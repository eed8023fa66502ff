#pragma once

#include "Game/Save/Ports/DefaultPersistentDataPort.h"
#include "Game/Save/Ports/IZonesSystemPersistentService.h"

namespace Tamsel::Brovan::Game {

// Stand-in until the zones land: keeps the records it was handed; the post-load step does nothing.
class DefaultZonesSystemPersistentService : public IZonesSystemPersistentService {
public:
    std::optional<BrovanZonesPersistentData> GeneratePersistentData() override { return held.GeneratePersistentData(); }
    void LoadPersistentData(const std::optional<BrovanZonesPersistentData>& zones) override {
        held.LoadPersistentData(zones);
    }
    void PostLoad(const std::optional<BrovanZonesPersistentData>&) override {}

private:
    DefaultPersistentDataPort<BrovanZonesPersistentData> held;
};

} // namespace Tamsel::Brovan::Game
