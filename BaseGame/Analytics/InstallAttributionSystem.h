#pragma once

#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Routines/Routine.h"
#include "Platform/Routines/RoutineHandle.h"

#include <cstdint>

namespace Tamsel::Core {
class CallFactory;
}
namespace Tamsel::Core::Game::Base::Model {
class IGameDynamicModel;
}
namespace Tamsel::Core::User {
class UserModel;
}

namespace Tamsel::Analytics {

class IAttributionInfo;

// The first session's poll of the player's install attribution: for the seconds the server's variable
// "try_to_attribute" gives, and until the user model has a campaign, every 30 s of game time it asks the game
// server to resolve the attribution ("User/ResolveAttribution") with the attribution service's id of this
// install, when the service has one yet. The server's reply fills the user model's attribution fields; a call
// that fails is simply made again at the next step. The poll is a routine of this component and goes with it.
class InstallAttributionSystem : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    static constexpr const char* VariableName = "try_to_attribute";
    static constexpr std::int64_t StepSeconds = 30;

    void Inject(Platform::DI::DiContainer& container) override;
    void InjectDependencies(const Core::User::UserModel* user,
                            const Core::Game::Base::Model::IGameDynamicModel* dynamicModel,
                            Core::CallFactory* callFactory, const IAttributionInfo* attribution);

    // Starts the poll, stopping a running one first.
    void Initialize();
    void StopPoll();
    void Dispose() { StopPoll(); }

    bool IsPolling() const { return poll.IsRunning(); }

protected:
    // The scheduler drops the routines of a component that has gone.
    void OnDestroy() override { poll = {}; }

private:
    Platform::Routines::Routine Poll();
    bool HasCampaign() const;
    void SendResolve();

    const Core::User::UserModel* user = nullptr;
    const Core::Game::Base::Model::IGameDynamicModel* dynamicModel = nullptr;
    Core::CallFactory* callFactory = nullptr;
    const IAttributionInfo* attribution = nullptr;
    Platform::Routines::RoutineHandle poll;
};

} // namespace Tamsel::Analytics
