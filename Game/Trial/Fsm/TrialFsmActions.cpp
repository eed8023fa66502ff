/*
 * Passes the court dialogs' actions on to the theatre, which is looked up once at injection. An
 * action finishes inside its own OnEnter, with or without a theatre, so a machine that has none
 * still moves on.
 */
#include "Game/Trial/Fsm/TrialFsmActions.h"

#include "Game/Trial/TrialTheatreService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Fsm/ActionParameters.h"
#include "Platform/Fsm/ActionRegistry.h"

namespace Tamsel::Brovan::Game::Trial {

void TrialFsmBaseAction::Inject(Platform::DI::DiContainer& container) {
    Action::Inject(container);
    theatre = container.TryResolve<TrialTheatreService>();
}

void TrialFocusOnCharacter::Bind(Platform::Fsm::ActionParameters& parameters) {
    // Pairs the names used in the machine's data with the enum's values; renaming one here breaks
    // data that holds the old name.
    parameters.Choice("character", character,
                      {{"Partner", eTrialCharacter::Partner},
                       {"Prosecutor", eTrialCharacter::Prosecutor},
                       {"Judge", eTrialCharacter::Judge}});
    parameters.Bind("animationName", animationName);
}

void TrialFocusOnCharacter::OnEnter() {
    // Finish follows directly, so the action does not wait for the zoom or the animation.
    if (Theatre()) Theatre()->ZoomOn(character, animationName.Value());
    Finish();
}

void TrialSitAllCharacters::OnEnter() {
    if (Theatre()) Theatre()->SitAllCharacters();
    Finish();
}

void RegisterTrialFsmActions() {
    Platform::Fsm::ActionRegistry::Register<TrialFocusOnCharacter>("TrialFocusOnCharacter");
    Platform::Fsm::ActionRegistry::Register<TrialSitAllCharacters>("TrialSitAllCharacters");
}

} // namespace Tamsel::Brovan::Game::Trial
