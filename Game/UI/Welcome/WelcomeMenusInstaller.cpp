/*
 * Connects the menus already present in the scene to the dependency container, so that menus,
 * controllers and listener interfaces can be resolved from it. The installer goes from the UI
 * system to its menus container, and a shared template looks for each menu there and makes its
 * group of bindings. Without a menus container nothing is bound; a single missing menu is only
 * logged and the others are still bound. The registration function at the end gives scene data the
 * component types by name, the installer included.
 */
#include "Game/UI/Welcome/WelcomeMenusInstaller.h"

#include "Game/UI/Welcome/WelcomeMenuControllers.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::UI {

namespace {

// An earlier binding of the contract wins. Otherwise the contract resolves through the
// controller's own binding, so it leads to the same single controller.
template <class Contract, class Controller>
void BindUnlessBound(Platform::DI::DiContainer& c) {
    if (!c.HasBinding<Contract>()) c.Bind<Contract>().template To<Controller>().FromResolve();
}

// The menu as itself, its controller once, the UI system's controller by the menu's name and the controller's
// own interfaces; false when the menus container has no such menu.
template <class Menu, class Controller, class... Interfaces>
bool BindMenu(Platform::DI::DiContainer& c, Platform::Engine::SceneObject& menus, const char* name) {
    Menu* found = menus.GetComponentInChildren<Menu>(true);
    // A menu bound earlier still counts as found, so the caller logs no error, but the whole group
    // below is skipped, controller and interfaces included.
    if (!found || c.HasBinding<Menu>()) return found != nullptr;
    c.Bind<Menu>().FromInstance(*found);
    c.Bind<Controller>().AsSingle();
    // The menus share this one contract, and the id keeps their controllers apart. The fold after
    // it runs once per listed interface: twice for the VIP menu, once for the welcome-back menu.
    c.Bind<IMenuController>().WithId(name).template To<Controller>().FromResolve();
    (BindUnlessBound<Interfaces, Controller>(c), ...);
    return true;
}

} // namespace

void WelcomeMenusInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    BrovanUISystem* ui = uiSystem.Get();
    Platform::UI::RectTransform* container = ui ? ui->_menusContainer.Get() : nullptr;
    if (!container) {
        Platform::Engine::Log::Error("#UI# No menus container; the welcome-back, VIP and multiplier menus are left out",
                                     this);
        return;
    }
    Platform::Engine::SceneObject& menus = container->gameObject();
    // The welcome-back menu stands before the scene's stand-in, which the UI system finds by its plain contract.
    if (BindMenu<WelcomeMenu, WelcomeMenuController, IWelcomeMenuEventsListener>(c, menus, "WelcomeMenu")) {
        // This contract is left out of the interface list above because it must be bound under an
        // id, apart from the plain binding.
        if (!c.HasBinding<IWelcomeMenuController>("WelcomeMenu"))
            c.Bind<IWelcomeMenuController>().WithId("WelcomeMenu").To<WelcomeMenuController>().FromResolve();
    } else {
        Platform::Engine::Log::Error("#UI# The menus container has no welcome-back menu", this);
    }
    if (!BindMenu<VipMenu, VipMenuController, IVipMenuController, IVipMenuEventsListener>(c, menus, "VipMenu"))
        Platform::Engine::Log::Error("#UI# The menus container has no VIP menu", this);
    if (!BindMenu<VideoMultiplierMenu, VideoMultiplierMenuController, IVideoMultiplierMenuController,
                  IVideoMultiplierMenuEventsListener>(c, menus, "VideoMultiplierMenu"))
        Platform::Engine::Log::Error("#UI# The menus container has no video multiplier menu", this);
}

void RegisterWelcomeMenusComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<WelcomeMenu>("WelcomeMenu");
    registry.Register<VipMenu>("VipMenu");
    registry.Register<VideoMultiplierMenu>("VideoMultiplierMenu");
    registry.Register<OfflineIncomeWidget>("OfflineIncomeWidget");
    registry.Register<VaultInfoWidget>("VaultInfoWidget");
    registry.Register<OfflineOfferWidget>("OfflineOfferWidget");
    registry.Register<ExtraCurrencyWidget>("ExtraCurrencyWidget");
    registry.Register<NoAdsOfferWidget>("NoAdsOfferWidget");
    registry.Register<VideoMultiplierWidget>("VideoMultiplierWidget");
    registry.Register<ProfitsManagerOfferWidget>("ProfitsManagerOfferWidget");
    registry.Register<WelcomeMenusInstaller>("WelcomeMenusInstaller");
}

} // namespace Tamsel::Brovan::Game::UI
