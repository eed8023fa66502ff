#include "Modules/Session/Runtime/Primary/TestABUtilsInstaller.h"

#include "Core/Game/Analytics/RemoteConfiguration/IRemoteConfiguration.h"
#include "Modules/Session/Runtime/Primary/TestABUtils.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Session {

void TestABUtilsInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    Platform::Engine::Log::Info("#TestAB# Subscribe to remote config");
    TestABUtils::BindSettings(settings);
    // Subscribed while installing, before any service initialises: a configuration delivered during the
    // container's first initialisation is heard too. The service keeps the listener, and it dies with it.
    auto& remoteConfig = container.Resolve<Analytics::IRemoteConfiguration>();
    remoteConfig.AddUpdatedListener([&remoteConfig] { TestABUtils::OnRemoteConfigLoaded(remoteConfig); });
}

} // namespace Tamsel::Brovan::Session
