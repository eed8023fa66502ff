#pragma once

#include "Core/Game/InApp/InAppSystem.h"
#include "Core/Game/InApp/NativeInAppSystemStore.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Core::InApp {

// Binds the scene's store layer and in-app system from their instances, a new in-game system, the store's
// settings (Data/Settings/InAppSettings.json) and product catalogue (Data/Settings/ProductCatalogue.json), the
// creator of "Buy/InApp", and the billing service in its local form. Each of the last five gives way to a
// binding made first (tests bind fakes).
class DIInAppInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<NativeInAppSystemStore> nativeInAppSystem;
    Platform::Engine::Ref<InAppSystem> inAppSystem;

    static void DescribeFields(Platform::Fields::Fields<DIInAppInstaller>& f) {
        f("nativeInAppSystem", &DIInAppInstaller::nativeInAppSystem);
        f("inAppSystem", &DIInAppInstaller::inAppSystem);
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Core::InApp
