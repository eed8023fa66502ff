/*
 * Marks a login by its type alone; it carries no data.
 */
#pragma once

#include "Core/Game/Analytics/IEvent.h"

namespace Tamsel::Analytics {

class LoginEvent final : public EventBase<LoginEvent> {};

} // namespace Tamsel::Analytics
