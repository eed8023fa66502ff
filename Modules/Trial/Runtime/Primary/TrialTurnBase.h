#pragma once

#include "Modules/TurnsManager/Runtime/Primary/ITurnEntity.h"
#include "Platform/Routines/Routine.h"

#include <cstdint>
#include <memory>

namespace Tamsel::Brovan::Cases {
class CaseElementModel;
}

namespace Tamsel::Brovan::Trial {

class ITrialDialogService;
class ITrialTheatreService;
class TrialModel;

// A side of the trial. The trial owns its sides and disposes them before its model and ports.
class TrialTurnBase : public TurnsManager::ITurnEntity {
public:
    TrialTurnBase(TrialModel& model, ITrialTheatreService& theatre, ITrialDialogService& dialog)
        : model(model), theatre(theatre), dialog(dialog) {}

    void Initialize(TurnsManager::TurnsModel& value) override { turnsModel = &value; }
    void ForceEndTurn() override {}
    void Dispose() override {}

protected:
    // The prosecutor presents the clue: its staging, the clue's mark, its action and its line.
    Platform::Routines::Routine ProsecutorPlays(std::shared_ptr<Cases::CaseElementModel> clue,
                                                std::int32_t visualIndex);
    // The prosecutor has nothing left to present.
    Platform::Routines::Routine ProsecutorPasses();

    TrialModel& model;
    ITrialTheatreService& theatre;
    ITrialDialogService& dialog;
    TurnsManager::TurnsModel* turnsModel = nullptr;
};

} // namespace Tamsel::Brovan::Trial
