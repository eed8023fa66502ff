#pragma once

#include "Modules/Improvements/Runtime/Primary/ImprovementTierController.h"

#include <memory>
#include <string>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Improvements {

class IImprovementStaticModelsService;

// Makes tiers from their rows.
class ImprovementsSystem {
public:
    ImprovementsSystem(const IImprovementStaticModelsService& rows, IImprovementApplicatorService& applicator,
                       const IImprovementBonusProvider& bonuses);
    explicit ImprovementsSystem(Platform::DI::DiContainer& container);

    // The tier at level 0 with no prize given, for zone localId; null (and logged) for a tier id without a row.
    // An improvement id without a row is left out of the tier.
    std::unique_ptr<ImprovementTierController> CreateTier(const std::string& tierStaticId,
                                                          const std::string& localId) const;

private:
    const IImprovementStaticModelsService& rows;
    IImprovementApplicatorService& applicator;
    const IImprovementBonusProvider& bonuses;
};

} // namespace Tamsel::Brovan::Improvements
