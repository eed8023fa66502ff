/*
 * Defines the call that starts production; Describe names only the base, so the reply fills the
 * inherited fields and carries none of its own.
 */
#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/Buildings/CallBuildingsBase.h"

namespace Tamsel::Core::Buildings {

// "/BuildingService/Produce": starts a building's production.
class CallProduce : public CallBuildingsBase {
public:
    class Factory : public CallCreator<CallProduce> {};

    CallProduce() { _command = "/BuildingService/Produce"; }

    static void Describe(Json::Members<CallProduce>& m) { m.Base<CallBuildingsBase>(); }
};

} // namespace Tamsel::Core::Buildings
