/*
 * Turns the help-desk settings and the player's data into calls on the customer-support service,
 * and passes push tokens and messages on to it. Construction registers the delegate, configures
 * the user and subscribes to push, in that order; each screen request goes through ConfigureUser
 * before its screen opens. The collaborators are optional pointers tested before use, so a missing
 * one drops its part of the work and the rest goes on. The destructor undoes the subscription and
 * the delegate.
 */
#include "packages/support-adapter/Runtime/Secondary/HelpDeskProvider.h"

#include "Core/Game/User/UserModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Notifications/IPushMessagingService.h"
#include "Platform/Settings/SettingsFile.h"

#include <utility>

namespace Tamsel::Support {

using Platform::Engine::Log;
using Platform::HelpDesk::Config;

namespace {

// Falls back to default settings, with empty keys, when loading yields nothing, and logs the
// reason, so construction carries on either way.
HelpDeskSettings LoadSettings() {
    std::string error;
    if (std::optional<HelpDeskSettings> loaded =
            Platform::Settings::SettingsFile::Load<HelpDeskSettings>(HelpDeskProvider::SettingsName, error))
        return std::move(*loaded);
    Log::Error("#HelpDesk# " + error + "; the help desk has no keys");
    return {};
}

std::string YesNo(HELP_DESK_SETTINGS_YES_NO value) { return std::string(ToString(value)); }

} // namespace

// In the body, settings names the parameter already moved from; the member is what ConfigureUser
// reads.
HelpDeskProvider::HelpDeskProvider(Collaborators collaborators, HelpDeskSettings settings)
    : c(collaborators), settings(std::move(settings)) {
    if (!c.service) {
        Log::Error("#HelpDesk# No help-desk service: the help screens show nothing");
        return;
    }
    // Set before ConfigureUser, so callbacks raised while installing or logging in already have a
    // receiver.
    c.service->SetDelegate(this);
    ConfigureUser();
    // A missing push service is passed over silently by the first test; only a refused
    // subscription is logged.
    if (c.push && !pushHandlers.Subscribe(
                      *c.push, [this](const std::string& token) { OnPushToken(token); },
                      [this](const Platform::Notifications::PushMessage& message) { OnPushMessage(message); }))
        Log::Error("#HelpDesk# The push service refused a handler: the help desk misses push tokens and messages");
}

HelpDeskProvider::HelpDeskProvider(Platform::DI::DiContainer& container)
    : HelpDeskProvider(Collaborators{container.TryResolve<Core::User::UserModel>(),
                                     container.TryResolve<Platform::HelpDesk::IHelpDeskService>(),
                                     container.TryResolve<Platform::Notifications::IPushMessagingService>(),
                                     container.TryResolve<Platform::Engine::Preferences>()},
                       LoadSettings()) {}

HelpDeskProvider::~HelpDeskProvider() {
    // The push handlers capture this object and the service holds it as delegate, so both links
    // are cut before the members go.
    pushHandlers.Unsubscribe();
    if (c.service) c.service->SetDelegate(nullptr);
}

// The switches go out as yes or no text, the orientation as a number: the defaults give yes, yes
// and 1.
Config HelpDeskProvider::InstallConfig(const HelpDeskSettings& s) {
    return {{"enableInAppNotification", YesNo(s.enableInAppNotification)},
            {"enableLogging", YesNo(s.enableLogging)},
            {"screenOrientation", static_cast<int>(s.screenOrientation)},
            {"supportedFileFormats", s.supportedFileFormats}};
}

Config HelpDeskProvider::ScreenConfig(const HelpDeskSettings& s) {
    return {{"enableContactUs", std::string(ToString(s.enableContactUs))},
            {"gotoConversationAfterContactUs", YesNo(s.gotoConversationAfterContactUs)},
            {"requireEmail", YesNo(s.requireEmail)},
            {"hideNameAndEmail", YesNo(s.hideNameAndEmail)},
            {"enableFullPrivacy", YesNo(s.enableFullPrivacy)},
            {"showSearchOnNewConversation", YesNo(s.showSearchOnNewConversation)},
            {"showConversationResolutionQuestion", YesNo(s.showConversationResolutionQuestion)},
            {"enableTypingIndicator", YesNo(s.enableTypingIndicator)},
            {"showConversationInfoScreen", YesNo(s.showConversationInfoScreen)}};
}

// Runs install, login, then token registration, reading the player id and stored token afresh on
// each call. Without a user the id is empty; without preferences or a stored token the last step
// is skipped.
void HelpDeskProvider::ConfigureUser() {
    if (!c.service) return;
    c.service->Install(settings.ApiKey, settings.DomainName, settings.AppIdAndroid, InstallConfig(settings));
    const std::string playerId = c.user ? c.user->id_user : std::string();
    c.service->Login(playerId, playerId, "", "");
    const std::string token = c.preferences ? c.preferences->GetString(LastTokenKey) : std::string();
    if (!token.empty()) c.service->RegisterDeviceToken(token);
}

void HelpDeskProvider::ShowConversation() {
    if (!c.service) return;
    ConfigureUser();
    c.service->ShowConversation(ScreenConfig(settings));
}

void HelpDeskProvider::ShowFAQS() { ShowFAQS(""); }

void HelpDeskProvider::ShowFAQS(const std::string& section) {
    if (!c.service) return;
    ConfigureUser();
    if (section.empty())
        c.service->ShowFAQs(ScreenConfig(settings));
    else
        c.service->ShowFAQSection(section, ScreenConfig(settings));
}

// Passes the token on without storing it; ConfigureUser takes its token from the preferences.
void HelpDeskProvider::OnPushToken(const std::string& token) {
    if (c.service && !token.empty()) c.service->RegisterDeviceToken(token);
}

void HelpDeskProvider::OnPushMessage(const Platform::Notifications::PushMessage& message) {
    if (!c.service) return;
    const auto origin = message.data.find(OriginKey);
    // A message with no origin, or one that differs from the service's, is dropped here without a
    // log line.
    if (origin == message.data.end() || origin->second != c.service->PushOrigin()) return;
    c.service->HandlePushNotification(message.data);
}

// This and the callbacks below only log; they change nothing in the provider.
void HelpDeskProvider::OnSessionBegan() { Log::Info("#HelpDesk# The support session began"); }

void HelpDeskProvider::OnSessionEnded() { Log::Info("#HelpDesk# The support session ended"); }

void HelpDeskProvider::OnConversationEnded() { Log::Info("#HelpDesk# The support conversation ended"); }

void HelpDeskProvider::OnUnreadMessageCount(int count) {
    Log::Info("#HelpDesk# Unread support messages: " + std::to_string(count));
}

void HelpDeskProvider::OnConversationActive(bool active) {
    Log::Info(std::string("#HelpDesk# A support conversation is ") + (active ? "active" : "not active"));
}

} // namespace Tamsel::Support
