#pragma once

#include "Core/Game/UI/PopupMenu.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/UI/Button.h"

namespace Tamsel::Core {
struct GameSettings;
}

namespace Tamsel::Core::UI {

// The popup that asks for a newer version of the app: while it is subscribed (it has focus), its download
// button opens the app's page in the store (GameSettings::URL_ANDROID_STORE).
//
// STAND-IN: the UI framework's popup, as far as the boot needs it.
class NewVersionPopup : public PopupMenu, public Platform::DI::IInjectable {
public:
    Platform::Engine::Ref<Platform::UI::Button> downloadButton;
    const GameSettings* _gameSettings = nullptr;

    static void DescribeFields(Platform::Fields::Fields<NewVersionPopup>& f) {
        PopupMenu::DescribeFields(f);
        f("downloadButton", &NewVersionPopup::downloadButton);
    }

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void ShowInstantlyInternal() override;
    void HideInstantlyInternal() override;

private:
    void OnDownloadClicked();
    int downloadListener = 0;
};

} // namespace Tamsel::Core::UI
