#pragma once

#include <cstdint>

namespace Tamsel::Brovan::Season {

// The clock of the seasons: whole server seconds, never frame time.
class ISeasonTimeProvider {
public:
    virtual ~ISeasonTimeProvider() = default;
    virtual std::int32_t GetCurrentTimestamp() const = 0;
};

} // namespace Tamsel::Brovan::Season
