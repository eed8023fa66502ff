/*
 * Defines the boost call, whose only own data is the command path; SetTime, SetId and the reply
 * fields come from CallBuildingsBase.
 */
#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/Buildings/CallBuildingsBase.h"

namespace Tamsel::Core::Buildings {

// "/BuildingService/Boost": boosts a building's production.
class CallBoost : public CallBuildingsBase {
public:
    class Factory : public CallCreator<CallBoost> {};

    CallBoost() { _command = "/BuildingService/Boost"; }

    static void Describe(Json::Members<CallBoost>& m) { m.Base<CallBuildingsBase>(); }
};

} // namespace Tamsel::Core::Buildings
