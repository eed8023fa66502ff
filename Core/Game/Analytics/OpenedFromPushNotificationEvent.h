#pragma once

#include "Core/Game/Analytics/IEvent.h"

namespace Tamsel::Analytics {

// The app was opened from a push notification.
class OpenedFromPushNotificationEvent final : public EventBase<OpenedFromPushNotificationEvent> {};

} // namespace Tamsel::Analytics
