#pragma once

#include <cstdint>

namespace Tamsel::Core::Game::Utils {

// A source of the current time as one 32-bit count (Unix seconds for the server clock).
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;
    virtual std::int32_t Time() const = 0;
};

} // namespace Tamsel::Core::Game::Utils
