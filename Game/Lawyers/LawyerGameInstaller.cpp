#include "Game/Lawyers/LawyerGameInstaller.h"

#include "Game/Lawyers/LawyerCanBeChangedService.h"
#include "Game/Lawyers/LawyerShouldBeSeasonal.h"
#include "Game/Lawyers/LawyersSystem.h"
#include "Game/Lawyers/LawyersSystemEventsListener.h"
#include "Game/Lawyers/Ports/ILawyerExchangeCall.h"
#include "Game/Lawyers/Ports/ILawyersMenus.h"
#include "Game/Save/Ports/SystemPersistentDataPort.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::Game::Lawyers {

using Platform::DI::StandIn;

void LawyerGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<LawyersSystem>().AsSingle();
    container.Bind<ILawyersSystem>().To<LawyersSystem>().FromResolve();
    container.Bind<Balance::IHiredLawyerSalaries>().To<LawyersSystem>().FromResolve();
    container.Bind<IPersistentDataPort<LawyersSystemPersistentModel>>()
        .To<SystemPersistentDataPort<LawyersSystem, LawyersSystemPersistentModel>>()
        .AsSingle();
    StandIn<ILawyersSystemEventsListener, LawyersSystemEventsListener>(container);
    StandIn<ILawyerShouldBeSeasonal, LawyerShouldBeSeasonal>(container);
    // The staff's installer binds it; this one where the staff's is not installed.
    StandIn<ILawyerCanBeChangedService, LawyerCanBeChangedService>(container);

    // The draft and the attribute rows and draw are bound by their own installers.
    // Until the exchange call and the menus are bound.
    StandIn<ILawyerExchangeCall, NoLawyerExchangeCall>(container);
    StandIn<ILawyersMenus, NoLawyersMenus>(container);
}

} // namespace Tamsel::Brovan::Game::Lawyers
