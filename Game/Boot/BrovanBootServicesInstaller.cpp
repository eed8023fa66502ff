#include "Game/Boot/BrovanBootServicesInstaller.h"

#include "Core/Game/Notifications/LocalPushMessagingService.h"
#include "Core/Game/Video/Consent/LocalConsentService.h"

namespace Tamsel::Brovan::Game::Boot {

void BrovanBootServicesInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    if (!container.HasBinding<Video::Consent::IConsentService>())
        container.Bind<Video::Consent::IConsentService>().To<Video::Consent::LocalConsentService>().AsSingle();
    if (!container.HasBinding<Notifications::IPushMessagingService>())
        container.Bind<Notifications::IPushMessagingService>()
            .To<Notifications::LocalPushMessagingService>()
            .AsSingle();
}

} // namespace Tamsel::Brovan::Game::Boot
