#pragma once

#include <cstdint>
#include <string_view>

namespace Tamsel::Brovan::People {

// What one person (the owner) asks of another (the target); the target's machine receives the kind's event.
class PeopleRequest {
public:
    PeopleRequest(std::int32_t id, std::int32_t owner, std::int32_t target) : id(id), owner(owner), target(target) {}
    virtual ~PeopleRequest() = default;
    virtual std::string_view EventName() const = 0;

    const std::int32_t id;
    // Person ids.
    const std::int32_t owner;
    const std::int32_t target;
};

} // namespace Tamsel::Brovan::People
