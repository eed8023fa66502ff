#pragma once

#include "packages/zones/Runtime/Secondary/ISlotEventsListener.h"

namespace Tamsel::Brovan::Game::Zones {

// The game follows no slot's assignment: people and zones track their own slots.
class BrovanSlotEventsListener : public Tamsel::Zones::ISlotEventsListener {
public:
    void OnSlotAssigned(Tamsel::Zones::SlotController&) override {}
    void OnSlotFreed(Tamsel::Zones::SlotController&) override {}
};

} // namespace Tamsel::Brovan::Game::Zones
