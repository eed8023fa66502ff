/*
 * Fills the container with what in-app purchases need. The two scene references are bound as
 * existing instances and skipped when empty; the rest is bound only if the container lacks it, so
 * a replacement must be in place before InstallBindings runs.
 */
#include "Core/Game/InApp/DIInAppInstaller.h"

#include "Core/Game/InApp/InAppSettings.h"
#include "Core/Game/InApp/InGameSystem.h"
#include "Core/Game/InApp/ProductCatalogue.h"
#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/Calls/CallInApp.h"
#include "Platform/Settings/BindSettings.h"
#include "Platform/Store/LocalBillingService.h"

namespace Tamsel::Core::InApp {

void DIInAppInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    // One instance serves all three types, so whichever of them is resolved, the caller shares the
    // state of the scene's component.
    if (NativeInAppSystemStore* store = nativeInAppSystem.Get())
        container.Bind<NativeInAppSystemStore, NativeInAppSystem, INativeInAppSystem>().FromInstance(store);
    if (InAppSystem* system = inAppSystem.Get()) container.BindInterfacesAndSelfTo<InAppSystem>().FromInstance(system);
    if (!container.HasBinding<InGameSystem>()) container.BindInterfacesAndSelfTo<InGameSystem>().AsSingle();
    if (!container.HasBinding<InAppSettings>())
        Platform::Settings::BindSettings<InAppSettings>(container, "InAppSettings");
    if (!container.HasBinding<ProductCatalogue>())
        Platform::Settings::BindSettings<ProductCatalogue>(container, "ProductCatalogue");
    if (!container.HasBinding<CallInApp::Factory>()) CallFactory::BindCreatorOf<CallInApp>(container);
    if (!container.HasBinding<Platform::Store::IBillingService>())
        container.Bind<Platform::Store::IBillingService>()
            .To<Platform::Store::LocalBillingService>()
            .FromMethod([&world = world()](Platform::DI::DiContainer&) {
                // The world is captured by reference and used only when the service is made, so it
                // must still exist then.
                return std::make_unique<Platform::Store::LocalBillingService>(world);
            })
            .AsSingle();
}

} // namespace Tamsel::Core::InApp
