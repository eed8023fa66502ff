/*
 * Puts the header and the main menu into the UI when the scene doesn't hold them yet, then binds
 * the menu and its controllers in the container. AddLayouts has to run before the bindings, since
 * it may create the very menu they refer to. A separate function registers the component types by
 * name.
 */
#include "Game/UI/MainMenu/BrovanMainMenuInstaller.h"

#include "Game/UI/MainMenu/MainMenuController.h"
#include "Game/UI/PlaceholderMenuControllers.h"
#include "Game/UI/UILayout.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/StandIn.h"
#include "Platform/Engine/Log.h"
#include "Platform/SceneData/ComponentRegistry.h"

#include <memory>

namespace Tamsel::Brovan::Game::UI {

using Platform::DI::StandIn;

void BrovanMainMenuInstaller::AddLayouts() {
    BrovanUISystem* ui = uiSystem.Get();
    if (!ui) return;
    Platform::UI::RectTransform* topBar = ui->_topBarRect.Get();
    // The search counts inactive headers too, so a hidden one also prevents a second from being
    // added.
    if (!headerLayout.empty() && topBar && !topBar->gameObject().GetComponentInChildren<BrovanHeader>(true))
        AddLayout(*this, headerLayout, topBar->gameObject());
    Platform::UI::RectTransform* container = ui->_uiContainer.Get();
    // A menu already assigned to the installer wins, and the layout is then not loaded.
    if (!mainMenu && !mainMenuLayout.empty() && container) {
        if (Platform::Engine::SceneObject* made = AddLayout(*this, mainMenuLayout, container->gameObject())) {
            // Drawn under the menus container, as the scene would place it.
            if (Platform::UI::RectTransform* menus = ui->_menusContainer.Get())
                made->SetSiblingIndex(menus->gameObject().GetSiblingIndex());
            mainMenu = made->GetComponent<BrovanMainMenu>();
            if (!mainMenu) Platform::Engine::Log::Error("#UI# The layout at " + mainMenuLayout + " holds no main menu");
        }
    }
    // Fills the reference only where the UI system has none, so an existing assignment is kept.
    if (mainMenu && !ui->_mainMenu) ui->_mainMenu = mainMenu.Get();
    // Only looks for an existing placeholder; unlike the header and the main menu, none is
    // created.
    if (Platform::UI::RectTransform* menus = ui->_menusContainer.Get(); menus && !placeholderMenu)
        placeholderMenu = menus->gameObject().GetComponentInChildren<PlaceholderMenu>(true);
}

void BrovanMainMenuInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    AddLayouts();
    if (BrovanMainMenu* menu = mainMenu.Get()) {
        c.Bind<BrovanMainMenu>().FromInstance(*menu);
        c.Bind<IMainMenuController>()
            .To<MainMenuController>()
            .FromMethod([menu](Platform::DI::DiContainer&) { return std::make_unique<MainMenuController>(*menu); })
            .AsSingle();
    }
    // Without a placeholder in the scene neither binding is made.
    if (PlaceholderMenu* menu = placeholderMenu.Get()) {
        c.Bind<PlaceholderMenu>().FromInstance(*menu);
        c.Bind<PlaceholderMenuController>().AsSingle();
    }
    // These calls run whether or not a main menu or a placeholder was found above.
    StandIn<ILawyerDraftMenuController, PlaceholderLawyerDraftMenuController>(c);
    StandIn<ISkillsInventoryMenuController, PlaceholderSkillsInventoryMenuController>(c);
    StandIn<IVipMenuController, PlaceholderVipMenuController>(c);
    StandIn<IVideoMultiplierMenuController, PlaceholderVideoMultiplierMenuController>(c);
    StandIn<ISeasonOfferMenuController, PlaceholderSeasonOfferMenuController>(c);
    StandIn<IPostSeasonOfferMenuController, PlaceholderPostSeasonOfferMenuController>(c);
    StandIn<ISalesMenuController, PlaceholderSalesMenuController>(c);
}

void RegisterMainMenuComponents(Platform::SceneData::ComponentRegistry& registry) {
    // The name is a separate string, so renaming the class leaves it unchanged; data that uses the
    // name keeps working only while the string stays the same.
    registry.Register<BrovanMainMenu>("BrovanMainMenu");
    registry.Register<VideoMultiplierButtonWidget>("VideoMultiplierButtonWidget");
    registry.Register<ActiveMarketingCampaignWidget>("ActiveMarketingCampaignWidget");
    registry.Register<ActiveSeasonWidget>("ActiveSeasonWidget");
    registry.Register<ActiveSkillsParentWidget>("ActiveSkillsParentWidget");
    registry.Register<MainMenuSalesWidget>("MainMenuSalesWidget");
    registry.Register<SeasonPassOfferButtonWidget>("SeasonPassOfferButtonWidget");
    registry.Register<PostSeasonOfferButtonWidget>("PostSeasonOfferButtonWidget");
    registry.Register<BrovanMainMenuInstaller>("BrovanMainMenuInstaller");
}

} // namespace Tamsel::Brovan::Game::UI
