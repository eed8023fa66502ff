/*
 * Passes the question of which procedure types are in play straight to the season's feature,
 * adding and filtering nothing.
 */
#include "Game/Procedures/ProcedureTypesProvider.h"

#include "Modules/Season/Runtime/Secondary/ISeasonProceduresFeature.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Procedures {

ProcedureTypesProvider::ProcedureTypesProvider(Platform::DI::DiContainer& container)
    : ProcedureTypesProvider(container.Resolve<Season::ISeasonProceduresFeature>()) {}

std::vector<std::string> ProcedureTypesProvider::GetProcedureTypes() const { return season.GetProcedureTypes(); }

} // namespace Tamsel::Brovan::Game::Procedures
