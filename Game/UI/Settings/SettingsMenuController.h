#pragma once

#include "Game/UI/IFeatureMenuControllers.h"
#include "Game/UI/MenuController.h"
#include "Game/UI/Settings/ISettingsMenuEventsListener.h"
#include "Game/UI/Settings/SettingsMenu.h"

#include <functional>
#include <memory>
#include <string>

namespace tamsel::authentication {
class IAuthenticationSystem;
}
namespace Tamsel::Core {
class CallFactory;
class RestartManager;
} // namespace Tamsel::Core
namespace Tamsel::Support {
class IHelpSystem;
}

namespace Tamsel::Brovan::Game::UI {

class IGenericPopupController;
class LoadingPopupController;

// The settings menu's controller: support through the help desk, and the platform sign-in switch. Turning it
// on signs in behind the loading popup, then asks the server whether that platform account is linked to a
// player: linked already is only told; linked to nobody (1902) links it to this player, and confirming the
// success popup restarts the game into it. Turning it off signs off, with no server call.
class SettingsMenuController : public MenuController<SettingsMenu>,
                               public ISettingsMenuController,
                               public ISettingsMenuEventsListener {
public:
    static constexpr int SOCIAL_NETWORK_LINK_DOES_NOT_EXIST = 1902;
    static constexpr const char* CONNECTION_TITLE = "UI_SETTINGS_CONNECTION";
    static constexpr const char* ALREADY_LINKED = "UI_SETTINGS_ALREADY_LINKED_MESSAGE";
    static constexpr const char* SUCCESS_LINKED = "UI_SETTINGS_SUCCESS_LINKED_MESSAGE";
    static constexpr const char* FAIL_LINKED = "UI_SETTINGS_FAIL_LINKED_MESSAGE";

    struct Services {
        Core::CallFactory* calls = nullptr;
        tamsel::authentication::IAuthenticationSystem* authentication = nullptr;
        const Core::User::UserModel* profile = nullptr;
        Support::IHelpSystem* help = nullptr;
        Core::RestartManager* restart = nullptr;
        LoadingPopupController* loading = nullptr;
        IGenericPopupController* popup = nullptr;
    };

    void Inject(Platform::DI::DiContainer& container) override;
    void InjectServices(const Services& bound) { services = bound; }

    void Show() override { ShowMenu(); }
    void OnGameCenterToggleChangeValue(bool isOn) override;
    void OnContactButtonClick() override;

private:
    void Authenticate();
    void CheckLink(const std::string& accountId);
    void UpdateLink(const std::string& accountId);
    // Once the loading popup's hide has played (at once when it has).
    void AfterLoadingHidden(std::function<void()> then);
    void ShowConnectionPopup(const char* message, std::function<void()> onConfirm);

    Services services;
    bool loadingHidden = true;
    std::function<void()> afterHidden;
    // The sign-in, the server's answers and the popup's hide come after this controller only while it lives.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

} // namespace Tamsel::Brovan::Game::UI
