/*
 * Defines the call that cancels a level-up: the constructor sets the command path, and the base
 * supplies the time and id setters and the reply fields.
 */
#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/Buildings/CallBuildingsBase.h"

namespace Tamsel::Core::Buildings {

// "/BuildingService/CancelLevelUp": cancels a building's level-up.
class CallCancelLevelUp : public CallBuildingsBase {
public:
    class Factory : public CallCreator<CallCancelLevelUp> {};

    CallCancelLevelUp() { _command = "/BuildingService/CancelLevelUp"; }

    static void Describe(Json::Members<CallCancelLevelUp>& m) { m.Base<CallBuildingsBase>(); }
};

} // namespace Tamsel::Core::Buildings
