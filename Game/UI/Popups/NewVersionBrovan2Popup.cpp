/*
 * Reports a tap on the continue button to the listener, and lets other code find the popup and tap
 * that button as a player would. Waiting decides whether the popup can take a tap, and
 * TapContinueIfWaiting acts only on its answer. The rest ties the button to the menu's life cycle.
 */
#include "Game/UI/Popups/NewVersionBrovan2Popup.h"

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/Popups/PopupListeners.h"
#include "Platform/Engine/World.h"
#include "Platform/UI/UITree.h"

namespace Tamsel::Brovan::Game::UI {

NewVersionBrovan2Popup* NewVersionBrovan2Popup::Waiting(const Platform::Engine::World& world) {
    auto* popup = world.FindObjectOfType<NewVersionBrovan2Popup>();
    const auto* ui = world.FindObjectOfType<BrovanUISystem>();
    // A hide asked leaves the stack at once and plays from the next frame.
    if (!popup || !ui || ui->TopMostMenu() != popup || !popup->IsVisible() || popup->IsTransitioning()) return nullptr;
    // Callers may use the button of a returned popup without checking it again.
    return popup->continueButton ? popup : nullptr;
}

std::string NewVersionBrovan2Popup::TapContinueIfWaiting(Platform::Engine::World& world) {
    NewVersionBrovan2Popup* popup = Waiting(world);
    // An empty string means that no tap was made, so a caller can ask again later.
    return popup ? Platform::UI::UITree::Tap(popup->continueButton->gameObject()).ToString() : std::string();
}

void NewVersionBrovan2Popup::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    if (Core::UI::ButtonBase* button = continueButton.Get()) button->Initialize();
}

void NewVersionBrovan2Popup::DisposeInternal() {
    if (Core::UI::ButtonBase* button = continueButton.Get()) button->Dispose();
    BrovanMenu::DisposeInternal();
}

void NewVersionBrovan2Popup::SubscribeToEventsInternal() {
    BrovanMenu::SubscribeToEventsInternal();
    if (Core::UI::ButtonBase* button = continueButton.Get())
        button->onClick.AddListener([this] {
            // The popup doesn't hide itself here; what follows the tap is up to the listener.
            if (listener) listener->OnContinueButtonClicked();
        });
}

void NewVersionBrovan2Popup::UnSubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = continueButton.Get()) button->onClick.RemoveAllListeners();
    BrovanMenu::UnSubscribeToEventsInternal();
}

} // namespace Tamsel::Brovan::Game::UI
