/*
 * Runs the start-up sign-in and, once a login has followed, checks the link between the player and
 * the platform account. DoStart either completes at once or sets a timer and a sign-in going
 * together; the first to end completes the step, and the other then finds it completed or timed
 * out and changes nothing. A sign-in that succeeds in time also subscribes CheckLink, which waits
 * for LoginOkEvent and sends calls of its own.
 */
#include "Core/Game/Server/Account/TaskAuthenticate.h"

#include "Core/Game/Base/Modules/src/tamsel/authentication/AuthenticationPreferences.h"
#include "Core/Game/Base/Modules/src/tamsel/authentication/IAuthenticationSystem.h"
#include "Core/Game/Base/Modules/src/tamsel/errorcodes/ErrorCodes.h"
#include "Core/Game/Messaging/IMessageBusGlobalSubscriber.h"
#include "Core/Game/Server/Account/CallCheckLink.h"
#include "Core/Game/Server/Account/CallUpdateLink.h"
#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/CoreServerSettings.h"
#include "Core/Game/Server/Events/LoginOkEvent.h"
#include "Core/Game/User/UserModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Routines/ComponentRoutines.h"
#include "Platform/Routines/WaitForSeconds.h"

namespace Tamsel::Core {

using tamsel::authentication::AuthenticationPreferences;

void TaskAuthenticate::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _authenticateSystem = &container.Resolve<tamsel::authentication::IAuthenticationSystem>();
    _userModel = &container.Resolve<User::UserModel>();
    _callFactory = &container.Resolve<CallFactory>();
    _messageBus = &container.Resolve<Kernel::IMessageBusGlobalSubscriber>();
    serverSettings = &container.Resolve<CoreServerSettings>();
    _preferences = &container.Resolve<Platform::Engine::Preferences>();
}

void TaskAuthenticate::DoStart() {
    if (serverSettings->AvoidSocialLinking()) {
        Complete();
        return;
    }
    const bool wasSignedIn = _preferences->GetInt(AuthenticationPreferences::HasBeenAuthenticated) == 1;
    // A player who was signed in before and is signed out now skips the tried flag and is asked
    // again. Otherwise the flag decides: with HasTriedAuthentication at 1 the step completes here
    // without a sign-in.
    if (!(wasSignedIn && !_authenticateSystem->IsAuthenticated())) {
        if (_preferences->GetInt(AuthenticationPreferences::HasTriedAuthentication) == 1) {
            Complete();
            return;
        }
        // Written before the attempt, so that a sign-in that fails or times out also counts as the
        // one try.
        _preferences->SetInt(AuthenticationPreferences::HasTriedAuthentication, 1);
    }
    Platform::Routines::StartRoutine(*this, TimeOut());
    SignIn();
}

void TaskAuthenticate::SignIn() {
    std::weak_ptr<const void> alive = aliveHandle();
    _authenticateSystem->Authenticate(
        [this, alive](const std::string&) {
            if (alive.expired() || _timeout || IsCompleted()) return;
            // Subscribed before Complete, because completing lets the login step go on to publish
            // LoginOkEvent. The flag keeps a second sign-in from subscribing twice.
            if (!listening) _messageBus->Subscribe<LoginOkEvent>(this, &TaskAuthenticate::CheckLink);
            listening = true;
            Complete();
        },
        [this, alive](const std::string&) {
            if (alive.expired() || _timeout || IsCompleted()) return;
            Complete();
        });
}

Platform::Routines::Routine TaskAuthenticate::TimeOut() {
    _timeout = false;
    co_await Platform::Routines::WaitForSeconds(SOCIAL_AUTH_TIMEOUT_SECONDS);
    // When the sign-in answered first, the timer ends here and leaves _timeout false.
    if (IsCompleted()) co_return;
    _timeout = true;
    Complete();
}

void TaskAuthenticate::CheckLink(const LoginOkEvent&) {
    StopListening();
    if (_userModel->IsUserModelLinked() || !_authenticateSystem->IsAuthenticated()) return;
    const std::optional<std::string> platformId = _authenticateSystem->GetUserId();
    if (!platformId) return;
    std::shared_ptr<CallCheckLink> check = _callFactory->Create<CallCheckLink>();
    if (!check) return;
    check->SetId(*platformId);
    check->SetAuthCode(_authenticateSystem->GetServerAuthCode());
    CallFactory* factory = _callFactory;
    User::UserModel* profile = _userModel;
    tamsel::authentication::IAuthenticationSystem* system = _authenticateSystem;
    // The callback captures the collaborators and not this, so it does not depend on the step
    // still existing when the answer comes. A check that succeeds needs nothing more; only the
    // error for a missing link leads to creating one.
    check->Call({}, [factory, profile, system, platformId](CallBase& failed) {
        if (failed.errorCode != tamsel::ErrorCodes::SocialNetworkLinkDoesNotExist) return;
        std::shared_ptr<CallUpdateLink> link = factory->Create<CallUpdateLink>();
        if (!link) return;
        link->SetIdUser(profile->id_user);
        link->SetId(*platformId);
        link->SetSocialNetwork(system->SocialNetworkName());
        link->SetAuthCode(system->GetServerAuthCode());
        link->Call({}, {});
    });
}

void TaskAuthenticate::StopListening() {
    // The flag makes a repeated call harmless, as when OnDestroy follows a CheckLink that has
    // already unsubscribed.
    if (listening && _messageBus) _messageBus->UnSubscribe<LoginOkEvent>(this, &TaskAuthenticate::CheckLink);
    listening = false;
}

void TaskAuthenticate::DoStop() { _timeout = false; }

void TaskAuthenticate::OnDestroy() {
    StopListening();
    Task::OnDestroy();
}

} // namespace Tamsel::Core
