/*
 * Gives the shop a read-only view of the builders service. Nothing is cached: counts and limits
 * are read from the service at each call, and names come from localization.
 */
#include "Game/Builders/UIBuildersAdapter.h"

#include "Modules/Builders/Runtime/Primary/IBuildersService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::Builders {

UIBuildersAdapter::UIBuildersAdapter(Platform::DI::DiContainer& container)
    : UIBuildersAdapter(container.Resolve<Brovan::Builders::IBuildersService>()) {}

// Callers count teams from 0 and the text keys from 1, so index 0 reads "UI_BUILDER_TEAM_1_NAME".
// The team need not exist yet.
std::string UIBuildersAdapter::GetBuilderTeamName(int teamIndex) const {
    return Platform::Localization::Localization::GetText("UI_BUILDER_TEAM_" + std::to_string(teamIndex + 1) + "_NAME",
                                                         "UI");
}

bool UIBuildersAdapter::IsBuilderTeamAvailable(int teamIndex) const { return teamIndex < GetCurrentBuilderTeams(); }

// Cast to int so that the comparison with a team index stays signed.
int UIBuildersAdapter::GetCurrentBuilderTeams() const { return static_cast<int>(builders.Builders().size()); }

int UIBuildersAdapter::GetMaxBuilderTeams() const { return builders.MaxBuilders(); }

bool UIBuildersAdapter::HasMaxBuilderTeams() const { return builders.HasMaxBuilders(); }

} // namespace Tamsel::Brovan::Game::Builders
