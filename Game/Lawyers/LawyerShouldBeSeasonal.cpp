/*
 * Leaves giving a season to the optional season feature, and reads the result from the lawyer
 * itself.
 */
#include "Game/Lawyers/LawyerShouldBeSeasonal.h"

#include "Game/Lawyers/LawyerController.h"
#include "Modules/Season/Runtime/Secondary/ISeasonProceduresFeature.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Lawyers {

LawyerShouldBeSeasonal::LawyerShouldBeSeasonal(Platform::DI::DiContainer& container)
    : LawyerShouldBeSeasonal(container.TryResolve<Brovan::Season::ISeasonProceduresFeature>()) {}

void LawyerShouldBeSeasonal::CheckLawyerSeasonalProcedure(LawyerController& lawyer) {
    if (seasonProcedures) seasonProcedures->CheckLawyerSeasonalProcedure(lawyer);
}

bool LawyerShouldBeSeasonal::HasLawyerSeasonalProcedure(const LawyerController& lawyer) const {
    // Any season set on the lawyer counts; it is not compared with the current one, and the
    // feature is not asked.
    return !lawyer.Season().empty();
}

} // namespace Tamsel::Brovan::Game::Lawyers
