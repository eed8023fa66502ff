#pragma once

#include "Modules/LawyerDraft/Runtime/Primary/ILawyerAttributeGenerator.h"

#include <memory>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::LawyerAttributes {
class IAttributeGenerator;
}
namespace Tamsel::Brovan::LawyerDraft {
class ILawyerDraftService;
class ILawyerDraftStaticModelProvider;
} // namespace Tamsel::Brovan::LawyerDraft
namespace Tamsel::Brovan::Prestige {
class IPrestigeRankProvider;
struct PrestigeRankStaticModel;
} // namespace Tamsel::Brovan::Prestige
namespace Tamsel::Brovan::Skills {
class ISkillService;
}

namespace Tamsel::Brovan::Game::Lawyers {

// A new lawyer's attributes: a draft row of the prefix picked by weight (while a RARE_DRAFT skill is active, a
// draft lawyer takes the skill's row and spends one use), its rows drawn, valued at the current prestige rank, a
// spin lawyer's one rank ahead.
class LawyerAttributeGenerator : public Brovan::LawyerDraft::ILawyerAttributeGenerator {
public:
    struct Collaborators {
        Brovan::LawyerAttributes::IAttributeGenerator& attributeGenerator;
        Brovan::LawyerDraft::ILawyerDraftService& draftService;
        const Brovan::LawyerDraft::ILawyerDraftStaticModelProvider& draftRows;
        const Brovan::Prestige::IPrestigeRankProvider* prestigeRanks;
        const Brovan::Skills::ISkillService* skills;
    };

    explicit LawyerAttributeGenerator(Collaborators collaborators) : c(collaborators) {}
    explicit LawyerAttributeGenerator(Platform::DI::DiContainer& container);

    void Initialize() override;
    void Dispose() override;
    // No attributes when the prefix has no row to pick.
    std::vector<Brovan::LawyerAttributes::AttributeModel> GenerateAttributesFromDraftPrefix(
        const std::string& draftPrefix, bool isPremium) override;
    std::vector<Brovan::LawyerAttributes::AttributeModel> GenerateAttributesFromDraft(
        const Brovan::LawyerDraft::DraftStaticModel& draftStaticModel, bool isPremium) override;

    // The next rank for a spin lawyer while there is one, else the current; null without ranks.
    std::shared_ptr<Brovan::Prestige::PrestigeRankStaticModel> GetPrestigeRank(bool isPremium) const;

private:
    Collaborators c;
};

} // namespace Tamsel::Brovan::Game::Lawyers
