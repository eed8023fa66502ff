/*
 * Looks up draft rows by id in the game data model that the container supplies. A missing model
 * and an id without a row are both left to the caller as a null result.
 */
#include "Game/LawyerAttributes/LawyerDraftStaticModelProvider.h"

#include "Game/Model/BrovanGameStaticModel.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::LawyerAttributes {

LawyerDraftStaticModelProvider::LawyerDraftStaticModelProvider(Platform::DI::DiContainer& container)
    : LawyerDraftStaticModelProvider(container.TryResolve<BrovanGameStaticModel>()) {}

std::shared_ptr<LawyerDraft::DraftStaticModel> LawyerDraftStaticModelProvider::GetDraftStaticModel(
    const std::string& draftId) const {
    return staticModel ? staticModel->GetDraft(draftId) : nullptr;
}

} // namespace Tamsel::Brovan::Game::LawyerAttributes
