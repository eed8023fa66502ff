#pragma once

#include "packages/timed-jobs/Runtime/Secondary/ITimedJobDurationProvider.h"

namespace Tamsel::Brovan::Game::Zones {

// A zone's own jobs last what the zone works out; other zones' jobs last nothing here.
class BrovanZonesTimedJobDurationProvider : public Tamsel::TimedJobs::ITimedJobDurationProvider {
public:
    float GetJobDuration(Tamsel::Zones::ZoneController& zone, std::int32_t type) override;
};

} // namespace Tamsel::Brovan::Game::Zones
