#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tamsel::authentication {

// The player's sign-in to the platform's game service, used by the sign-in step, registration (to send the
// platform account) and the settings menu. Callbacks run on the main thread, possibly in a later frame.
class IAuthenticationSystem {
public:
    using SucceedCallback = std::function<void(const std::string& userId)>;
    using ErrorCallback = std::function<void(const std::string& reason)>;

    virtual ~IAuthenticationSystem() = default;

    // The network's name as registration and linking send it ("GooglePlay").
    virtual std::string SocialNetworkName() const = 0;
    // Signs in; exactly one of the callbacks is called, with the platform account's id or the reason.
    virtual void Authenticate(SucceedCallback onSucceed, ErrorCallback onError) = 0;
    virtual bool IsAuthenticated() const = 0;
    // The platform account's id; none when nobody is signed in.
    virtual std::optional<std::string> GetUserId() const = 0;
    virtual void SignOff() = 0;
    // The platform's short-lived proof of the sign-in, which the server checks before it links the account;
    // empty when nobody is signed in or the platform gives none.
    virtual std::string GetServerAuthCode() const { return {}; }
};

} // namespace tamsel::authentication
