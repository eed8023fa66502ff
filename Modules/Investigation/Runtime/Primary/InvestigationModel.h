#pragma once

#include "Modules/Investigation/Runtime/Primary/InvestigationStaticModel.h"

#include <memory>
#include <string>

namespace Tamsel::Brovan::Investigation {

// The runtime state of one investigation: locked (neither flag), in progress, or unlocked; never locked again.
class InvestigationModel {
public:
    // The row is shared with the game data.
    explicit InvestigationModel(std::shared_ptr<const InvestigationStaticModel> staticModel)
        : staticModel(std::move(staticModel)) {}

    const InvestigationStaticModel& StaticModel() const { return *staticModel; }
    const std::string& Id() const { return staticModel->id; }

    // Starts the research time; an unlocked investigation stays as it is.
    void StartInvestigation();
    void FinishInvestigation();

    bool IsUnlocked = false;
    bool InProgress = false;
    // Seconds left while in progress.
    float UnlockTimeLeft = 0.0f;

private:
    std::shared_ptr<const InvestigationStaticModel> staticModel;
};

} // namespace Tamsel::Brovan::Investigation
