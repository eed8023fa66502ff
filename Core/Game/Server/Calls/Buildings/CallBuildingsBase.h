#pragma once

#include "Core/Game/Server/Calls/CallProfileBase.h"

#include <string>

namespace Tamsel::Core::Buildings {

// What the building calls of the rule framework share: the time of the action in server seconds and the
// building instance; the reply names the building and carries a message.
class CallBuildingsBase : public CallProfileBase {
public:
    // In decimal text.
    void SetTime(int time) { AddParameter("Time", std::to_string(time)); }
    // The building instance id.
    void SetId(const std::string& id) { AddParameter("Id", id); }

    // Reply.
    std::string buildingId;
    std::string message;

    static void Describe(Json::Members<CallBuildingsBase>& m) {
        m.Base<CallProfileBase>();
        m("buildingId", &CallBuildingsBase::buildingId);
        m("message", &CallBuildingsBase::message);
    }
};

} // namespace Tamsel::Core::Buildings
