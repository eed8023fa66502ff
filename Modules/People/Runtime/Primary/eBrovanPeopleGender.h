/*
 * Fixed 32-bit values for a person's gender, with zero meaning undefined.
 */
#pragma once

#include <cstdint>

namespace Tamsel::Brovan::People {

enum class eBrovanPeopleGender : std::int32_t {
    UNDEFINED = 0,
    MALE = 1,
    FEMALE = 2,
};

} // namespace Tamsel::Brovan::People
