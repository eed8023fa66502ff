/*
 * Makes a blank ClanMember, owned by the caller, without looking at the requested type or the
 * JSON.
 */
#include "Core/Frameworks/Clans/ClanMemberJsonCreationConverter.h"

#include "Core/Frameworks/Clans/ClanMember.h"

namespace Tamsel::Frameworks::Clans {

std::unique_ptr<IClanMember> ClanMemberJsonCreationConverter::Create(std::type_index, const Json::Node&) {
    return std::make_unique<ClanMember>();
}

} // namespace Tamsel::Frameworks::Clans
