/*
 * Hands the skills' two requests, a new draft and a new worker speed, straight to the draft system
 * and the delivery workers' port, both held by reference and resolved from the container.
 */
#include "Game/LawyerDraft/DraftSkillStaff.h"

#include "Game/Bonuses/Ports/IDeliveryWorkersSpeed.h"
#include "Game/LawyerDraft/LawyerDraftSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Lawyers {

DraftSkillStaff::DraftSkillStaff(Platform::DI::DiContainer& container)
    : DraftSkillStaff(container.Resolve<LawyerDraftSystem>(), container.Resolve<Bonuses::IDeliveryWorkersSpeed>()) {}

void DraftSkillStaff::GenerateDraftCandidates() { draft.GenerateCandidates(); }

void DraftSkillStaff::UpdateDeliveryWorkersSpeed() { deliveryWorkers.UpdateDeliveryWorkersSpeed(); }

} // namespace Tamsel::Brovan::Game::Lawyers
