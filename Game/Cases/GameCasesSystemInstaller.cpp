/*
 * Wires the cases module into the game's container: the module's own bindings, then the game's
 * case system, then an implementation for each port the game supplies.
 */
#include "Game/Cases/GameCasesSystemInstaller.h"

#include "Game/Cases/BrovanCaseStaticModelsService.h"
#include "Game/Cases/BrovanCasesSystem.h"
#include "Game/Cases/CaseDataProvider.h"
#include "Game/Cases/CaseLoggerToEngine.h"
#include "Game/Cases/CasesDataServiceStaticModel.h"
#include "Game/Cases/GameCasesPlayerInfo.h"
#include "Game/Cases/Ports/PeopleCaseClientsService.h"
#include "Modules/Cases/Runtime/Primary/CasesInstaller.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::Game::Cases {

// Ports are bound from interface to implementation, so users of an interface need not name the
// game's classes.
void GameCasesSystemInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    Brovan::Cases::CasesInstaller().InstallBindings(c);
    c.Bind<BrovanCasesSystem>().AsSingle();
    c.Bind<Brovan::Cases::ICaseLogger>().To<CaseLoggerToEngine>().AsSingle();
    // Two ports read the same game data: this one answers existence checks and gives case and clue
    // rows, while the next gives case rows alone.
    c.Bind<Brovan::Cases::ICasesStaticDataService>().To<CasesDataServiceStaticModel>().AsSingle();
    c.Bind<Brovan::Cases::ICaseStaticModelsService>().To<BrovanCaseStaticModelsService>().AsSingle();
    c.Bind<Brovan::Cases::ICaseDataProvider>().To<CaseDataProvider>().AsSingle();
    c.Bind<Brovan::Cases::IPlayerInfo>().To<GameCasesPlayerInfo>().AsSingle();
    // Until the game's people give the special client its own person.
    Platform::DI::StandIn<ICaseClientsService, PeopleCaseClientsService>(c);
}

} // namespace Tamsel::Brovan::Game::Cases
