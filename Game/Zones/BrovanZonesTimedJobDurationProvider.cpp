/*
 * Asks the zone itself for the length of its job through IBrovanJobDurationZone; a zone without
 * that interface gives 0, and the job type is ignored.
 */
#include "Game/Zones/BrovanZonesTimedJobDurationProvider.h"

#include "Modules/Zones/Runtime/Primary/IBrovanJobDurationZone.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"

namespace Tamsel::Brovan::Game::Zones {

float BrovanZonesTimedJobDurationProvider::GetJobDuration(Tamsel::Zones::ZoneController& zone, std::int32_t) {
    const auto* timed = dynamic_cast<const Brovan::Zones::IBrovanJobDurationZone*>(&zone);
    return timed ? timed->GetJobDuration() : 0.0f;
}

} // namespace Tamsel::Brovan::Game::Zones
