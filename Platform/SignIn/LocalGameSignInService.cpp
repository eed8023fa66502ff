/*
 * Signs a player in from a local account file and answers through a callback in a later frame.
 * Both kinds of sign-in start the same routine, which waits, reads the file and, on success,
 * stores the user id before it calls back. Signing out leaves the file alone and sets a flag that
 * turns silent sign-ins down until an interactive one succeeds. With a proof key, a signed-in user
 * also gets a timestamped code that a holder of the key can check.
 */
#include "Platform/SignIn/LocalGameSignInService.h"

#include "Platform/Crypto/Bytes.h"
#include "Platform/Crypto/Digest.h"
#include "Platform/Crypto/Hex.h"

#include <chrono>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"
#include "Platform/Routines/NextFrame.h"
#include "Platform/Routines/RoutineScheduler.h"
#include "Platform/Routines/WaitForSeconds.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <system_error>

namespace Platform::SignIn {

using Engine::Log;

namespace {

// Accepts '!' to '~' only, so spaces, control characters and non-ASCII bytes are refused; the
// latter fail whether char is signed or not, being either negative or above 0x7f.
bool IsPlainId(const std::string& id) {
    return !id.empty() && id.size() <= LocalGameSignInService::MaxUserIdLength &&
           std::all_of(id.begin(), id.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

} // namespace

std::filesystem::path LocalGameSignInService::DefaultAccountFile() {
    return Engine::Application::persistentDataPath() / "SignIn" / "Account.json";
}

LocalGameSignInService::LocalGameSignInService(Engine::World& world, std::filesystem::path accountFile,
                                               std::string proofKey)
    : world(&world), path(std::move(accountFile)), proofKey(std::move(proofKey)) {}

// The time stands in the clear beside the MAC, so a checker can rebuild the signed text. For user
// "p1" at 100 the MAC covers "p1:100" and the code is "100:" followed by 64 hex digits.
std::string LocalGameSignInService::AuthCodeFor(const std::string& key, const std::string& userId,
                                                long long unixSeconds) {
    const std::string time = std::to_string(unixSeconds);
    const Crypto::Sha256Digest mac =
        Crypto::Digest::HmacSha256(Crypto::AsBytes(key), Crypto::AsBytes(userId + ":" + time));
    return time + ":" + Crypto::Hex::Encode(mac);
}

std::string LocalGameSignInService::ServerAuthCode() const {
    if (!signedIn || proofKey.empty()) return {};
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    return AuthCodeFor(proofKey, userId, static_cast<long long>(now.count()));
}

void LocalGameSignInService::SignInSilently(Callback onDone) {
    Routines::RoutineScheduler::Of(*world).Start(*this, Answer(false, std::move(onDone)));
}

void LocalGameSignInService::SignInInteractively(Callback onDone) {
    Routines::RoutineScheduler::Of(*world).Start(*this, Answer(true, std::move(onDone)));
}

void LocalGameSignInService::SignOut() {
    signedIn = false;
    signedOut = true;
    userId.clear();
}

Routines::Routine LocalGameSignInService::Answer(bool interactive, Callback onDone) {
    if (delaySeconds > 0.0)
        co_await Routines::WaitForSeconds(delaySeconds);
    else
        co_await Routines::NextFrame{};
    SignInResult result = ReadAccount(interactive);
    // Set before the callback, which can then already ask for UserId. A sign-in that fails leaves
    // an earlier signed-in state as it was.
    if (result.succeeded()) {
        signedIn = true;
        signedOut = false;
        userId = result.userId;
    }
    if (onDone) onDone(result);
}

SignInResult LocalGameSignInService::ReadAccount(bool interactive) const {
    // Checked after the wait, so a SignOut made while a silent request is pending still turns it
    // down.
    if (signedOut && !interactive) return {SignInStatus::SignInRequired, {}};
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return {interactive ? SignInStatus::Canceled : SignInStatus::SignInRequired, {}};
    std::optional<std::string> text = Engine::ReadFile(path);
    if (!text) {
        Log::Error("#SignIn# The account file " + path.string() + " cannot be read");
        return {SignInStatus::Failed, {}};
    }
    try {
        const nlohmann::json account = nlohmann::json::parse(*text);
        // find gives end() on a value that is not an object, so a file holding an array or a
        // number falls through to the message below.
        const auto id = account.find("userId");
        if (account.is_object() && id != account.end() && id->is_string() && IsPlainId(id->get<std::string>()))
            return {SignInStatus::Success, id->get<std::string>()};
    } catch (const nlohmann::json::exception&) {
    }
    Log::Error("#SignIn# The account file " + path.string() + " does not hold {\"userId\": <printable text>}");
    return {SignInStatus::Failed, {}};
}

} // namespace Platform::SignIn
