/*
 * Turns a draft row into a lawyer's attribute list. The prefix entry point first picks the row,
 * from the active rare-draft skill or from the draft service, and hands it to
 * GenerateAttributesFromDraft, which draws the attribute rows and values them with the rank
 * multiplier. Initialize and Dispose are passed on to the attribute generator.
 */
#include "Game/LawyerAttributes/LawyerAttributeGenerator.h"

#include "Modules/LawyerAttributes/Runtime/Primary/IAttributeGenerator.h"
#include "Modules/LawyerDraft/Runtime/Primary/ILawyerDraftService.h"
#include "Modules/LawyerDraft/Runtime/Secondary/ILawyerDraftStaticModelProvider.h"
#include "Modules/Prestige/Runtime/Primary/IPrestigeRankProvider.h"
#include "Modules/Skills/Runtime/Primary/IActiveSkill.h"
#include "Modules/Skills/Runtime/Primary/ISkillService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::LawyerAttributes {

using Brovan::LawyerAttributes::AttributeModel;

LawyerAttributeGenerator::LawyerAttributeGenerator(Platform::DI::DiContainer& container)
    : LawyerAttributeGenerator(Services{container.Resolve<Brovan::LawyerAttributes::IAttributeGenerator>(),
                                        container.Resolve<LawyerDraft::ILawyerDraftService>(),
                                        container.Resolve<LawyerDraft::ILawyerDraftStaticModelProvider>(),
                                        container.Resolve<Prestige::IPrestigeRankProvider>(),
                                        container.Resolve<Skills::ISkillService>()}) {}

void LawyerAttributeGenerator::Initialize() { services.attributes.Initialize(); }

void LawyerAttributeGenerator::Dispose() { services.attributes.Dispose(); }

std::vector<AttributeModel> LawyerAttributeGenerator::GenerateAttributesFromDraftPrefix(const std::string& draftPrefix,
                                                                                        bool isPremium) {
    if (!isPremium) {
        // Premium lawyers skip this search altogether, so they can neither take the rare row nor
        // spend a use of the skill.
        if (Skills::IActiveSkill* rare = services.skills.SearchActiveSkill(Skills::eSkillType::RARE_DRAFT)) {
            // A skill naming no draft row leaves the lawyer to the ordinary draw, and keeps its use.
            if (auto row = services.draftRows.GetDraftStaticModel(rare->ProcedureAffected())) {
                // The use is spent only once the row is found; spending it earlier would charge
                // the player for a lawyer drawn the ordinary way.
                rare->EffectApplied();
                return GenerateAttributesFromDraft(*row, false);
            }
            Platform::Engine::Log::Error("#LawyerAttributes# The rare draft " + rare->ProcedureAffected() +
                                         " has no draft row");
        }
    }
    // No row numbered 1 under the prefix: a lawyer without attributes.
    auto draft = services.drafts.GetRandomDraft(draftPrefix);
    if (!draft) return {};
    return GenerateAttributesFromDraft(*draft, isPremium);
}

std::vector<AttributeModel> LawyerAttributeGenerator::GenerateAttributesFromDraft(
    const LawyerDraft::DraftStaticModel& draftStaticModel, bool isPremium) {
    // Read once, so that all attributes of one lawyer are valued at the same rank.
    const float multiplier = RankMultiplier(isPremium);
    std::vector<AttributeModel> attributes;
    for (const auto& row : services.attributes.GetAttributes(draftStaticModel.quantity, draftStaticModel.rarity))
        if (row) attributes.emplace_back(row, AttributeModel::GetAttributeValue(*row, multiplier));
    return attributes;
}

float LawyerAttributeGenerator::RankMultiplier(bool isPremium) const {
    auto rank = isPremium ? services.ranks.GetNextPrestigeRankStaticModel() : nullptr;
    // Reached with null both for ordinary lawyers and for premium ones that have no next rank.
    if (!rank) rank = services.ranks.GetCurrentPrestigeRankStaticModel();
    // With no rank at all the multiplier is 0, not 1: it scales the part added to the base value.
    return rank ? rank->attributeMultiplier : 0.0f;
}

} // namespace Tamsel::Brovan::Game::LawyerAttributes
