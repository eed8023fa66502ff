#pragma once

#include "Platform/SignIn/SignInResult.h"

#include <functional>
#include <string>

namespace Platform::SignIn {

// The platform's game sign-in service. Each sign-in ends exactly once, through its callback on the main
// thread, possibly in a later frame; a service that is gone calls nothing.
class IGameSignInService {
public:
    using Callback = std::function<void(const SignInResult&)>;

    virtual ~IGameSignInService() = default;

    // Without asking the player: succeeds when the service knows the player already.
    virtual void SignInSilently(Callback onDone) = 0;
    // May ask the player, on the platform's own screens.
    virtual void SignInInteractively(Callback onDone) = 0;
    virtual bool IsSignedIn() const = 0;
    // The signed-in player's id; empty when nobody is signed in.
    virtual std::string UserId() const = 0;
    virtual void SignOut() = 0;
    // A short-lived code the game server can check to know that this device signed in to the account of
    // UserId(); empty when nobody is signed in or the platform gives none.
    virtual std::string ServerAuthCode() const { return {}; }
};

} // namespace Platform::SignIn
