#pragma once

#include "Core/Game/Server/CallBase.h"

namespace Tamsel::Core {

class CoreServerSettings;

// A call that takes the session when it is sent rather than when it is made: "session" comes just before
// the common parameters.
class CallSessionBinded : public CallBase {
public:
    static void Describe(Json::Members<CallSessionBinded>& m) { m.Base<CallBase>(); }

    void Inject(Platform::DI::DiContainer& container) override;
    void Call(Callback actionOnOk, Callback actionOnFail) override;

protected:
    CoreServerSettings* _serverSettings = nullptr;
};

} // namespace Tamsel::Core
