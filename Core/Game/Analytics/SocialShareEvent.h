/*
 * Carries one text description as an analytics event; the string is taken by value and moved into
 * the member.
 */
#pragma once

#include "Core/Game/Analytics/IEvent.h"

#include <string>

namespace Tamsel::Analytics {

// The player shared something.
class SocialShareEvent final : public EventBase<SocialShareEvent> {
public:
    explicit SocialShareEvent(std::string description) : description(std::move(description)) {}

    std::string description;
};

} // namespace Tamsel::Analytics
