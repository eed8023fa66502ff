/*
 * Defines a server call that carries its command name and the two flags of its reply.
 */
#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "Core/Game/Server/CallBase.h"
#include "Core/Game/Server/CallCreator.h"

namespace Tamsel::Game::Idfa {

// "Config/AdvertisingTrackingRequest": whether the server wants the tracking menu shown. Nothing sends it.
class CallAdvertisingTrackingRequest : public Core::CallBase {
public:
    class Factory : public Core::CallCreator<CallAdvertisingTrackingRequest> {};

    // Sets the command inherited from `CallBase`, so every instance has it from construction.
    CallAdvertisingTrackingRequest() { _command = "Config/AdvertisingTrackingRequest"; }

    // Reply.
    bool showPrevious = false;
    bool isEnabled = false;

    // Ties each JSON name to its field, after the members of the base call. A new reply field
    // needs a line here too.
    static void Describe(Json::Members<CallAdvertisingTrackingRequest>& m) {
        m.Base<Core::CallBase>();
        m("showPrevious", &CallAdvertisingTrackingRequest::showPrevious);
        m("isEnabled", &CallAdvertisingTrackingRequest::isEnabled);
    }
};

} // namespace Tamsel::Game::Idfa
