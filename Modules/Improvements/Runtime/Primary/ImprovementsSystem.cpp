/*
 * Builds a zone's tier controller from game-data rows: it looks up the tier, then each improvement
 * it lists, and wraps them in a model and a controller. The system keeps no list of the tiers it
 * makes; the caller owns each one and loads any saved state into it afterwards.
 */
#include "Modules/Improvements/Runtime/Primary/ImprovementsSystem.h"

#include "Modules/Improvements/Runtime/Secondary/IImprovementApplicatorService.h"
#include "Modules/Improvements/Runtime/Secondary/IImprovementBonusProvider.h"
#include "Modules/Improvements/Runtime/Secondary/IImprovementStaticModelsService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Improvements {

// The services are kept by reference, and the applicator and bonuses are passed on to each
// controller, so those two must outlive the tiers as well.
ImprovementsSystem::ImprovementsSystem(const IImprovementStaticModelsService& rows,
                                       IImprovementApplicatorService& applicator,
                                       const IImprovementBonusProvider& bonuses)
    : rows(rows), applicator(applicator), bonuses(bonuses) {}

ImprovementsSystem::ImprovementsSystem(Platform::DI::DiContainer& c)
    : ImprovementsSystem(c.Resolve<IImprovementStaticModelsService>(), c.Resolve<IImprovementApplicatorService>(),
                         c.Resolve<IImprovementBonusProvider>()) {}

std::unique_ptr<ImprovementTierController> ImprovementsSystem::CreateTier(const std::string& tierStaticId,
                                                                          const std::string& localId) const {
    std::shared_ptr<const ImprovementTierStaticModel> tier = rows.FindImprovementTierStaticModel(tierStaticId);
    // An unknown tier id gives null, which the caller has to check.
    if (!tier) {
        Platform::Engine::Log::Error("#Improvement# Improvement tier " + tierStaticId + " not found");
        return nullptr;
    }
    std::vector<std::unique_ptr<ImprovementModel>> improvements;
    for (const std::string& id : tier->improvements) {
        std::shared_ptr<const ImprovementStaticModel> row = rows.FindImprovementStaticModel(id);
        if (!row) {
            Platform::Engine::Log::Error("#Improvement# Improvement " + id + " of tier " + tierStaticId + " not found");
            // A missing row costs only that improvement: the tier is still made, and its progress
            // counts the rows that were found. If none is found, the progress is 1.
            continue;
        }
        improvements.push_back(std::make_unique<ImprovementModel>(std::move(row)));
    }
    // Moving the tier row is possible only here, after the loop has finished reading its
    // improvements.
    return std::make_unique<ImprovementTierController>(
        std::make_unique<ImprovementTierModel>(std::move(tier), std::move(improvements)), localId, applicator, bonuses);
}

} // namespace Tamsel::Brovan::Improvements
