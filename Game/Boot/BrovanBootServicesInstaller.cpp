/*
 * Binds local versions of the consent, push, push analytics and notification services, each as a
 * single instance. Every binding is made only if the container has none for that interface, so
 * whoever brings a real service must bind it before this installer runs.
 */
#include "Game/Boot/BrovanBootServicesInstaller.h"

#include "Core/Game/Video/Consent/LocalConsentService.h"
#include "Platform/Engine/World.h"
#include "Platform/Notifications/FileNotificationScheduler.h"
#include "Platform/Notifications/LocalPushMessagingService.h"
#include "Platform/Notifications/LocalPushVendorAnalytics.h"

namespace Tamsel::Brovan::Game::Boot {

void BrovanBootServicesInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    using namespace Platform::Notifications;
    if (!container.HasBinding<Video::Consent::IConsentService>())
        container.Bind<Video::Consent::IConsentService>().To<Video::Consent::LocalConsentService>().AsSingle();
    if (!container.HasBinding<IPushMessagingService>())
        container.Bind<IPushMessagingService>()
            .To<LocalPushMessagingService>()
            .FromMethod([](Platform::DI::DiContainer& c) {
                // The constructor needs the engine's world, which is resolved when the service is
                // made, so the world must be bound by then.
                return std::make_unique<LocalPushMessagingService>(c.Resolve<Platform::Engine::World>());
            })
            .AsSingle();
    if (!container.HasBinding<IPushVendorAnalytics>())
        container.Bind<IPushVendorAnalytics>().To<LocalPushVendorAnalytics>().AsSingle();
    if (!container.HasBinding<INotificationScheduler>())
        container.Bind<INotificationScheduler>()
            .To<FileNotificationScheduler>()
            .FromMethod([](Platform::DI::DiContainer&) {
                // The default file is asked for when the scheduler is made, not when it is bound.
                return std::make_unique<FileNotificationScheduler>(FileNotificationScheduler::DefaultFile());
            })
            .AsSingle();
}

} // namespace Tamsel::Brovan::Game::Boot
