#include "Game/UI/Popups/NewVersionBrovan2Popup.h"

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Game/UI/Popups/PopupListeners.h"

namespace Tamsel::Brovan::Game::UI {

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
            if (listener) listener->OnContinueButtonClicked();
        });
}

void NewVersionBrovan2Popup::UnSubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = continueButton.Get()) button->onClick.RemoveAllListeners();
    BrovanMenu::UnSubscribeToEventsInternal();
}

} // namespace Tamsel::Brovan::Game::UI
