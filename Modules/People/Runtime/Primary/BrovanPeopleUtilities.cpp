/*
 * Turns people types and genders into names and back through two tables whose positions are the
 * enumeration numbers.
 */
#include "Modules/People/Runtime/Primary/BrovanPeopleUtilities.h"

namespace Tamsel::Brovan::People {

namespace {

// The order is the enumeration's: position 7, "JUDGE", is type number 7. A new type needs its name
// at its own number, and the size 17 changed both here and in AllPeopleTypes.
constexpr std::array<std::string_view, 17> TYPE_NAMES{
    "Unknown",        "LAWYER",   "CLIENT",        "PARALEGAL",    "ARCHIVE",          "RECEPTIONIST",
    "DETECTIVE",      "JUDGE",    "PARTNER",       "STENOGRAPHER", "POLICE",           "PROSECUTOR",
    "SPECIAL_CLIENT", "DELIVERY", "CLIENT_MURDER", "MANAGER",      "CLIENT_CORRUPTION"};

constexpr std::array<std::string_view, 3> GENDER_NAMES{"UNDEFINED", "MALE", "FEMALE"};

} // namespace

const std::array<eBrovanPeopleType, 17>& BrovanPeopleUtilities::AllPeopleTypes() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::array<eBrovanPeopleType, 17> all = [] {
        std::array<eBrovanPeopleType, 17> types{};
        for (std::size_t i = 0; i < types.size(); ++i) types[i] = static_cast<eBrovanPeopleType>(i);
        return types;
    }();
    return all;
}

eBrovanPeopleType BrovanPeopleUtilities::ToPeopleType(std::string_view name) {
    for (std::size_t i = 0; i < TYPE_NAMES.size(); ++i)
        if (TYPE_NAMES[i] == name) return static_cast<eBrovanPeopleType>(i);
    return eBrovanPeopleType::Unknown;
}

std::string_view BrovanPeopleUtilities::Name(eBrovanPeopleType type) {
    // A negative number turns into a huge unsigned index, so the one upper bound check catches it
    // too.
    const auto index = static_cast<std::size_t>(ToPeopleTypeIndex(type));
    return index < TYPE_NAMES.size() ? TYPE_NAMES[index] : TYPE_NAMES[0];
}

std::string_view BrovanPeopleUtilities::Name(eBrovanPeopleGender gender) {
    const auto index = static_cast<std::size_t>(gender);
    return index < GENDER_NAMES.size() ? GENDER_NAMES[index] : GENDER_NAMES[0];
}

eBrovanPeopleGender BrovanPeopleUtilities::ToGender(std::string_view name) {
    for (std::size_t i = 0; i < GENDER_NAMES.size(); ++i)
        if (GENDER_NAMES[i] == name) return static_cast<eBrovanPeopleGender>(i);
    return eBrovanPeopleGender::UNDEFINED;
}

std::string BrovanPeopleUtilities::AtLeastTwoDigits(std::int32_t number) {
    std::string digits = std::to_string(number);
    // 7 gives "07". The sign counts as a character, so -5 stays "-5".
    return digits.size() < 2 ? "0" + digits : digits;
}

} // namespace Tamsel::Brovan::People
