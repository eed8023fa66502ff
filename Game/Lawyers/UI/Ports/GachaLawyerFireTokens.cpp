/*
 * Answers the fire-token question from the spin adapter, passing it the lawyer's stored rarity
 * number as an eRarity; a controller without a model gives 0 and does not reach the spins.
 */
#include "Game/Gacha/UIGachaSpinAdapter.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/UI/Ports/ILawyerFireTokens.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Lawyers {

GachaLawyerFireTokens::GachaLawyerFireTokens(Platform::DI::DiContainer& container)
    : GachaLawyerFireTokens(container.Resolve<Gacha::UIGachaSpinAdapter>()) {}

std::int32_t GachaLawyerFireTokens::GetTokensForFiringLawyer(const LawyerController& lawyer) const {
    const LawyerModel* model = lawyer.Lawyer();
    return model ? spins.GetTokensForFiringLawyer(static_cast<Brovan::LawyerAttributes::eRarity>(model->rarity)) : 0;
}

} // namespace Tamsel::Brovan::Game::Lawyers
