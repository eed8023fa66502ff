/*
 * Defines the call that builds the main building; it adds no setter for a template, having just
 * the parameters and reply fields of the building base.
 */
#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/Buildings/CallBuildingsBase.h"

namespace Tamsel::Core::Buildings {

// "/BuildingService/CreateMainBuilding": builds the main building.
class CallCreateMainBuilding : public CallBuildingsBase {
public:
    class Factory : public CallCreator<CallCreateMainBuilding> {};

    CallCreateMainBuilding() { _command = "/BuildingService/CreateMainBuilding"; }

    static void Describe(Json::Members<CallCreateMainBuilding>& m) { m.Base<CallBuildingsBase>(); }
};

} // namespace Tamsel::Core::Buildings
