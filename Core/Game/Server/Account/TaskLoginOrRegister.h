#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Kernel {
class IMessageBusGlobalSubscriber;
}
namespace Tamsel::Core::Game::Base::Model {
class IGameDynamicModel;
class IGameStaticModel;
} // namespace Tamsel::Core::Game::Base::Model

namespace Tamsel::Core {

class CoreServerSettings;
class ICallGeoIp;
class ICallUserController;

// The start-up step that looks the country up and then logs in (when "lpid" holds a user id) or registers.
// Success publishes LoginOkEvent and completes the step; a failure publishes LoginErrorEvent with the call's
// result and error code and leaves the step incomplete, for the splash to report. A geo-IP lookup that fails
// or times out does not stop it: the country is then "ND" (or the cached one). When the preferences were
// damaged beyond their last good copy, the registration says so first, as an error.
class TaskLoginOrRegister : public Task {
public:
    static constexpr const char* LostPlayerMessage =
        "the preferences were damaged and no good copy was left, so this device's player is not known: a new "
        "player is registered";

    Game::Base::Model::IGameStaticModel* _gameData = nullptr;
    ICallUserController* _callUserController = nullptr;
    Kernel::IMessageBusGlobalSubscriber* _messageBus = nullptr;
    Game::Base::Model::IGameDynamicModel* _dynamicModel = nullptr;
    Platform::DI::DiContainer* container = nullptr;
    CoreServerSettings* _serverSettings = nullptr;
    ICallGeoIp* _callGeoIp = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
    // Forgets the run under way: its late callbacks change nothing.
    void DoStop() override { ++run; }

private:
    void LoginOrRegister(int started);
    // Whether the callbacks of run `started` still count.
    bool Current(int started) const { return started == run; }

    int run = 0;
};

} // namespace Tamsel::Core
