#include "Game/LawyerToken/LawyerTokenGameInstaller.h"

#include "Game/LawyerToken/BrovanLawyerTokenEventsListener.h"
#include "Game/LawyerToken/LawyerExchangeCall.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::LawyerToken {

void LawyerTokenGameInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    container.Bind<Brovan::LawyerToken::ILawyerTokenEventsListener>().To<BrovanLawyerTokenEventsListener>().AsSingle();
    container.Bind<LawyerExchangeCall>().AsSingle();
}

} // namespace Tamsel::Brovan::Game::LawyerToken
