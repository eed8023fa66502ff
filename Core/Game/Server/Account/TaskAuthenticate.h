#pragma once

#include "Core/Game/Tasks/Task.h"
#include "Platform/Routines/Routine.h"

namespace Platform::Engine {
class Preferences;
}
namespace Tamsel::Kernel {
class IMessageBusGlobalSubscriber;
}
namespace Tamsel::Core::User {
class UserModel;
}
namespace tamsel::authentication {
class IAuthenticationSystem;
}

namespace Tamsel::Core {

class CallFactory;
class CoreServerSettings;
class LoginOkEvent;

// The start-up step that signs in to the platform's game service: once per device, or on every launch while
// a player who was signed in before is signed out. It completes when the sign-in ends either way, or after
// SOCIAL_AUTH_TIMEOUT_SECONDS of game time, after which a late answer is ignored. A sign-in that succeeds in
// time makes the first login that follows check, and if need be create, the link between the player and the
// platform account.
class TaskAuthenticate : public Task {
public:
    static constexpr float SOCIAL_AUTH_TIMEOUT_SECONDS = 5.0f;

    tamsel::authentication::IAuthenticationSystem* _authenticateSystem = nullptr;
    User::UserModel* _userModel = nullptr;
    CallFactory* _callFactory = nullptr;
    Kernel::IMessageBusGlobalSubscriber* _messageBus = nullptr;
    CoreServerSettings* serverSettings = nullptr;
    Platform::Engine::Preferences* _preferences = nullptr;
    bool _timeout = false;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
    void DoStop() override;
    void OnDestroy() override;

private:
    void SignIn();
    Platform::Routines::Routine TimeOut();
    void CheckLink(const LoginOkEvent&);
    void StopListening();

    bool listening = false;
};

} // namespace Tamsel::Core
