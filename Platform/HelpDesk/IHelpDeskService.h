#pragma once

#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Platform::HelpDesk {

// A value of the service's configuration: a text, a number or a list of texts.
using ConfigValue = std::variant<std::string, int, std::vector<std::string>>;
// Keys and values in the order given.
using Config = std::vector<std::pair<std::string, ConfigValue>>;

// What the service tells the app about its screens.
class IHelpDeskDelegate {
public:
    virtual ~IHelpDeskDelegate() = default;
    virtual void OnSessionBegan() = 0;
    virtual void OnSessionEnded() = 0;
    virtual void OnConversationEnded() = 0;
    virtual void OnUnreadMessageCount(int count) = 0;
    virtual void OnConversationActive(bool active) = 0;
};

// The customer-support service: its FAQ and support-conversation screens inside the app, for the user logged in,
// with the device's push token for its replies.
class IHelpDeskService {
public:
    virtual ~IHelpDeskService() = default;

    virtual void Install(const std::string& apiKey, const std::string& domainName, const std::string& appId,
                         const Config& installConfig) = 0;
    // `authToken`: a proof of the user's identity issued for the service; empty for none.
    virtual void Login(const std::string& identifier, const std::string& name, const std::string& email,
                       const std::string& authToken) = 0;
    virtual void RegisterDeviceToken(const std::string& token) = 0;
    virtual void ShowConversation(const Config& config) = 0;
    virtual void ShowFAQs(const Config& config) = 0;
    virtual void ShowFAQSection(const std::string& sectionId, const Config& config) = 0;
    // A push message the service sent (its data pairs).
    virtual void HandlePushNotification(const std::map<std::string, std::string>& data) = 0;
    // The "origin" value of the service's own push messages.
    virtual std::string PushOrigin() const = 0;
    // Null for none; the delegate must outlive its use here.
    virtual void SetDelegate(IHelpDeskDelegate* delegate) = 0;
};

} // namespace Platform::HelpDesk
