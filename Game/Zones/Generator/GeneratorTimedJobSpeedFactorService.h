#pragma once

#include "packages/timed-jobs/Runtime/Secondary/ITimedJobSpeedFactorService.h"

#include <string>
#include <utility>

namespace Tamsel::Brovan::Skills {
class ISkillService;
}

namespace Tamsel::Brovan::Game::Zones {

// The speed of one generator's job: the value of an active faster-generator skill for the generator's
// document, else 1. Asked on every tick, so the skill hears of its effect on every tick.
class GeneratorTimedJobSpeedFactorService : public Tamsel::TimedJobs::ITimedJobSpeedFactorService {
public:
    GeneratorTimedJobSpeedFactorService(std::string documentId, const Skills::ISkillService* skills)
        : documentId(std::move(documentId)), skills(skills) {}

    float GetSpeedFactor() override;

private:
    std::string documentId;
    const Skills::ISkillService* skills;
};

} // namespace Tamsel::Brovan::Game::Zones
