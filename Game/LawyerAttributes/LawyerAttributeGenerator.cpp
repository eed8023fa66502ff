#include "Game/LawyerAttributes/LawyerAttributeGenerator.h"

#include "Modules/LawyerAttributes/Runtime/Primary/IAttributeGenerator.h"
#include "Modules/LawyerDraft/Runtime/Primary/ILawyerDraftService.h"
#include "Modules/LawyerDraft/Runtime/Secondary/ILawyerDraftStaticModelProvider.h"
#include "Modules/Prestige/Runtime/Primary/IPrestigeRankProvider.h"
#include "Modules/Skills/Runtime/Primary/IActiveSkill.h"
#include "Modules/Skills/Runtime/Primary/ISkillService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::Lawyers {

using Brovan::LawyerAttributes::AttributeModel;

LawyerAttributeGenerator::LawyerAttributeGenerator(Platform::DI::DiContainer& container)
    : LawyerAttributeGenerator(Collaborators{container.Resolve<Brovan::LawyerAttributes::IAttributeGenerator>(),
                                             container.Resolve<Brovan::LawyerDraft::ILawyerDraftService>(),
                                             container.Resolve<Brovan::LawyerDraft::ILawyerDraftStaticModelProvider>(),
                                             container.TryResolve<Brovan::Prestige::IPrestigeRankProvider>(),
                                             container.TryResolve<Brovan::Skills::ISkillService>()}) {}

void LawyerAttributeGenerator::Initialize() { c.attributeGenerator.Initialize(); }

void LawyerAttributeGenerator::Dispose() { c.attributeGenerator.Dispose(); }

std::vector<AttributeModel> LawyerAttributeGenerator::GenerateAttributesFromDraftPrefix(const std::string& draftPrefix,
                                                                                        bool isPremium) {
    if (!isPremium && c.skills) {
        if (Brovan::Skills::IActiveSkill* skill = c.skills->SearchActiveSkill(Brovan::Skills::eSkillType::RARE_DRAFT)) {
            if (auto row = c.draftRows.GetDraftStaticModel(skill->ProcedureAffected())) {
                skill->EffectApplied();
                return GenerateAttributesFromDraft(*row, false);
            }
            // A skill row naming no draft row spends nothing: the lawyer is drafted as without the skill.
            Platform::Engine::Log::Error("#LawyerAttributes# the RARE_DRAFT skill names no draft row " +
                                         skill->ProcedureAffected());
        }
    }
    const auto draft = c.draftService.GetRandomDraft(draftPrefix);
    if (!draft) return {};
    return GenerateAttributesFromDraft(*draft, isPremium);
}

std::vector<AttributeModel> LawyerAttributeGenerator::GenerateAttributesFromDraft(
    const Brovan::LawyerDraft::DraftStaticModel& draftStaticModel, bool isPremium) {
    const auto rows = c.attributeGenerator.GetAttributes(draftStaticModel.quantity, draftStaticModel.rarity);
    const auto rank = GetPrestigeRank(isPremium);
    const float rankMultiplier = rank ? rank->attributeMultiplier : 0.0f;
    std::vector<AttributeModel> attributes;
    attributes.reserve(rows.size());
    for (const auto& row : rows) attributes.emplace_back(row, AttributeModel::GetAttributeValue(*row, rankMultiplier));
    return attributes;
}

std::shared_ptr<Brovan::Prestige::PrestigeRankStaticModel> LawyerAttributeGenerator::GetPrestigeRank(
    bool isPremium) const {
    if (!c.prestigeRanks) return nullptr;
    if (isPremium)
        if (auto next = c.prestigeRanks->GetNextPrestigeRankStaticModel()) return next;
    return c.prestigeRanks->GetCurrentPrestigeRankStaticModel();
}

} // namespace Tamsel::Brovan::Game::Lawyers
