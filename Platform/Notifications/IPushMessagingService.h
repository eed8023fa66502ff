#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Platform::Notifications {

// The answer of the push service's dependency check on the device.
enum class PushDependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissingPermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

std::string_view ToString(PushDependencyStatus status);

// A message the push service delivered to the app: its data pairs, and where it came from.
struct PushMessage {
    std::string messageId;
    std::string from;
    std::map<std::string, std::string> data;
};

// The push-messaging service: before it can be used it checks (and where it can, repairs) what it needs on the
// device; it then names the device by a registration token, raised to the token handlers when it is known and
// each time it changes, and hands the messages sent to the device to the message handlers. Its answers may come
// on a thread of its own, not the main thread.
class IPushMessagingService {
public:
    using CheckDone = std::function<void(PushDependencyStatus status)>;
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage& message)>;

    virtual ~IPushMessagingService() = default;
    virtual void CheckAndFixDependencies(CheckDone done) = 0;

    // Each gives an id for the removal, or 0 when the service refused the handler.
    virtual int AddTokenReceivedHandler(TokenHandler handler) = 0;
    virtual void RemoveTokenReceivedHandler(int id) = 0;
    virtual int AddMessageReceivedHandler(MessageHandler handler) = 0;
    virtual void RemoveMessageReceivedHandler(int id) = 0;
};

} // namespace Platform::Notifications
