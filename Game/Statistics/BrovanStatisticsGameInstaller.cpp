/*
 * Binds the statistics system, the listener and persistence ports, and the game's own counter
 * service, each as a single. Sharing one system matters because the counters live in it: a second
 * instance would count apart from the first.
 */
#include "Game/Statistics/BrovanStatisticsGameInstaller.h"

#include "Game/Statistics/BrovanStatisticsEventsListener.h"
#include "Game/Statistics/BrovanStatisticsPersistentDataService.h"
#include "Game/Statistics/BrovanStatisticsService.h"
#include "packages/statistics/Runtime/Primary/StatisticsSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Statistics {

void BrovanStatisticsGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<Tamsel::Statistics::IStatisticsSystem>().To<Tamsel::Statistics::StatisticsSystem>().AsSingle();
    container.Bind<Tamsel::Statistics::IStatisticsEventsListener>().To<BrovanStatisticsEventsListener>().AsSingle();
    // This binding decides where the counters are kept; here they go into the save root.
    container.Bind<Tamsel::Statistics::IStatisticsPersistentDataService>()
        .To<BrovanStatisticsPersistentDataService>()
        .AsSingle();
    container.Bind<BrovanStatisticsService>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::Statistics
