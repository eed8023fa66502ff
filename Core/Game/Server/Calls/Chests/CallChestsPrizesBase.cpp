/*
 * Announces a chest's prizes on the message bus, then hands over to the OK path inherited through
 * CallChestsBase.
 */
#include "Core/Game/Server/Calls/Chests/CallChestsPrizesBase.h"

#include "Core/Game/Gachas/EventGachaCallSuccessful.h"
#include "Core/Game/Messaging/IMessageBusGlobalSubscriber.h"

namespace Tamsel::Core::Chests {

void CallChestsPrizesBase::OnTerminatedOk() {
    _messageBus->Notify(Gachas::EventGachaCallSuccessful(prizes));
    CallChestsBase::OnTerminatedOk();
}

} // namespace Tamsel::Core::Chests
