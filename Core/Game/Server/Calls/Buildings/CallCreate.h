#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/Buildings/CallBuildingsBase.h"

#include <string>

namespace Tamsel::Core::Buildings {

// "BuildingService/Create": builds a new building of a template.
class CallCreate : public CallBuildingsBase {
public:
    class Factory : public CallCreator<CallCreate> {};

    CallCreate() { _command = "BuildingService/Create"; }

    // The building template id.
    void SetStaticId(const std::string& templateId) { AddParameter("templateId", templateId); }

    static void Describe(Json::Members<CallCreate>& m) { m.Base<CallBuildingsBase>(); }
};

} // namespace Tamsel::Core::Buildings
