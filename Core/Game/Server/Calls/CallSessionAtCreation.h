#pragma once

#include "Core/Game/Server/CallBase.h"

namespace Tamsel::Core {

// A call whose "session" is the one current when the container makes it, for the calls of the catalogue
// whose reply fills no shared model.
class CallSessionAtCreation : public CallBase {
public:
    void Inject(Platform::DI::DiContainer& container) override;

    static void Describe(Json::Members<CallSessionAtCreation>& m) { m.Base<CallBase>(); }
};

} // namespace Tamsel::Core
