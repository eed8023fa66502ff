/*
 * Declares the adapter between the trial module's player interface and the game's menus. It holds
 * no trial state of its own: case, selection and verdict data come in with each call and go
 * straight to the menus.
 */
#pragma once

#include "Modules/Trial/Runtime/Secondary/ITrialPlayerUIService.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Trial {

class ITrialMenus;

// The player's side of the trial through the argument menu and the end menu.
class TrialPlayerUIService : public Brovan::Trial::ITrialPlayerUIService {
public:
    // Needs ITrialMenus to be bound by the time the service is built; it then delegates to the
    // constructor below.
    explicit TrialPlayerUIService(Platform::DI::DiContainer& container);
    explicit TrialPlayerUIService(ITrialMenus& menus) : menus(menus) {}

    void SelectDefenseForPass(Brovan::Cases::CaseController& trialCase,
                              Brovan::Trial::ITrialPlayerSelection& playerSelection) override;
    void SelectDefenseForClue(Brovan::Cases::CaseController& trialCase,
                              std::shared_ptr<Brovan::Cases::CaseElementModel> prosecutorClue,
                              Brovan::Trial::ITrialPlayerSelection& playerSelection) override;
    void ShowVeredict(Brovan::Trial::ITrialCreationData& creationData, float finalVeredict) override;

private:
    // Not owned, so the menus must outlive this service.
    ITrialMenus& menus;
};

} // namespace Tamsel::Brovan::Game::Trial
