/*
 * Resolves the static model a spin reply can fill, and announces the prizes when the call ends
 * well.
 */
#include "Core/Game/Server/Calls/CallSpinLaunch.h"

#include "Core/Game/Gachas/EventGachaCallSuccessful.h"
#include "Core/Game/Messaging/IMessageBusGlobalSubscriber.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core {

void CallSpinLaunch::Inject(Platform::DI::DiContainer& container) {
    CallProfileBase::Inject(container);
    gameData = &container.Resolve<Game::Base::Model::IGameStaticModel>();
}

void CallSpinLaunch::OnTerminatedOk() {
    // Uses the prizes member, so the reply must have been read by now.
    _messageBus->Notify(Gachas::EventGachaCallSuccessful(prizes));
    CallProfileBase::OnTerminatedOk();
}

} // namespace Tamsel::Core
