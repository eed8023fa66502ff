#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/Buildings/CallBuildingsBase.h"

namespace Tamsel::Core::Buildings {

// "/BuildingService/FinishLevelUpInstantly": ends a building's level-up at once, for the premium resource.
class CallFinishLevelUpInstantly : public CallBuildingsBase {
public:
    class Factory : public CallCreator<CallFinishLevelUpInstantly> {};

    CallFinishLevelUpInstantly() { _command = "/BuildingService/FinishLevelUpInstantly"; }

    static void Describe(Json::Members<CallFinishLevelUpInstantly>& m) { m.Base<CallBuildingsBase>(); }
};

} // namespace Tamsel::Core::Buildings
