#pragma once

#include "Core/Frameworks/Clans/ClanMemberJsonCreationConverter.h"
#include "Core/Game/Json/JsonSystem.h"

namespace Tamsel::Json::Testing {

// A JSON system as the container would make it, for tests and tools that build one by hand.
struct JsonTestSystem {
    Frameworks::Clans::ClanMemberJsonCreationConverter clanMembers;
    JsonSystem json{clanMembers};
};

} // namespace Tamsel::Json::Testing
