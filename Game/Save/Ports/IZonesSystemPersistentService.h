#pragma once

#include "Game/Save/BrovanGamePersistentModel.h"
#include "Game/Save/Ports/IPersistentDataPort.h"

namespace Tamsel::Brovan::Game {

// The zones' part of the save: one record per zone built or being built, and a step run with the same
// records once people and lawyers are restored.
class IZonesSystemPersistentService : public IPersistentDataPort<BrovanZonesPersistentData> {
public:
    virtual void PostLoad(const std::optional<BrovanZonesPersistentData>& zones) = 0;
};

} // namespace Tamsel::Brovan::Game
