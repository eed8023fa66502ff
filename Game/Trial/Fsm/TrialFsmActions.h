#pragma once

#include "Game/Trial/eTrialCharacter.h"
#include "Platform/Fsm/Action.h"
#include "Platform/Fsm/MachineValue.h"

#include <string>

namespace Tamsel::Brovan::Game::Trial {

class TrialTheatreService;

// The base of the court dialogs' actions: the theatre that stages them.
class TrialFsmBaseAction : public Platform::Fsm::Action {
public:
    void Inject(Platform::DI::DiContainer& container) override;

protected:
    TrialTheatreService* Theatre() const { return theatre; }

private:
    TrialTheatreService* theatre = nullptr;
};

// "TrialFocusOnCharacter": zooms on the character, who plays the animation, and finishes.
class TrialFocusOnCharacter final : public TrialFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    eTrialCharacter character = eTrialCharacter::Partner;
    Platform::Fsm::MachineValue<std::string> animationName;
};

// "TrialSitAllCharacters": sits the partner, the judge and the prosecutor, and finishes.
class TrialSitAllCharacters final : public TrialFsmBaseAction {
public:
    void OnEnter() override;
};

// Registers both by name (idempotent).
void RegisterTrialFsmActions();

} // namespace Tamsel::Brovan::Game::Trial
