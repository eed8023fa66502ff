/*
 * Holds a text describing an invitation; the explicit constructor stops a plain string from
 * turning into an event unasked.
 */
#pragma once

#include "Core/Game/Analytics/IEvent.h"

#include <string>

namespace Tamsel::Analytics {

// The player invited someone.
class SocialInviteEvent final : public EventBase<SocialInviteEvent> {
public:
    explicit SocialInviteEvent(std::string description) : description(std::move(description)) {}

    std::string description;
};

} // namespace Tamsel::Analytics
