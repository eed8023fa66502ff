#pragma once

#include "Platform/Notifications/PushSubscription.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Platform::Engine {
class Preferences;
}
namespace Tamsel::Core {
class CallFactory;
struct GameSettings;
} // namespace Tamsel::Core

namespace Tamsel::Notifications {

// The push token and message handlers that the push controller and the local notifications each install on the
// push service after login. A token is sent to the game server ("User/UpdateToken") when none has been
// registered yet, when it differs from the last one registered, or when the app's version changed since;
// the server's acceptance is kept in the preferences "last_token" and "last_token_version", a refusal deletes
// "last_token" so that the next token is sent again. Messages are logged only. Tokens are handled on the main
// thread whichever thread raises them; a reply that comes after the registration has gone is dropped.
class PushTokenRegistration {
public:
    static constexpr const char* LastTokenKey = "last_token";
    static constexpr const char* LastTokenVersionKey = "last_token_version";
    // A token longer than this, empty, or with bytes outside printable ASCII is not a token: logged, not sent.
    static constexpr std::size_t MaxTokenLength = 4096;

    struct Collaborators {
        Platform::Notifications::IPushMessagingService* push = nullptr;
        Platform::Engine::Preferences* preferences = nullptr;
        const Core::GameSettings* settings = nullptr;
        Core::CallFactory* calls = nullptr;
    };

    // `owner` names the component in the log ("PushMessagingController").
    PushTokenRegistration(Collaborators collaborators, std::string owner);
    ~PushTokenRegistration();
    PushTokenRegistration(const PushTokenRegistration&) = delete;
    PushTokenRegistration& operator=(const PushTokenRegistration&) = delete;

    // Adds both handlers, once; a refusal of the service is logged and leaves none, so that the next call tries
    // again.
    void Hook();
    // Removes the handlers added.
    void Unhook();
    bool Hooked() const { return handlers.Subscribed(); }

    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const Platform::Notifications::PushMessage& message);

private:
    void Send(const std::string& token);

    Collaborators c;
    std::string owner;
    Platform::Notifications::PushSubscription handlers;
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

} // namespace Tamsel::Notifications
