#pragma once

#include "Platform/SignIn/IGameSignInService.h"
#include "Platform/SignIn/LocalGameSignInService.h"

#include <chrono>

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace Platform::SignIn {

// A sign-in service that tests drive: it records what it is asked ("silent", "interactive", "sign-out") and
// answers with the result scripted for that kind of sign-in, within the call; a kind without a script holds
// its requests until Answer, so a test decides when (or whether) the platform answers.
class FakeGameSignInService final : public IGameSignInService {
public:
    std::optional<SignInResult> silentAnswer;
    std::optional<SignInResult> interactiveAnswer;
    std::vector<std::string> calls;

    void SignInSilently(Callback onDone) override { Ask("silent", silentAnswer, std::move(onDone)); }
    void SignInInteractively(Callback onDone) override { Ask("interactive", interactiveAnswer, std::move(onDone)); }
    bool IsSignedIn() const override { return signedIn; }
    std::string UserId() const override { return signedIn ? userId : std::string(); }
    // With a proof key, the desktop sign-in's code for the signed-in account, as a server given that key checks it.
    std::string ServerAuthCode() const override {
        if (!signedIn || proofKey.empty()) return {};
        const auto now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
        return LocalGameSignInService::AuthCodeFor(proofKey, userId, static_cast<long long>(now.count()));
    }
    std::string proofKey;
    void SignOut() override {
        calls.push_back("sign-out");
        signedIn = false;
    }

    // Answers the oldest request held; false when none is held.
    bool Answer(const SignInResult& result) {
        if (held.empty()) return false;
        Callback onDone = std::move(held.front());
        held.pop_front();
        Conclude(result, onDone);
        return true;
    }
    std::size_t HeldCount() const { return held.size(); }

    // Signs the player in (or out) without a request, as the platform's own screens would.
    void SetSignedIn(std::string id) {
        signedIn = !id.empty();
        userId = std::move(id);
    }

private:
    void Ask(const char* kind, const std::optional<SignInResult>& script, Callback onDone) {
        calls.push_back(kind);
        if (script)
            Conclude(*script, onDone);
        else
            held.push_back(std::move(onDone));
    }
    void Conclude(const SignInResult& result, const Callback& onDone) {
        if (result.succeeded()) SetSignedIn(result.userId);
        if (onDone) onDone(result);
    }

    std::deque<Callback> held;
    bool signedIn = false;
    std::string userId;
};

} // namespace Platform::SignIn
