#pragma once

#include "Core/Frameworks/Clans/IClanMember.h"
#include "Core/Game/Json/JsonCreationConverter.h"
#include "Platform/DI/Lifecycle.h"

namespace Tamsel::Frameworks::Clans {

// PLACEHOLDER of the clan framework's creation converter: makes every value declared as a clan member as a
// new ClanMember, which the JSON system then fills. The real one takes its members from the clan-member
// factory.
class ClanMemberJsonCreationConverter final : public Json::JsonCreationConverter<IClanMember> {
public:
    using Interfaces = Platform::DI::InterfaceList<Json::IJsonCreationConverter<IClanMember>>;

    std::unique_ptr<IClanMember> Create(std::type_index objectType, const Json::Node& json) override;
};

} // namespace Tamsel::Frameworks::Clans
