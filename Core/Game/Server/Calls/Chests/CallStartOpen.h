/*
 * Derives from CallChestsBase rather than CallChestsPrizesBase, so it maps no prizes and sends no
 * EventGachaCallSuccessful when it ends well.
 */
#pragma once

#include "Core/Game/Server/CallCreator.h"
#include "Core/Game/Server/Calls/Chests/CallChestsBase.h"

namespace Tamsel::Core::Chests {

// "/ChestsService/StartOpen": starts opening a chest.
class CallStartOpen : public CallChestsBase {
public:
    class Factory : public CallCreator<CallStartOpen> {};

    CallStartOpen() { _command = "/ChestsService/StartOpen"; }

    static void Describe(Json::Members<CallStartOpen>& m) { m.Base<CallChestsBase>(); }
};

} // namespace Tamsel::Core::Chests
