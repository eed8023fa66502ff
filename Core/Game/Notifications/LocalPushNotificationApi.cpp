/*
 * Keeps the device's scheduled notifications opposite to the app's focus: out while the player is
 * away, cancelled on return. Inject collects collaborators that may be null, then Start builds the
 * manager and attaches the listeners that drive the rest. Focus and quit notices pass through
 * RefreshNotifications, whose process-wide flag lets only a change of state reach Schedule or
 * CancelNotifications. Each notification carries its tracking type as JSON, which
 * CheckClickedNotification reads back when one has opened the app. OnDestroy detaches the
 * listeners before it releases what they use.
 */
#include "Core/Game/Notifications/LocalPushNotificationApi.h"

#include "Core/Game/Analytics/IAnalyticsProvider.h"
#include "Core/Game/Base/Settings/GameSettings.h"
#include "Core/Game/Messaging/IMessageBusGlobalSubscriber.h"
#include "Core/Game/Notifications/DeviceLocalTime.h"
#include "Core/Game/Notifications/LocalPushNotificationGenerator.h"
#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/Events/EventRequestToken.h"
#include "Core/Game/Server/Events/LoginOkEvent.h"
#include "Core/Game/User/UserModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/DeviceClock.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/World.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Notifications/INotificationScheduler.h"
#include "Platform/Notifications/IPushMessagingService.h"
#include "Platform/Notifications/NotificationsManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <map>

namespace Tamsel::Notifications {

using Platform::Engine::Log;
using Platform::Localization::Localization;

namespace {

// Whether the notifications are out, for every instance.
bool sent = false;

} // namespace

// Start registers this channel and ScheduleOne stamps its id on each notification, so both take it
// from here and the ids can't drift apart.
Platform::Notifications::NotificationChannel LocalPushNotificationApi::Channel() {
    Platform::Notifications::NotificationChannel channel;
    channel.id = "DEFAULT";
    channel.name = "Default Game Channel";
    channel.description = "Generic notifications";
    channel.showsBadge = true;
    channel.showsLights = false;
    channel.vibrates = true;
    channel.highPriority = false;
    channel.style = Platform::Notifications::NotificationStyle::Popup;
    channel.privacy = Platform::Notifications::PrivacyMode::Public;
    return channel;
}

bool LocalPushNotificationApi::notificationsSent() { return sent; }

LocalPushNotificationApi::~LocalPushNotificationApi() = default;

// Must run before Start, which reads these pointers. Those that TryResolve leaves null switch off
// their own part: no scheduler or clock means no manager, and no bus means no token handlers. The
// registration is created regardless.
void LocalPushNotificationApi::Inject(Platform::DI::DiContainer& container) {
    _clock = container.TryResolve<Platform::Engine::DeviceClock>();
    _user = container.TryResolve<Core::User::UserModel>();
    _scheduler = container.TryResolve<Platform::Notifications::INotificationScheduler>();
    _analyticsProvider = container.TryResolve<Analytics::IAnalyticsProvider>();
    _messageBus = container.TryResolve<Kernel::IMessageBusGlobalSubscriber>();
    _registration = std::make_unique<PushTokenRegistration>(
        PushTokenRegistration::Collaborators{container.TryResolve<Platform::Notifications::IPushMessagingService>(),
                                             container.TryResolve<Platform::Engine::Preferences>(),
                                             container.TryResolve<Core::GameSettings>(),
                                             container.TryResolve<Core::CallFactory>()},
        "LocalPushNotificationApi");
}

void LocalPushNotificationApi::SubscribeNotificationGenerator(LocalPushNotificationGenerator& generator) {
    _generators.emplace_back(&generator);
}

// Removes each entry for this generator, so one call undoes repeated subscriptions, and sweeps out
// references whose generator is already gone.
void LocalPushNotificationApi::UnsubscribeNotificationGenerator(LocalPushNotificationGenerator& generator) {
    std::erase_if(_generators, [&](const Platform::Engine::Ref<LocalPushNotificationGenerator>& registered) {
        return registered.Get() == &generator || !registered;
    });
}

void LocalPushNotificationApi::Start() {
    _initialized = true;
    _clickAnalytics = std::make_unique<LocalPushNotificationAnalytics>(_analyticsProvider);
    if (!_scheduler || !_clock) {
        Log::Warning("#Notifications# No notification scheduler or device clock: no local notifications");
    } else {
        // Copied to a local so that the manager's callback holds the clock pointer itself and
        // doesn't reach through this component.
        const Platform::Engine::DeviceClock* clock = _clock;
        _manager = std::make_unique<Platform::Notifications::NotificationsManager>(
            *_scheduler, Platform::Notifications::NotificationsManager::Options{},
            [clock] { return DeviceLocalTime::Now(*clock); });
        if (!_manager->Initialized()) _manager->Initialize({Channel()});
    }
    // Needs both the manager and _clickAnalytics, so it comes after them: without the latter an
    // opening notification would be taken from the manager and never reported.
    CheckClickedNotification();
    if (_messageBus) {
        _messageBus->SubscribeToGlobalBus<Core::LoginOkEvent>(this, &LocalPushNotificationApi::OnLoginOk);
        _messageBus->SubscribeToGlobalBus<Core::EventRequestToken>(this, &LocalPushNotificationApi::OnTokenRequested);
        _listening = true;
    }
    auto& events = Platform::Engine::ApplicationEvents::Of(world());
    _focusListener = events.AddFocusListener([this](bool hasFocus) { OnApplicationFocus(hasFocus); });
    _quitListener = events.AddQuitListener([this] { OnApplicationQuit(); });
    // Called directly because RefreshNotifications(false) returns early while the flag is false,
    // as it is in a new process, and notifications left by an earlier run would stay scheduled.
    CancelNotifications();
    // Nothing is out after the cancel, whatever an instance before this one scheduled.
    sent = false;
}

void LocalPushNotificationApi::Update() {
    if (_manager) _manager->Update();
}

void LocalPushNotificationApi::OnApplicationFocus(bool hasFocus) {
    // A notice before Start would flip the shared flag with no manager to schedule anything, and
    // the next real loss of focus would then be ignored.
    if (!_initialized) return;
    // Comes before the refresh, which on return dismisses delivered notifications.
    CheckClickedNotification();
    RefreshNotifications(!hasFocus);
    if (_manager) _manager->OnFocusChanged(hasFocus);
}

// Treated as a loss of focus. If the focus was already lost, the flag is true and the refresh does
// nothing, so reminders aren't scheduled twice.
void LocalPushNotificationApi::OnApplicationQuit() {
    RefreshNotifications(true);
    if (_manager) _manager->OnFocusChanged(false);
}

void LocalPushNotificationApi::RefreshNotifications(bool send) {
    if (send == sent) return;
    // Set before the work and whatever its outcome: the flag records the last request, even when
    // Schedule finds no clock or ScheduleOne no manager.
    sent = send;
    if (send)
        Schedule();
    else
        CancelNotifications();
}

void LocalPushNotificationApi::CancelNotifications() {
    if (!_manager || !_manager->Initialized()) return;
    _manager->CancelAllScheduled();
    _manager->DismissAllDelivered();
}

void LocalPushNotificationApi::Schedule() {
    if (!_clock) return;
    using namespace std::chrono;
    // Read once, so that all play reminders count from the same instant and the wake-up times are
    // compared with it.
    const Platform::DateTime now = DeviceLocalTime::Now(*_clock);
    // A development build counts the play reminders' days in minutes, to see them come.
    const bool minutes = Platform::Engine::Application::isDevelopmentBuild();
    for (const PlayNotification& play : playNotifications) {
        // With daysWithoutPlaying 3, the reminder comes 3 minutes from now in a development build
        // and 72 hours from now otherwise.
        const Platform::TimeSpan after =
            minutes ? duration_cast<Platform::TimeSpan>(std::chrono::minutes(play.daysWithoutPlaying))
                    : duration_cast<Platform::TimeSpan>(days(play.daysWithoutPlaying));
        ScheduleOne(Localization::GetText(play.titleKey, Sheet), Localization::GetText(play.tickerKey, Sheet),
                    now + after, play.trackingType);
    }
    if (_user && _user->first_session > 0) {
        // The first session is turned into local time before it is cut to midnight, so days are
        // counted by the player's calendar and not by UTC's.
        const auto firstDay = floor<days>(DeviceLocalTime::Of(*_clock, _user->first_session));
        for (const WakeUpNotification& wakeUp : wakeUpNotifications) {
            // A first session on 10 May at 15:30 local time, with daysFromRegister 1 and hour 20,
            // gives 11 May at 20:00. The time of day of the session plays no part.
            const Platform::DateTime at = firstDay + days(wakeUp.daysFromRegister) + hours(wakeUp.hour);
            // A time equal to now counts as past.
            if (at <= now) continue;
            ScheduleOne(Localization::GetText(wakeUp.titleKey, Sheet), Localization::GetText(wakeUp.tickerKey, Sheet),
                        at, wakeUp.trackingType);
        }
    }
    // A copy: a generator may go while it is asked.
    const std::vector<Platform::Engine::Ref<LocalPushNotificationGenerator>> generators = _generators;
    // An empty list moves on to the next generator, while an absent one leaves the loop; what was
    // scheduled before it stays scheduled. A generator registered twice is asked twice.
    for (const auto& registered : generators) {
        LocalPushNotificationGenerator* generator = registered.Get();
        if (!generator) continue;
        std::optional<LocalPushNotificationGenerator::Notifications> pending = generator->GenerateNotifications();
        if (!pending) break;
        for (const std::optional<PendingNotification>& notification : *pending)
            if (notification)
                ScheduleOne(notification->title, notification->subTitle, notification->date,
                            notification->trackingType);
    }
}

void LocalPushNotificationApi::ScheduleOne(const std::string& title, const std::string& text,
                                           Platform::DateTime localTime, const std::string& trackingType) {
    // Also guards the clock used below: Start creates the manager only when there is a clock.
    if (!_manager) return;
    Platform::Notifications::LocalNotification notification;
    notification.channel = Channel().id;
    notification.title = title;
    notification.text = text;
    notification.localTime = localTime;
    // The offset is taken at the notification's own time, not at now, so a reminder that falls
    // beyond a summer-time change still comes at the intended wall-clock hour.
    notification.utcOffsetSeconds = DeviceLocalTime::OffsetAt(*_clock, localTime);
    // Produces an object such as {"TrackingType":"x"}. The replace handler substitutes invalid
    // UTF-8 in the tracking type, where the default handler would throw.
    notification.data = nlohmann::json{{LocalPushNotificationAnalytics::TrackingTypeKey, trackingType}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
    notification.smallIcon = iconSmall;
    notification.largeIcon = iconLarge;
    _manager->Schedule(std::move(notification));
}

void LocalPushNotificationApi::CheckClickedNotification() {
    if (!_manager) return;
    std::optional<Platform::Notifications::LocalNotification> opened = _manager->TakeOpeningNotification();
    if (!opened) return;
    // The data came back through the device: read as outside input.
    if (opened->data.size() > MaxDataBytes) {
        Log::Error("#Notifications# The data of the opening notification is too large: it is not reported");
        return;
    }
    // With exceptions turned off, malformed text gives a discarded value, which fails the
    // is_object test below like any other non-object.
    const nlohmann::json data = nlohmann::json::parse(opened->data, nullptr, false);
    if (!data.is_object()) {
        Log::Error("#Notifications# The data of the opening notification is not a JSON object: it is not reported");
        return;
    }
    std::map<std::string, std::string> texts;
    // Entries that aren't strings are dropped, since the analytics take a map of texts.
    for (const auto& [key, value] : data.items())
        if (value.is_string()) texts.emplace(key, value.get<std::string>());
    if (_clickAnalytics) _clickAnalytics->SendNotificationEvent(texts);
}

// _registration needs no null check: the bus that delivers this event is set only in Inject, which
// creates the registration as well.
void LocalPushNotificationApi::OnLoginOk(const Core::LoginOkEvent&) { _registration->Hook(); }

void LocalPushNotificationApi::OnTokenRequested(const Core::EventRequestToken&) { _registration->Hook(); }

// Can be called repeatedly: _listening and the zeroed listener ids make a second call do nothing.
// The world is asked for its events only if a listener was added.
void LocalPushNotificationApi::StopListening() {
    if (_listening && _messageBus) {
        _messageBus->UnSubscribeFromGlobalBus<Core::LoginOkEvent>(this, &LocalPushNotificationApi::OnLoginOk);
        _messageBus->UnSubscribeFromGlobalBus<Core::EventRequestToken>(this,
                                                                       &LocalPushNotificationApi::OnTokenRequested);
    }
    _listening = false;
    if (_focusListener != 0 || _quitListener != 0) {
        auto& events = Platform::Engine::ApplicationEvents::Of(world());
        events.RemoveListener(_focusListener);
        events.RemoveListener(_quitListener);
    }
    _focusListener = _quitListener = 0;
}

// Listeners go first, so that no focus or login notice arrives while the manager is being torn
// down. Scheduled notifications aren't cancelled here, and the shared flag keeps its value until
// the next Start clears it.
void LocalPushNotificationApi::OnDestroy() {
    StopListening();
    if (_manager) _manager->Dispose();
    _manager.reset();
    _clickAnalytics.reset();
    if (_registration) _registration->Unhook();
}

} // namespace Tamsel::Notifications
