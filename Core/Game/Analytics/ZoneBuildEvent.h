#pragma once

#include "Core/Game/Analytics/DesignEvent.h"

#include <cstdint>
#include <string>

namespace Tamsel::Analytics {

enum class eZoneBuildState { START = 0, ACCELERATE = 1, COMPLETE = 2 };

const char* ToString(eZoneBuildState state);

// A zone build or level-up: categories "Progression", "UpgradeTier" and the zone id with the level before the
// build (at least two digits), named by the state, valued at the hours since the first session.
class ZoneBuildEvent final : public DesignEvent {
public:
    ZoneBuildEvent(const std::string& zoneId, std::int32_t level, eZoneBuildState state, float timeInHours);

    std::unique_ptr<IEvent> Clone() const override { return std::make_unique<ZoneBuildEvent>(*this); }

    eZoneBuildState State;
};

} // namespace Tamsel::Analytics
