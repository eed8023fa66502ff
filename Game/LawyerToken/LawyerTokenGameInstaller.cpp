/*
 * Wires the lawyer-token classes into the container in two steps. InstallBindings registers the
 * listener and the concrete exchange call; BindSpinLawyerPorts ties the ports used between the
 * spins and the lawyers to their implementations.
 */
#include "Game/LawyerToken/LawyerTokenGameInstaller.h"

#include "Game/LawyerToken/BrovanLawyerTokenEventsListener.h"
#include "Game/LawyerToken/GachaLawyers.h"
#include "Game/LawyerToken/LawyerExchangeCall.h"
#include "Game/Lawyers/Ports/ILawyerExchangeCall.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"

namespace Tamsel::Brovan::Game::LawyerToken {

void LawyerTokenGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<Brovan::LawyerToken::ILawyerTokenEventsListener>().To<BrovanLawyerTokenEventsListener>().AsSingle();
    // Bound by its concrete type only; the port to it is added by BindSpinLawyerPorts.
    container.Bind<LawyerExchangeCall>().AsSingle();
}

void LawyerTokenGameInstaller::BindSpinLawyerPorts(Platform::DI::DiContainer& container) {
    // One exchange call: the single is shared with the concrete binding above.
    Platform::DI::StandIn<Lawyers::ILawyerExchangeCall, LawyerExchangeCall>(container);
    Platform::DI::StandIn<Gacha::IGachaLawyers, GachaLawyers>(container);
}

} // namespace Tamsel::Brovan::Game::LawyerToken
