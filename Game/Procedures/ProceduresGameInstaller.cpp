/*
 * Binds the game's side of the procedures module, each service as a singleton. The bound classes
 * have constructors that take the container and resolve their collaborators from it. The bonuses,
 * skills, random source, prestige and game data they ask for are not bound here.
 */
#include "Game/Procedures/ProceduresGameInstaller.h"

#include "Game/Procedures/ProcedureFeatureService.h"
#include "Game/Procedures/ProcedureGeneratorBonusService.h"
#include "Game/Procedures/ProcedureLevelService.h"
#include "Game/Procedures/ProcedureStaticModelService.h"
#include "Game/Procedures/ProcedureTypesProvider.h"
#include "Modules/Season/Runtime/Primary/DefaultSeasonProceduresFeature.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::Game::Procedures {

void ProceduresGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // Until the seasons bind theirs.
    Platform::DI::StandIn<Season::ISeasonProceduresFeature, Season::DefaultSeasonProceduresFeature>(container);
    container.Bind<Brovan::Procedures::IProcedureLevelService>().To<ProcedureLevelService>().AsSingle();
    container.Bind<Brovan::Procedures::IProcedureStaticModelService>().To<ProcedureStaticModelService>().AsSingle();
    container.Bind<Brovan::Procedures::IProcedureGeneratorBonusService>()
        .To<ProcedureGeneratorBonusService>()
        .AsSingle();
    container.Bind<Brovan::Procedures::IProcedureTypesProvider>().To<ProcedureTypesProvider>().AsSingle();
    // Bound under its own class, with no interface between, so users resolve
    // ProcedureFeatureService itself.
    container.Bind<ProcedureFeatureService>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::Procedures
