#pragma once

#include "Core/Game/Notifications/LocalPushNotificationAnalytics.h"
#include "Core/Game/Notifications/PushTokenRegistration.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Notifications/LocalNotification.h"
#include "Platform/Notifications/NotificationChannel.h"
#include "Platform/Notifications/NotificationsManager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Engine {
class DeviceClock;
}
namespace Platform::Notifications {
class INotificationScheduler;
}
namespace Tamsel::Core {
class EventRequestToken;
class LoginOkEvent;
} // namespace Tamsel::Core
namespace Tamsel::Core::User {
class UserModel;
}
namespace Tamsel::Kernel {
class IMessageBusGlobalSubscriber;
}

namespace Tamsel::Notifications {

class LocalPushNotificationGenerator;

// The device's local notifications while the player is away, for the life of the game. When the app loses the
// focus or quits it schedules, once, the play reminders (days after now), the wake-up notifications (at an hour
// of a day counted from the player's first session; none without one, none already past) and what the
// registered generators ask for, in their order (a generator that gives no list ends the asking); when the app
// comes back it cancels them. The notification that opened the app is reported to analytics. After login it
// installs push token and message handlers of its own (PushTokenRegistration, as the push controller does).
// Times are the device clock's wall-clock times; titles and texts come from the localisation sheet "NATIVE".
class LocalPushNotificationApi : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    struct PlayNotification {
        int daysWithoutPlaying = 1;
        std::string titleKey;
        std::string tickerKey;
        std::string trackingType;

        static void DescribeFields(Platform::Fields::Fields<PlayNotification>& f) {
            f("daysWithoutPlaying", &PlayNotification::daysWithoutPlaying).Min(0);
            f("titleKey", &PlayNotification::titleKey).Required().NotEmpty();
            f("tickerKey", &PlayNotification::tickerKey).Required().NotEmpty();
            f("trackingType", &PlayNotification::trackingType);
        }
    };
    struct WakeUpNotification {
        int daysFromRegister = 1;
        // Of the device's local day.
        int hour = 20;
        std::string titleKey;
        std::string tickerKey;
        std::string trackingType;

        static void DescribeFields(Platform::Fields::Fields<WakeUpNotification>& f) {
            f("daysFromRegister", &WakeUpNotification::daysFromRegister).Min(0);
            f("hour", &WakeUpNotification::hour).Range(0, 23);
            f("titleKey", &WakeUpNotification::titleKey).Required().NotEmpty();
            f("tickerKey", &WakeUpNotification::tickerKey).Required().NotEmpty();
            f("trackingType", &WakeUpNotification::trackingType);
        }
    };

    static constexpr const char* Sheet = "NATIVE";
    static constexpr std::size_t MaxDataBytes = 64 * 1024;
    // The one channel.
    static Platform::Notifications::NotificationChannel Channel();

    std::string iconSmall = "icon_small";
    std::string iconLarge = "icon_large";
    std::vector<PlayNotification> playNotifications;
    std::vector<WakeUpNotification> wakeUpNotifications;

    static void DescribeFields(Platform::Fields::Fields<LocalPushNotificationApi>& f) {
        f("iconSmall", &LocalPushNotificationApi::iconSmall);
        f("iconLarge", &LocalPushNotificationApi::iconLarge);
        f("playNotifications", &LocalPushNotificationApi::playNotifications);
        f("wakeUpNotifications", &LocalPushNotificationApi::wakeUpNotifications);
    }

    ~LocalPushNotificationApi() override;

    void Inject(Platform::DI::DiContainer& container) override;

    // In registration order, duplicates kept.
    void SubscribeNotificationGenerator(LocalPushNotificationGenerator& generator);
    void UnsubscribeNotificationGenerator(LocalPushNotificationGenerator& generator);

    // Schedules (true) or cancels (false), each at most once in a row: whether the notifications are out is
    // shared by every instance for the life of the process.
    void RefreshNotifications(bool send);
    // Cancels every scheduled notification and dismisses the delivered ones (with a manager).
    void CancelNotifications();

    // The engine's notices; Start listens to the world's.
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationQuit();

    bool initialized() const { return _initialized; }
    static bool notificationsSent();
    Platform::Notifications::NotificationsManager* manager() const { return _manager.get(); }
    const PushTokenRegistration* registration() const { return _registration.get(); }
    std::size_t GeneratorCount() const { return _generators.size(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Schedule();
    void ScheduleOne(const std::string& title, const std::string& text, Platform::DateTime localTime,
                     const std::string& trackingType);
    void CheckClickedNotification();
    void OnLoginOk(const Core::LoginOkEvent&);
    void OnTokenRequested(const Core::EventRequestToken&);
    void StopListening();

    const Platform::Engine::DeviceClock* _clock = nullptr;
    const Core::User::UserModel* _user = nullptr;
    Platform::Notifications::INotificationScheduler* _scheduler = nullptr;
    Analytics::IAnalyticsProvider* _analyticsProvider = nullptr;
    Kernel::IMessageBusGlobalSubscriber* _messageBus = nullptr;
    std::unique_ptr<PushTokenRegistration> _registration;
    std::unique_ptr<Platform::Notifications::NotificationsManager> _manager;
    std::unique_ptr<LocalPushNotificationAnalytics> _clickAnalytics;
    std::vector<Platform::Engine::Ref<LocalPushNotificationGenerator>> _generators;
    bool _initialized = false;
    bool _listening = false;
    int _focusListener = 0;
    int _quitListener = 0;
};

} // namespace Tamsel::Notifications
