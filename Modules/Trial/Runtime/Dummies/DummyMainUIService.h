#pragma once

#include "Modules/Trial/Runtime/Secondary/ITrialMainUIService.h"

namespace Tamsel::Brovan::Trial {

// Logs the header's calls; each display takes 1 s.
class DummyMainUIService : public ITrialMainUIService {
public:
    float SetTurns(std::int32_t turnActual, std::int32_t turnMax) override;
    float SetActualVeredict(float veredictCounter) override;
    void OnTurnsStart() override;
};

} // namespace Tamsel::Brovan::Trial
