#pragma once

#include "packages/support-adapter/Runtime/Primary/HelpDeskSettings.h"
#include "packages/support-adapter/Runtime/Secondary/IHelpProviderService.h"
#include "Platform/HelpDesk/IHelpDeskService.h"
#include "Platform/Notifications/PushSubscription.h"

#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Preferences;
}
namespace Tamsel::Core::User {
class UserModel;
}

namespace Tamsel::Support {

// The help desk over the customer-support service. Made, it configures the user and listens to the push
// service; each screen request configures the user again, so a changed player id or push token is picked up.
// Configuring installs the service with the settings' keys (the Android app id) and install options, and logs
// in a user named and identified by the player's id, with no e-mail and no auth token (the game has no proof of
// the player's identity to give it; the push token is never one), then registers the stored push token
// ("last_token") as the device's, when there is one. A new push token is registered as it comes; a push message
// whose data's "origin" is the service's own is handed to it, others are not. The service's own callbacks are
// logged.
class HelpDeskProvider : public IHelpProviderService, private Platform::HelpDesk::IHelpDeskDelegate {
public:
    static constexpr const char* SettingsName = "HelpDeskSettings";
    static constexpr const char* LastTokenKey = "last_token";
    static constexpr const char* OriginKey = "origin";

    struct Collaborators {
        const Core::User::UserModel* user = nullptr;
        Platform::HelpDesk::IHelpDeskService* service = nullptr;
        Platform::Notifications::IPushMessagingService* push = nullptr;
        Platform::Engine::Preferences* preferences = nullptr;
    };

    HelpDeskProvider(Collaborators collaborators, HelpDeskSettings settings);
    // The settings from Data/Settings/HelpDeskSettings.json (their defaults, logged, when it is refused).
    explicit HelpDeskProvider(Platform::DI::DiContainer& container);
    ~HelpDeskProvider() override;
    HelpDeskProvider(const HelpDeskProvider&) = delete;
    HelpDeskProvider& operator=(const HelpDeskProvider&) = delete;

    void ShowConversation() override;
    void ShowFAQS() override;
    // The empty section opens the FAQ screen, another that section.
    void ShowFAQS(const std::string& section);

    static Platform::HelpDesk::Config InstallConfig(const HelpDeskSettings& settings);
    static Platform::HelpDesk::Config ScreenConfig(const HelpDeskSettings& settings);

private:
    void ConfigureUser();
    void OnPushToken(const std::string& token);
    void OnPushMessage(const Platform::Notifications::PushMessage& message);

    void OnSessionBegan() override;
    void OnSessionEnded() override;
    void OnConversationEnded() override;
    void OnUnreadMessageCount(int count) override;
    void OnConversationActive(bool active) override;

    Collaborators c;
    HelpDeskSettings settings;
    Platform::Notifications::PushSubscription pushHandlers;
};

} // namespace Tamsel::Support
