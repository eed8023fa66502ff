/*
 * Turns the trial's requests to the player into menu calls. Both defence requests open the same
 * argument menu and differ only in the clue they pass; the selection object goes along by
 * reference for the menu to work with, and nothing is returned here.
 */
#include "Game/Trial/TrialPlayerUIService.h"

#include "Game/Trial/Ports/ITrialMenus.h"
#include "Modules/Cases/Runtime/Primary/CaseElementModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Trial {

TrialPlayerUIService::TrialPlayerUIService(Platform::DI::DiContainer& container)
    : TrialPlayerUIService(container.Resolve<ITrialMenus>()) {}

void TrialPlayerUIService::SelectDefenseForPass(Brovan::Cases::CaseController& trialCase,
                                                Brovan::Trial::ITrialPlayerSelection& playerSelection) {
    // The null clue marks that there is no prosecutor's clue to answer.
    menus.ShowArgumentMenu(trialCase, nullptr, playerSelection, false);
}

void TrialPlayerUIService::SelectDefenseForClue(Brovan::Cases::CaseController& trialCase,
                                                std::shared_ptr<Brovan::Cases::CaseElementModel> prosecutorClue,
                                                Brovan::Trial::ITrialPlayerSelection& playerSelection) {
    // The shared pointer came by value, so moving it hands this call's share to the menu without
    // another count.
    menus.ShowArgumentMenu(trialCase, std::move(prosecutorClue), playerSelection, false);
}

void TrialPlayerUIService::ShowVeredict(Brovan::Trial::ITrialCreationData& creationData, float finalVeredict) {
    menus.ShowEndMenu(creationData, finalVeredict);
}

} // namespace Tamsel::Brovan::Game::Trial
