#pragma once

#include "Modules/People/Runtime/Primary/eBrovanPeopleGender.h"
#include "Modules/People/Runtime/Primary/eBrovanPeopleType.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Tamsel::Brovan::People {

// Names and numbers of the people enumerations.
class BrovanPeopleUtilities {
public:
    // Every type in declaration order, `Unknown` first.
    static const std::array<eBrovanPeopleType, 17>& AllPeopleTypes();
    // The member of exactly that name (case-sensitive); `Unknown` for any other text.
    static eBrovanPeopleType ToPeopleType(std::string_view name);
    static eBrovanPeopleType ToPeopleType(std::int32_t index) { return static_cast<eBrovanPeopleType>(index); }
    static std::int32_t ToPeopleTypeIndex(eBrovanPeopleType type) { return static_cast<std::int32_t>(type); }
    // The member name; "Unknown" for a number outside the enumeration.
    static std::string_view Name(eBrovanPeopleType type);
    static std::string_view Name(eBrovanPeopleGender gender);
    // The member of exactly that name; UNDEFINED for any other text.
    static eBrovanPeopleGender ToGender(std::string_view name);
    // The number written with at least two digits: "01", "12", "123".
    static std::string AtLeastTwoDigits(std::int32_t number);
};

} // namespace Tamsel::Brovan::People
