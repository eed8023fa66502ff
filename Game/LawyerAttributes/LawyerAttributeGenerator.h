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
}
namespace Tamsel::Brovan::Skills {
class ISkillService;
}

namespace Tamsel::Brovan::Game::LawyerAttributes {

// A new lawyer's attributes: drawn from a draft row of the prefix by weight, or, for a draft lawyer while a
// rare-draft skill is active, from the skill's own draft row (one use of the skill per lawyer). The values follow
// the player's prestige rank; a spin lawyer's the next rank's.
class LawyerAttributeGenerator : public LawyerDraft::ILawyerAttributeGenerator {
public:
    struct Services {
        Brovan::LawyerAttributes::IAttributeGenerator& attributes;
        LawyerDraft::ILawyerDraftService& drafts;
        const LawyerDraft::ILawyerDraftStaticModelProvider& draftRows;
        const Prestige::IPrestigeRankProvider& ranks;
        const Skills::ISkillService& skills;
    };

    explicit LawyerAttributeGenerator(Services services) : services(services) {}
    explicit LawyerAttributeGenerator(Platform::DI::DiContainer& container);

    void Initialize() override;
    void Dispose() override;
    std::vector<Brovan::LawyerAttributes::AttributeModel> GenerateAttributesFromDraftPrefix(
        const std::string& draftPrefix, bool isPremium) override;
    std::vector<Brovan::LawyerAttributes::AttributeModel> GenerateAttributesFromDraft(
        const LawyerDraft::DraftStaticModel& draftStaticModel, bool isPremium) override;

private:
    // The rank's multiplier of the attribute values: the next rank's for a spin lawyer when there is one.
    float RankMultiplier(bool isPremium) const;

    Services services;
};

} // namespace Tamsel::Brovan::Game::LawyerAttributes
