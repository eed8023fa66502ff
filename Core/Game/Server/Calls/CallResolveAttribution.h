#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallProfileBase.h"

#include <string>

namespace Tamsel::Core {

// "User/ResolveAttribution": gives the server the device's install-attribution id; the reply's profile
// carries the attribution fields.
class CallResolveAttribution : public CallProfileBase {
public:
    class Factory : public CallCreator<CallResolveAttribution> {};

    CallResolveAttribution() { _command = "User/ResolveAttribution"; }

    // Once per call.
    void SetAttributionId(const std::string& attributionId) { AddParameterOnce("appsflyer_id", attributionId); }
    void SetResolveTestAB(int resolveTestAB) { AddParameterOnce("resolve_test_ab", resolveTestAB); }

    static void Describe(Json::Members<CallResolveAttribution>& m) { m.Base<CallProfileBase>(); }
};

} // namespace Tamsel::Core
