#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <map>
#include <string>

namespace Tamsel::Brovan::Flags {

// The flags by context and id.
struct FlagsPersistentModel {
    std::map<std::string, std::map<std::string, bool>> flags;

    static void Describe(Json::Members<FlagsPersistentModel>& m) { m("flags", &FlagsPersistentModel::flags); }
};

} // namespace Tamsel::Brovan::Flags
