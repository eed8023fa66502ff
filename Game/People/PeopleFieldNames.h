#pragma once

#include "Modules/People/Runtime/Primary/eBrovanPeopleGender.h"
#include "Modules/People/Runtime/Primary/eBrovanPeopleType.h"
#include "Platform/Fields/Codec.h"

namespace Tamsel::Brovan::People {

// The member names of the people enumerations, for authored fields.
const Platform::Fields::EnumNames<eBrovanPeopleType>& EnumFieldNames(eBrovanPeopleType);
const Platform::Fields::EnumNames<eBrovanPeopleGender>& EnumFieldNames(eBrovanPeopleGender);

} // namespace Tamsel::Brovan::People
