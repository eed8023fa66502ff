#pragma once

#include "Game/UI/BrovanMenu.h"

#include <string>

namespace Platform::Engine {
class World;
}

namespace Tamsel::Brovan::Game::UI {

class INewVersionBrovan2PopupEventListener;

// What a new game shows first; its continue button tells the listener.
class NewVersionBrovan2Popup : public BrovanMenu {
public:
    Platform::Engine::Ref<Core::UI::ButtonBase> continueButton;
    INewVersionBrovan2PopupEventListener* listener = nullptr;

    static void DescribeFields(Platform::Fields::Fields<NewVersionBrovan2Popup>& f) {
        BrovanMenu::DescribeFields(f);
        f("continueButton", &NewVersionBrovan2Popup::continueButton).Required();
    }

    // The popup on top of the game's menus, its show played, its continue button there to tap; null otherwise.
    static NewVersionBrovan2Popup* Waiting(const Platform::Engine::World& world);
    // A player tapping on: the tap's outcome ("tapped continueButton") when the popup waits, else empty.
    static std::string TapContinueIfWaiting(Platform::Engine::World& world);

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
};

} // namespace Tamsel::Brovan::Game::UI
