/*
 * Binds the quests menu and its controller under the UI's menus container, and registers the
 * component types the menu is built from.
 */
#include "Game/UI/Quests/QuestsMenuInstaller.h"

#include "Game/UI/FeatureMenuBinding.h"
#include "Game/UI/Quests/QuestsMenuController.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::UI {

void QuestsMenuInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    BrovanUISystem* ui = uiSystem.Get();
    Platform::UI::RectTransform* container = ui ? ui->_menusContainer.Get() : nullptr;
    // Without the UI system or its container nothing is bound.
    if (!container) return;
    BindFeatureMenu<QuestsMenu, QuestsMenuController, IQuestsMenuController>(c, container->gameObject(), "QuestsMenu");
}

void RegisterQuestsMenuComponents(Platform::SceneData::ComponentRegistry& registry) {
    // Each type goes in under its own class name, the installer included.
    registry.Register<QuestsMenu>("QuestsMenu");
    registry.Register<QuestsListWidget>("QuestsListWidget");
    registry.Register<QuestInfoWidget>("QuestInfoWidget");
    registry.Register<QuestsMenuInstaller>("QuestsMenuInstaller");
}

} // namespace Tamsel::Brovan::Game::UI
