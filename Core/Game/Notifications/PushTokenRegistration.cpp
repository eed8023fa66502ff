/*
 * Carries push tokens from the push service to the game server and remembers what the server
 * accepted. Hook subscribes OnTokenReceived, which checks a token and compares it with the stored
 * token and version; Send makes the call, whose replies write or clear that record. The keys are
 * the same for every owner, so registrations over the same preferences share one record.
 */
#include "Core/Game/Notifications/PushTokenRegistration.h"

#include "Core/Game/Base/Settings/GameSettings.h"
#include "Core/Game/Server/Account/CallUserUpdateToken.h"
#include "Core/Game/Server/CallFactory.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Notifications/IPushMessagingService.h"

#include <algorithm>
#include <utility>

namespace Tamsel::Notifications {

using Platform::Engine::Log;

namespace {

// Where char is signed, bytes from 0x80 up are negative and fail the first comparison; where it is
// unsigned, they fail the second. A space is refused as well.
bool IsToken(const std::string& token) {
    return !token.empty() && token.size() <= PushTokenRegistration::MaxTokenLength &&
           std::all_of(token.begin(), token.end(), [](char ch) { return ch > ' ' && ch < 0x7f; });
}

} // namespace

PushTokenRegistration::PushTokenRegistration(Collaborators collaborators, std::string owner)
    : c(collaborators), owner(std::move(owner)) {}

// The handlers capture `this`, so they must leave the service before the members go.
PushTokenRegistration::~PushTokenRegistration() { Unhook(); }

void PushTokenRegistration::Hook() {
    if (Hooked()) return;
    if (!c.push) {
        Log::Warning("#Push# " + owner + " has no push service: no push token is registered");
        return;
    }
    if (handlers.Subscribe(
            *c.push, [this](const std::string& token) { OnTokenReceived(token); },
            [this](const Platform::Notifications::PushMessage& message) { OnMessageReceived(message); }))
        return;
    Log::Error("#Push# " + owner + " could not add its push handlers; the next login or token request tries again");
}

void PushTokenRegistration::Unhook() { handlers.Unsubscribe(); }

void PushTokenRegistration::OnTokenReceived(const std::string& token) {
    if (!IsToken(token)) {
        Log::Error("#Push# " + owner + " was given a push token that is not one (" + std::to_string(token.size()) +
                   " bytes): it is not sent");
        return;
    }
    if (!c.preferences || !c.settings) {
        Log::Warning("#Push# " + owner + " has no preferences or game settings: the push token is not sent");
        return;
    }
    const std::string lastToken = c.preferences->GetString(LastTokenKey);
    const float lastVersion = c.preferences->GetFloat(LastTokenVersionKey, -1.0f);
    // With "abc" stored for version 1.5, "abc" is skipped under 1.5, while "abd", or "abc" under
    // 1.6, is sent. The versions are compared as exact floats, without a tolerance.
    if (!lastToken.empty() && lastToken == token && lastVersion == c.settings->APP_VERSION) return;
    Send(token);
}

void PushTokenRegistration::Send(const std::string& token) {
    std::shared_ptr<Core::CallUserUpdateToken> call = c.calls ? c.calls->Create<Core::CallUserUpdateToken>() : nullptr;
    // Reached both without a call factory and when the factory returns no call.
    if (!call) {
        Log::Error("#Push# " + owner + " cannot make the push token's call: the token is not sent");
        return;
    }
    call->SetLanguage(std::string(Platform::Engine::ToString(Platform::Engine::Device::systemLanguage())));
    call->SetToken(token);
    // `life` ends with the registration. The replies capture no `this`, only copies and the raw
    // preferences pointer, which they touch after this check alone.
    std::weak_ptr<int> living = life;
    Platform::Engine::Preferences* preferences = c.preferences;
    // Taken at sending, so the record names the version under which the token went out.
    const float version = c.settings->APP_VERSION;
    call->Call(
        [living, preferences, version, token](Core::CallBase&) {
            if (living.expired()) return;
            preferences->SetFloat(LastTokenVersionKey, version);
            preferences->SetString(LastTokenKey, token);
        },
        [living, preferences, owner = owner](Core::CallBase& failed) {
            if (living.expired()) return;
            Log::Warning("#Push# " + owner + ": the server did not take the push token (error code " +
                         std::to_string(failed.errorCode) + "); the next token is sent again");
            // Deleting the token is enough, whatever version stays stored: OnTokenReceived skips a
            // token only when a stored one equals it.
            preferences->DeleteKey(LastTokenKey);
        });
}

void PushTokenRegistration::OnMessageReceived(const Platform::Notifications::PushMessage& message) {
    // The game needs nothing of a push message; its data may be the player's, so only its size is written.
    Log::Info("#Push# " + owner + " received a push message with " + std::to_string(message.data.size()) +
              " data pairs");
}

} // namespace Tamsel::Notifications
