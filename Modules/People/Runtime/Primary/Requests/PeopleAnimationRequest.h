#pragma once

#include "Modules/People/Runtime/Primary/Requests/PeopleRequest.h"

#include <string>

namespace Tamsel::Brovan::People {

// Play an animator state.
class PeopleAnimationRequest : public PeopleRequest {
public:
    static constexpr std::string_view EVENT = "REQUEST_ANIMATION";

    PeopleAnimationRequest(std::int32_t id, std::int32_t owner, std::int32_t target, std::string stateName,
                           bool oneShot)
        : PeopleRequest(id, owner, target), stateName(std::move(stateName)), oneShot(oneShot) {}
    std::string_view EventName() const override { return EVENT; }

    const std::string stateName;
    // Kept with the request; no action reads it.
    const bool oneShot;
};

} // namespace Tamsel::Brovan::People
