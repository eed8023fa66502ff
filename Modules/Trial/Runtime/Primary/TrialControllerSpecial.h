#pragma once

#include "Modules/Trial/Runtime/Primary/TrialController.h"

namespace Tamsel::Brovan::Trial {

// The game's trial: the special prosecutor against the player.
class TrialControllerSpecial : public TrialController {
public:
    void Inject(Platform::DI::DiContainer& container);

protected:
    void CreateTurnControllers() override;
    Platform::Routines::Routine OnNewTurnInternal(int turnNumber) override;
    Platform::Routines::Routine OnEndTurnInternal() override;

private:
    ITrialDialogService* specialDialogService = nullptr;
};

} // namespace Tamsel::Brovan::Trial
