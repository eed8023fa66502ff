/*
 * Holds the data of one analytics event: a text moved into the public description field on
 * construction.
 */
#pragma once

#include "Core/Game/Analytics/IEvent.h"

#include <string>

namespace Tamsel::Analytics {

// The player unlocked an achievement.
class AchievementUnlockedEvent final : public EventBase<AchievementUnlockedEvent> {
public:
    explicit AchievementUnlockedEvent(std::string description) : description(std::move(description)) {}

    std::string description;
};

} // namespace Tamsel::Analytics
