/*
 * Connects the settings menu to the game's UI by binding its clipboard, view and controller, and
 * registers the component types its layouts use. Registration has to come before scene data naming
 * those types is read, and so before the bindings are installed.
 */
#include "Game/UI/Settings/SettingsMenuInstaller.h"

#include "Game/UI/FeatureMenuBinding.h"
#include "Game/UI/Settings/SettingsMenuController.h"
#include "Platform/Clipboard/LocalClipboard.h"
#include "Platform/DI/StandIn.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::UI {

void SettingsMenuInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    // Done ahead of the container check, so the clipboard is available even when there is no place
    // for the menu.
    Platform::DI::StandIn<Platform::Clipboard::IClipboard, Platform::Clipboard::LocalClipboard>(c);
    BrovanUISystem* ui = uiSystem.Get();
    Platform::UI::RectTransform* container = ui ? ui->_menusContainer.Get() : nullptr;
    if (!container) return;
    BindFeatureMenu<SettingsMenu, SettingsMenuController, ISettingsMenuController>(c, container->gameObject(),
                                                                                   "SettingsMenu");
}

// The strings are the type names that scene data refers to, so they must stay in step with the
// layouts.
void RegisterSettingsMenuComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<SettingsMenu>("SettingsMenu");
    registry.Register<GameCenterWidget>("GameCenterWidget");
    registry.Register<AudioSettingsWidget>("AudioSettingsWidget");
    registry.Register<LanguageSettingsWidget>("LanguageSettingsWidget");
    registry.Register<SupportWidget>("SupportWidget");
    registry.Register<SettingsMenuInstaller>("SettingsMenuInstaller");
}

} // namespace Tamsel::Brovan::Game::UI
