#pragma once

#include "Modules/People/Runtime/Primary/Requests/PeopleRequest.h"

#include <string>

namespace Tamsel::Brovan::People {

// Walk to a slot of a zone.
class PeopleMoveRequest : public PeopleRequest {
public:
    static constexpr std::string_view EVENT = "REQUEST_MOVE_SLOT";

    PeopleMoveRequest(std::int32_t id, std::int32_t owner, std::int32_t target, std::int32_t slotId, std::string zoneId)
        : PeopleRequest(id, owner, target), slotId(slotId), zoneId(std::move(zoneId)) {}
    std::string_view EventName() const override { return EVENT; }

    // The slot's index in its zone.
    const std::int32_t slotId;
    const std::string zoneId;
};

} // namespace Tamsel::Brovan::People
