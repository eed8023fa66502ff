#pragma once

#include "Modules/Trial/Runtime/Primary/TrialAction.h"

#include <cstdint>

namespace Tamsel::Brovan::Cases {
class CaseController;
class CaseModel;
} // namespace Tamsel::Brovan::Cases

namespace Tamsel::Brovan::Trial {

class ITrialCreationData;

// One trial's state: the host, its case, the verdict counter and both sides' actions of the turn.
class TrialModel {
public:
    // The case must have its model.
    TrialModel(ITrialCreationData& creationData, Cases::CaseController& trialCase)
        : CreationData(creationData), TrialCase(trialCase) {}

    const Cases::CaseModel& Case() const;

    // The counter in [-1, 1], kept in twentieths so that sums of the weights are exact.
    float currentResolutionCounter() const { return static_cast<float>(currentResolutionUnits) / UNITS; }
    static constexpr std::int32_t UNITS = 20;

    ITrialCreationData& CreationData;
    Cases::CaseController& TrialCase;
    std::int32_t currentResolutionUnits = 0;
    TrialAction currentPlayerAction;
    TrialAction currentProsecutorAction;
};

} // namespace Tamsel::Brovan::Trial
