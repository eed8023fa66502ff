#pragma once

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Core/Game/UI/PopupMenu.h"
#include "Platform/DI/IInjectable.h"

namespace Tamsel::Core {
struct GameSettings;
}

namespace Tamsel::Core::UI {

// The splash screen's popup that asks for a newer version of the app, outside the menu stack: its download
// button is set up and torn down with it, and while the popup is subscribed (it has focus) opens the app's page
// in the store (GameSettings::URL_ANDROID_STORE). Shown instantly it is active and opaque, hidden instantly
// inactive and clear.
class NewVersionPopup : public PopupMenu, public Platform::DI::IInjectable {
public:
    Platform::Engine::Ref<ButtonBase> downloadButton;
    const GameSettings* _gameSettings = nullptr;

    static void DescribeFields(Platform::Fields::Fields<NewVersionPopup>& f) {
        PopupMenu::DescribeFields(f);
        f("downloadButton", &NewVersionPopup::downloadButton);
    }

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void ShowInstantlyInternal() override;
    void HideInstantlyInternal() override;

private:
    void OnDownloadClicked();
    int downloadListener = 0;
};

} // namespace Tamsel::Core::UI
