#pragma once

#include "Platform/Notifications/IPushMessagingService.h"

#include <memory>

namespace Platform::Notifications {

// A token handler and a message handler on the push service, held together: both are called on the main thread
// (the service may raise its events on a thread of its own), never after Unsubscribe or the subscription's end.
class PushSubscription {
public:
    PushSubscription() = default;
    ~PushSubscription();
    PushSubscription(const PushSubscription&) = delete;
    PushSubscription& operator=(const PushSubscription&) = delete;

    // Adds both handlers, after removing any held; false, with none held, when the service refused either.
    bool Subscribe(IPushMessagingService& service, IPushMessagingService::TokenHandler onToken,
                   IPushMessagingService::MessageHandler onMessage);
    void Unsubscribe();
    bool Subscribed() const { return tokenHandler != 0; }

private:
    IPushMessagingService* service = nullptr;
    int tokenHandler = 0;
    int messageHandler = 0;
    // Replaced at each Unsubscribe, so that events already posted to the main thread are dropped.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

} // namespace Platform::Notifications
