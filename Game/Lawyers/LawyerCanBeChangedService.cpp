/*
 * Answers whether lawyers may be changed from a single balance setting, read anew at each
 * question.
 */
#include "Game/Lawyers/LawyerCanBeChangedService.h"

#include "Game/Settings/BalanceSettings.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Lawyers {

LawyerCanBeChangedService::LawyerCanBeChangedService(Platform::DI::DiContainer& container)
    : LawyerCanBeChangedService(container.Resolve<Settings::BalanceSettings>()) {}

// A minimum of 0 gives true, a minimum of 1 gives false.
bool LawyerCanBeChangedService::CanLawyerBeChanged() const { return settings.minimumAttributesForLawyerChange <= 0; }

} // namespace Tamsel::Brovan::Game::Lawyers
