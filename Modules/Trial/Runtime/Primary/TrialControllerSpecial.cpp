/*
 * Varies the base trial in one point: the prosecutor is the special one, while the player's side
 * and the course of the turns stay the same.
 */
#include "Modules/Trial/Runtime/Primary/TrialControllerSpecial.h"

#include "Modules/Trial/Runtime/Primary/TrialTurnPlayer.h"
#include "Modules/Trial/Runtime/Primary/TrialTurnProsecutorSpecial.h"
#include "Modules/Trial/Runtime/Secondary/ITrialDialogService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Trial {

using Platform::Routines::Routine;

void TrialControllerSpecial::Inject(Platform::DI::DiContainer& container) {
    // The base ports are needed too, since CreateTurnControllers hands them on by reference.
    TrialController::Inject(container);
    specialDialogService = &container.Resolve<ITrialDialogService>();
}

void TrialControllerSpecial::CreateTurnControllers() {
    // Added first, as in the base trial; unlike the base's prosecutor it is given no random
    // source.
    AddTurnEntity(std::make_unique<TrialTurnProsecutorSpecial>(*model, *trialTheatreService, *specialDialogService));
    AddTurnEntity(
        std::make_unique<TrialTurnPlayer>(*model, *trialTheatreService, *dialogService, *operationsUIService));
}

Routine TrialControllerSpecial::OnNewTurnInternal(int) { co_return; }

Routine TrialControllerSpecial::OnEndTurnInternal() { co_return; }

} // namespace Tamsel::Brovan::Trial
