#pragma once

#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Builders {
class IBuildersService;
}

namespace Tamsel::Brovan::Game::Builders {

// What the shop's builder widgets read of the teams.
class UIBuildersAdapter {
public:
    explicit UIBuildersAdapter(const Brovan::Builders::IBuildersService& builders) : builders(builders) {}
    explicit UIBuildersAdapter(Platform::DI::DiContainer& container);

    // "UI_BUILDER_TEAM_{0}_NAME" of sheet "UI", numbered from 1.
    std::string GetBuilderTeamName(int teamIndex) const;
    bool IsBuilderTeamAvailable(int teamIndex) const;
    int GetCurrentBuilderTeams() const;
    int GetMaxBuilderTeams() const;
    bool HasMaxBuilderTeams() const;

private:
    const Brovan::Builders::IBuildersService& builders;
};

} // namespace Tamsel::Brovan::Game::Builders
