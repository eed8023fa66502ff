/*
 * Binds the staff salaries and the hourly balance that takes them in its constructor. The balance
 * is a single instance, so all its users share one running timer.
 */
#include "Game/Balance/BalanceGameInstaller.h"

#include "Game/Balance/BrovanBalanceService.h"
#include "Game/Balance/HiredStaffSalaries.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::Game::Balance {

void BalanceGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    Platform::DI::StandIn<IHiredStaffSalaries, HiredStaffSalaries>(container);
    container.Bind<IBrovanBalanceService>().To<BrovanBalanceService>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::Balance
