#pragma once

#include <cstdint>

namespace Tamsel::Brovan::People {

// The kinds of people; a row's `type` names one by its member name.
enum class eBrovanPeopleType : std::int32_t {
    Unknown = 0,
    LAWYER = 1,
    CLIENT = 2,
    PARALEGAL = 3,
    ARCHIVE = 4,
    RECEPTIONIST = 5,
    DETECTIVE = 6,
    JUDGE = 7,
    PARTNER = 8,
    STENOGRAPHER = 9,
    POLICE = 10,
    PROSECUTOR = 11,
    SPECIAL_CLIENT = 12,
    DELIVERY = 13,
    CLIENT_MURDER = 14,
    MANAGER = 15,
    CLIENT_CORRUPTION = 16,
};

} // namespace Tamsel::Brovan::People
