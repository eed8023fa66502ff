#pragma once

#include "Platform/Routines/Routine.h"
#include "Platform/SignIn/IGameSignInService.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Platform::Engine {
class World;
}

namespace Platform::SignIn {

// The sign-in service of a desktop. The platform account is the one named in an account file under the
// app's data folder, {"userId": "..."}: writing that file is how a player signs in here. Each sign-in reads
// the file when it is asked and answers after `delaySeconds` of game time (0: in the next frame). Without a
// file the silent sign-in answers SignInRequired and the interactive one Canceled, as there is nobody to ask;
// a file that cannot be read, or whose id is empty, too long or not printable, answers Failed (logged).
// SignOut holds until the next interactive sign-in. The server's proof of a sign-in, as a platform's sign-in
// would give it, is "<unix seconds>:<HMAC-SHA256 of '<user id>:<unix seconds>' under the proof key, in hex>",
// made when asked with the wall clock; no proof key, no code.
class LocalGameSignInService final : public IGameSignInService {
public:
    static constexpr std::size_t MaxUserIdLength = 128;

    // "SignIn/Account.json" in the app's data folder.
    static std::filesystem::path DefaultAccountFile();

    // The world runs the delayed answers and must outlive the service; answers still due when the service
    // goes are dropped.
    explicit LocalGameSignInService(Engine::World& world, std::filesystem::path accountFile = DefaultAccountFile(),
                                    std::string proofKey = {});

    double delaySeconds = 0.0;

    void SignInSilently(Callback onDone) override;
    void SignInInteractively(Callback onDone) override;
    bool IsSignedIn() const override { return signedIn; }
    std::string UserId() const override { return signedIn ? userId : std::string(); }
    void SignOut() override;
    std::string ServerAuthCode() const override;
    // The code for that account at that time (unix seconds).
    static std::string AuthCodeFor(const std::string& proofKey, const std::string& userId, long long unixSeconds);

    const std::filesystem::path& accountFile() const { return path; }
    // Lets the routine scheduler drop the answers of a service that has gone.
    std::weak_ptr<const void> aliveHandle() const { return alive; }

private:
    Routines::Routine Answer(bool interactive, Callback onDone);
    SignInResult ReadAccount(bool interactive) const;

    Engine::World* world;
    std::filesystem::path path;
    std::string proofKey;
    std::shared_ptr<const int> alive = std::make_shared<const int>(0);
    bool signedIn = false;
    bool signedOut = false;
    std::string userId;
};

} // namespace Platform::SignIn
