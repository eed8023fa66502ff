/*
 * Supplies the name tables through which authored fields refer to people types and genders. Each
 * table is built on the first call and then shared, so the returned references stay valid.
 */
#include "Game/People/PeopleFieldNames.h"

#include "Modules/People/Runtime/Primary/BrovanPeopleUtilities.h"

namespace Tamsel::Brovan::People {

const Platform::Fields::EnumNames<eBrovanPeopleType>& EnumFieldNames(eBrovanPeopleType) {
    // Built from the utilities' own list, so a type added there appears here by itself.
    static const Platform::Fields::EnumNames<eBrovanPeopleType> names = [] {
        Platform::Fields::EnumNames<eBrovanPeopleType> all;
        for (eBrovanPeopleType type : BrovanPeopleUtilities::AllPeopleTypes())
            all.emplace_back(type, BrovanPeopleUtilities::Name(type));
        return all;
    }();
    return names;
}

const Platform::Fields::EnumNames<eBrovanPeopleGender>& EnumFieldNames(eBrovanPeopleGender) {
    // This table is written by hand: a new gender needs its own line here.
    static const Platform::Fields::EnumNames<eBrovanPeopleGender> names{
        {eBrovanPeopleGender::UNDEFINED, "UNDEFINED"},
        {eBrovanPeopleGender::MALE, "MALE"},
        {eBrovanPeopleGender::FEMALE, "FEMALE"},
    };
    return names;
}

} // namespace Tamsel::Brovan::People
