/*
 * Adapts the season's feature to the interface through which the procedures module asks for its
 * types, so that module does not name the season itself.
 */
#pragma once

#include "Modules/Procedures/Runtime/Secondary/IProcedureTypesProvider.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Season {
class ISeasonProceduresFeature;
}

namespace Tamsel::Brovan::Game::Procedures {

// The types in play as the season's procedures feature lists them.
class ProcedureTypesProvider : public Brovan::Procedures::IProcedureTypesProvider {
public:
    explicit ProcedureTypesProvider(const Season::ISeasonProceduresFeature& season) : season(season) {}
    explicit ProcedureTypesProvider(Platform::DI::DiContainer& container);

    std::vector<std::string> GetProcedureTypes() const override;

private:
    // Held by reference, so the feature must outlive this provider.
    const Season::ISeasonProceduresFeature& season;
};

} // namespace Tamsel::Brovan::Game::Procedures
