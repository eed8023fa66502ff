/*
 * Finds the tokens that firing a lawyer gives back in the game configuration's FireLawyerTokens
 * table, keyed by the lower-case rarity name, so RARE is looked up as "rare". A missing static
 * model, configuration, lawyer model or table entry gives 0.
 */
#include "Core/Game/Settings/BrovanConfigurationStaticModel.h"
#include "Core/Game/Utils/StringExtensions.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/UI/Ports/ILawyerFireTokens.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Modules/LawyerAttributes/Runtime/Primary/eRarity.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Lawyers {

ConfigLawyerFireTokens::ConfigLawyerFireTokens(Platform::DI::DiContainer& container)
    : ConfigLawyerFireTokens(container.TryResolve<BrovanGameStaticModel>()) {}

std::int32_t ConfigLawyerFireTokens::GetTokensForFiringLawyer(const LawyerController& lawyer) const {
    const auto configuration = staticModel ? staticModel->GetConfiguration() : nullptr;
    // A dynamic_cast of null gives null, so a missing configuration and one of another type meet
    // the same check below.
    const auto* game = dynamic_cast<const Core::Game::Settings::BrovanConfigurationStaticModel*>(configuration.get());
    const LawyerModel* model = lawyer.Lawyer();
    if (!game || !model) return 0;
    const std::string rarity = Core::Game::Utils::StringExtensions::ToLower(
        Brovan::LawyerAttributes::ToString(static_cast<Brovan::LawyerAttributes::eRarity>(model->rarity)));
    const auto found = game->FireLawyerTokens.find(rarity);
    return found == game->FireLawyerTokens.end() ? 0 : found->second;
}

} // namespace Tamsel::Brovan::Game::Lawyers
