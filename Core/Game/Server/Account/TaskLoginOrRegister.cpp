#include "Core/Game/Server/Account/TaskLoginOrRegister.h"

#include "Core/Game/Base/Model/Game/IGameDynamicModel.h"
#include "Core/Game/Base/Model/Game/IGameStaticModel.h"
#include "Core/Game/Messaging/IMessageBusGlobalSubscriber.h"
#include "Core/Game/Server/Account/ICallUserController.h"
#include "Core/Game/Server/CoreServerSettings.h"
#include "Core/Game/Server/Events/LoginErrorEvent.h"
#include "Core/Game/Server/Events/LoginOkEvent.h"
#include "Core/Game/Server/ICallGeoIp.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"

namespace Tamsel::Core {

void TaskLoginOrRegister::Inject(Platform::DI::DiContainer& c) {
    Task::Inject(c);
    _gameData = &c.Resolve<Game::Base::Model::IGameStaticModel>();
    _callUserController = &c.Resolve<ICallUserController>();
    _messageBus = &c.Resolve<Kernel::IMessageBusGlobalSubscriber>();
    _dynamicModel = &c.Resolve<Game::Base::Model::IGameDynamicModel>();
    container = &c;
    _serverSettings = &c.Resolve<CoreServerSettings>();
    _callGeoIp = &c.Resolve<ICallGeoIp>();
}

void TaskLoginOrRegister::DoStart() {
    // The dynamic model has its collaborators from the container that made it: there is nothing to inject
    // before the reply fills it.
    const int started = ++run;
    std::weak_ptr<const void> alive = aliveHandle();
    // Either way the login goes on; a cached reply answers within this call.
    auto next = [this, alive, started] {
        if (!alive.expired()) LoginOrRegister(started);
    };
    _callGeoIp->Localize([next](const GeoIpResult&) { next(); }, next);
}

void TaskLoginOrRegister::LoginOrRegister(int started) {
    if (!Current(started)) return;
    std::weak_ptr<const void> alive = aliveHandle();
    auto completed = [this, alive, started] {
        if (alive.expired() || !Current(started)) return;
        _messageBus->Notify(LoginOkEvent());
        Complete();
    };
    auto failed = [this, alive, started](int result, int errorCode) {
        if (alive.expired() || !Current(started)) return;
        _messageBus->Notify(LoginErrorEvent(result, errorCode));
    };
    if (!_gameData->LocalUserId().empty()) {
        _callUserController->Login(completed, failed, _callGeoIp->geoData());
        return;
    }
    // A player who had one must hear why the game starts anew under another id.
    const auto* preferences = container->TryResolve<Platform::Engine::Preferences>();
    if (preferences && preferences->Damaged())
        Platform::Engine::Log::Error("#Login# " + std::string(LostPlayerMessage));
    _callUserController->Register(completed, failed, _callGeoIp->geoData());
}

} // namespace Tamsel::Core
