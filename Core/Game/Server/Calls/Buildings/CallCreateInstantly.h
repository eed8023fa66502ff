#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/Buildings/CallBuildingsBase.h"

#include <string>

namespace Tamsel::Core::Buildings {

// "/BuildingService/CreateInstantly": builds a new building of a template at once, for the premium resource.
class CallCreateInstantly : public CallBuildingsBase {
public:
    class Factory : public CallCreator<CallCreateInstantly> {};

    CallCreateInstantly() { _command = "/BuildingService/CreateInstantly"; }

    // The building template id.
    void SetStaticId(const std::string& templateId) { AddParameter("templateId", templateId); }

    static void Describe(Json::Members<CallCreateInstantly>& m) { m.Base<CallBuildingsBase>(); }
};

} // namespace Tamsel::Core::Buildings
