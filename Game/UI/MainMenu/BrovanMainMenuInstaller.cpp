#include "Game/UI/MainMenu/BrovanMainMenuInstaller.h"

#include "Game/UI/MainMenu/MainMenuController.h"
#include "Game/UI/PlaceholderMenuControllers.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/SceneData/ComponentRegistry.h"

#include <memory>

namespace Tamsel::Brovan::Game::UI {

namespace {

template <class Interface, class Stand>
void Placeholder(Platform::DI::DiContainer& c) {
    if (!c.HasBinding<Interface>()) c.Bind<Interface>().template To<Stand>().AsSingle();
}

} // namespace

void BrovanMainMenuInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    if (BrovanMainMenu* menu = mainMenu.Get()) {
        c.Bind<BrovanMainMenu>().FromInstance(*menu);
        c.Bind<IMainMenuController>()
            .To<MainMenuController>()
            .FromMethod([menu](Platform::DI::DiContainer&) { return std::make_unique<MainMenuController>(*menu); })
            .AsSingle();
    }
    if (PlaceholderMenu* menu = placeholderMenu.Get()) {
        c.Bind<PlaceholderMenu>().FromInstance(*menu);
        c.Bind<PlaceholderMenuController>().AsSingle();
    }
    Placeholder<IEmployeesMenuController, PlaceholderEmployeesMenuController>(c);
    Placeholder<IManagementRoomMenuController, PlaceholderManagementRoomMenuController>(c);
    Placeholder<ILawyerDraftMenuController, PlaceholderLawyerDraftMenuController>(c);
    Placeholder<ISkillsInventoryMenuController, PlaceholderSkillsInventoryMenuController>(c);
    Placeholder<ISettingsMenuController, PlaceholderSettingsMenuController>(c);
    Placeholder<IMarketingMenuController, PlaceholderMarketingMenuController>(c);
    Placeholder<IQuestsMenuController, PlaceholderQuestsMenuController>(c);
    Placeholder<IVipMenuController, PlaceholderVipMenuController>(c);
    Placeholder<IVideoMultiplierMenuController, PlaceholderVideoMultiplierMenuController>(c);
}

void RegisterMainMenuComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<BrovanMainMenu>("BrovanMainMenu");
    registry.Register<VideoMultiplierButtonWidget>("VideoMultiplierButtonWidget");
    registry.Register<BrovanMainMenuInstaller>("BrovanMainMenuInstaller");
}

} // namespace Tamsel::Brovan::Game::UI
