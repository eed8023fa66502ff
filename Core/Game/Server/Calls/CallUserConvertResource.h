#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallUserResourceBase.h"

namespace Tamsel::Core {

// "User/ConvertResource": buys an amount of a resource with the premium resource.
class CallUserConvertResource : public CallUserResourceBase {
public:
    class Factory : public CallCreator<CallUserConvertResource> {};

    CallUserConvertResource() { _command = "User/ConvertResource"; }

    // Once per call.
    void SetAmount(int amount) { AddParameterOnce("amount", amount); }

    static void Describe(Json::Members<CallUserConvertResource>& m) { m.Base<CallUserResourceBase>(); }
};

} // namespace Tamsel::Core
