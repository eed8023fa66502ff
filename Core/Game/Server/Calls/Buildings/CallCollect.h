#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/Buildings/CallBuildingsBase.h"

namespace Tamsel::Core::Buildings {

// "/BuildingService/Collect": collects a building's production; the reply tells how much.
class CallCollect : public CallBuildingsBase {
public:
    class Factory : public CallCreator<CallCollect> {};

    CallCollect() { _command = "/BuildingService/Collect"; }

    // Reply.
    int productionValue = 0;

    static void Describe(Json::Members<CallCollect>& m) {
        m.Base<CallBuildingsBase>();
        m("productionValue", &CallCollect::productionValue);
    }
};

} // namespace Tamsel::Core::Buildings
