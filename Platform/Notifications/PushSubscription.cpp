/*
 * Ties two service handlers to one lifetime. The service calls a small wrapper, which posts the
 * real callback to the main thread; the posted task runs it only while the life token it was made
 * with still exists.
 */
#include "Platform/Notifications/PushSubscription.h"

#include "Platform/Async/MainThreadDispatcher.h"

#include <utility>

namespace Platform::Notifications {

PushSubscription::~PushSubscription() { Unsubscribe(); }

bool PushSubscription::Subscribe(IPushMessagingService& target, IPushMessagingService::TokenHandler onToken,
                                 IPushMessagingService::MessageHandler onMessage) {
    Unsubscribe();
    service = &target;
    // Taken after Unsubscribe has put a new token in place; a weak pointer to the old one would
    // already be expired.
    std::weak_ptr<int> living = life;
    tokenHandler = target.AddTokenReceivedHandler([living, onToken = std::move(onToken)](const std::string& token) {
        Async::MainThreadDispatcher::Run([living, onToken, token] {
            if (!living.expired()) onToken(token);
        });
    });
    messageHandler =
        target.AddMessageReceivedHandler([living, onMessage = std::move(onMessage)](const PushMessage& message) {
            Async::MainThreadDispatcher::Run([living, onMessage, message] {
                if (!living.expired()) onMessage(message);
            });
        });
    if (tokenHandler != 0 && messageHandler != 0) return true;
    // One handler may have been added although the other was refused, so it is taken off again.
    Unsubscribe();
    return false;
}

void PushSubscription::Unsubscribe() {
    if (service && tokenHandler != 0) service->RemoveTokenReceivedHandler(tokenHandler);
    if (service && messageHandler != 0) service->RemoveMessageReceivedHandler(messageHandler);
    tokenHandler = messageHandler = 0;
    life = std::make_shared<int>(0);
}

} // namespace Platform::Notifications
