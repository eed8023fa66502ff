/*
 * Sends the id of one inbox message. The reply has no field of its own, so its effects arrive
 * through the player and dynamicData that CallProfileBase maps.
 */
#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/CallProfileBase.h"

#include <string>

namespace Tamsel::Core {

// "/InBox/Delete": deletes an inbox message.
class CallInBoxDelete : public CallProfileBase {
public:
    class Factory : public CallCreator<CallInBoxDelete> {};

    CallInBoxDelete() { _command = "/InBox/Delete"; }

    void SetMessage_id(const std::string& messageId) { AddParameter("message_id", messageId); }

    static void Describe(Json::Members<CallInBoxDelete>& m) { m.Base<CallProfileBase>(); }
};

} // namespace Tamsel::Core
