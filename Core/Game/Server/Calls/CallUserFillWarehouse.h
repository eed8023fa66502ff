#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallUserResourceBase.h"

namespace Tamsel::Core {

// "User/FillWarehouse": fills a share of a resource's storage with the premium resource.
class CallUserFillWarehouse : public CallUserResourceBase {
public:
    class Factory : public CallCreator<CallUserFillWarehouse> {};

    CallUserFillWarehouse() { _command = "User/FillWarehouse"; }

    // Once per call.
    void SetPercentage(float percentage) { AddParameterOnce("percentage", percentage); }

    static void Describe(Json::Members<CallUserFillWarehouse>& m) { m.Base<CallUserResourceBase>(); }
};

} // namespace Tamsel::Core
