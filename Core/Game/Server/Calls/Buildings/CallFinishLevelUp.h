#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/Buildings/CallBuildingsBase.h"

namespace Tamsel::Core::Buildings {

// "/BuildingService/FinishLevelUp": ends a building's level-up whose time has passed.
class CallFinishLevelUp : public CallBuildingsBase {
public:
    class Factory : public CallCreator<CallFinishLevelUp> {};

    CallFinishLevelUp() { _command = "/BuildingService/FinishLevelUp"; }

    static void Describe(Json::Members<CallFinishLevelUp>& m) { m.Base<CallBuildingsBase>(); }
};

} // namespace Tamsel::Core::Buildings
