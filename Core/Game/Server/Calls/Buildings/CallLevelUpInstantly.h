#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/Buildings/CallBuildingsBase.h"

namespace Tamsel::Core::Buildings {

// "/BuildingService/LevelUpInstantly": raises a building's level at once, for the premium resource.
class CallLevelUpInstantly : public CallBuildingsBase {
public:
    class Factory : public CallCreator<CallLevelUpInstantly> {};

    CallLevelUpInstantly() { _command = "/BuildingService/LevelUpInstantly"; }

    static void Describe(Json::Members<CallLevelUpInstantly>& m) { m.Base<CallBuildingsBase>(); }
};

} // namespace Tamsel::Core::Buildings
