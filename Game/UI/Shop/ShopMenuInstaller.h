#pragma once

#include "Game/UI/BrovanUISystem.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game::UI {

// A scene installer after the UI's: binds the shop menu that the UI installer put into the menus container as
// itself, and its controller once, as itself and as the shop that features open (unless one is bound above
// the scene). A scene without the shop keeps the recording stand-in.
class ShopMenuInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<BrovanUISystem> uiSystem;

    static void DescribeFields(Platform::Fields::Fields<ShopMenuInstaller>& f) {
        f("uiSystem", &ShopMenuInstaller::uiSystem).Required();
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

// "ShopMenu", "ShopTabBaseContent", "ShopMenuInstaller", with the shop's cards and the UI's backgrounds.
void RegisterShopMenuComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Game::UI
