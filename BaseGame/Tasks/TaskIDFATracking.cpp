/*
 * Turns a tracking reply into either immediate completion or a menu whose callback completes the
 * step.
 */
#include "BaseGame/Tasks/TaskIDFATracking.h"

#include "BaseGame/Idfa/CallAdvertisingTrackingRequest.h"
#include "BaseGame/Idfa/IdfaSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Game::Tasks {

void TaskIDFATracking::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    _idfaSystem = container.TryResolve<Idfa::IdfaSystem>();
}

void TaskIDFATracking::OnAdvertisingTrackingReply(const Idfa::CallAdvertisingTrackingRequest& call) {
    // A missing system completes the step too, since no menu could call back.
    if (!call.isEnabled || !_idfaSystem) {
        Complete();
        return;
    }
    _idfaSystem->ShowMenu(call.showPrevious, [this] { Complete(); });
}

} // namespace Tamsel::Game::Tasks
