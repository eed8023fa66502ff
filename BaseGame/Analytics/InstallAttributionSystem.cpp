/*
 * Repeats a server request until the user model shows a campaign or a budget of seconds is used
 * up. Inject supplies the collaborators, any of which may be null, and has to come before
 * Initialize, because the poll takes its budget from the dynamic model as it begins. Poll calls
 * SendResolve at each step and learns of success only by looking at the user model again on the
 * next pass.
 */
#include "BaseGame/Analytics/InstallAttributionSystem.h"

#include "BaseGame/Analytics/IAttributionInfo.h"
#include "Core/Game/Base/Model/Game/IGameDynamicModel.h"
#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/Calls/CallResolveAttribution.h"
#include "Core/Game/User/UserModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Routines/RoutineScheduler.h"
#include "Platform/Routines/WaitForSeconds.h"

namespace Tamsel::Analytics {

void InstallAttributionSystem::Inject(Platform::DI::DiContainer& container) {
    InjectDependencies(container.TryResolve<Core::User::UserModel>(),
                       container.TryResolve<Core::Game::Base::Model::IGameDynamicModel>(),
                       container.TryResolve<Core::CallFactory>(), container.TryResolve<IAttributionInfo>());
}

void InstallAttributionSystem::InjectDependencies(const Core::User::UserModel* userModel,
                                                  const Core::Game::Base::Model::IGameDynamicModel* dynamic,
                                                  Core::CallFactory* factory, const IAttributionInfo* info) {
    user = userModel;
    dynamicModel = dynamic;
    callFactory = factory;
    attribution = info;
}

void InstallAttributionSystem::Initialize() {
    StopPoll();
    poll = Platform::Routines::RoutineScheduler::Of(world()).Start(*this, Poll());
}

void InstallAttributionSystem::StopPoll() {
    if (poll.IsValid()) Platform::Routines::RoutineScheduler::Of(world()).Stop(poll);
    poll = {};
}

// An unset campaign and an empty one both count as none, so the poll goes on.
bool InstallAttributionSystem::HasCampaign() const { return user && user->Campaign && !user->Campaign->empty(); }

void InstallAttributionSystem::SendResolve() {
    const std::string id = attribution ? attribution->GetAttributionId() : std::string();
    // A step without an id sends nothing but still uses up its share of the budget in Poll.
    if (id.empty() || !callFactory) return;
    std::shared_ptr<Core::CallResolveAttribution> call = callFactory->Create<Core::CallResolveAttribution>();
    if (!call) return;
    call->SetAttributionId(id);
    call->SetResolveTestAB(1);
    call->Call(nullptr, nullptr);
}

Platform::Routines::Routine InstallAttributionSystem::Poll() {
    // The budget is read once, and no model means no poll. With 70, requests go out at 0, 30 and
    // 60 seconds, leaving 40, 10 and -20, and the loop ends at 90.
    std::int64_t remaining = dynamicModel ? dynamicModel->GetVariableLong(VariableName, 0) : 0;
    while (remaining > 0 && !HasCampaign()) {
        SendResolve();
        remaining -= StepSeconds;
        co_await Platform::Routines::WaitForSeconds(static_cast<double>(StepSeconds));
    }
    poll = {};
}

} // namespace Tamsel::Analytics
