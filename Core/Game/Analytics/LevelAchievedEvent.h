/*
 * Pairs a level with a score; both are 32-bit integers, so swapped constructor arguments would
 * compile unnoticed.
 */
#pragma once

#include "Core/Game/Analytics/IEvent.h"

#include <cstdint>

namespace Tamsel::Analytics {

class LevelAchievedEvent final : public EventBase<LevelAchievedEvent> {
public:
    LevelAchievedEvent(std::int32_t level, std::int32_t score) : level(level), score(score) {}

    std::int32_t level;
    std::int32_t score;
};

} // namespace Tamsel::Analytics
