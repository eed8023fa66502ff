/*
 * Runs the UI system's initialisation as one task, on the system that Inject resolved from the
 * container.
 */
#include "Core/Game/UI/TaskInitializeUi.h"

#include "Core/Game/UI/UISystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Core::UI {

void TaskInitializeUi::Inject(Platform::DI::DiContainer& container) {
    Task::Inject(container);
    uiSystem = container.TryResolve<UISystem>();
}

void TaskInitializeUi::DoStart() {
    if (uiSystem)
        uiSystem->Initialize();
    else
        Platform::Engine::Log::Error("#UI# " + ToString() + " has no UI system to initialise");
    // Reached on both paths: without a UI system the error is logged and the task still completes.
    Complete();
}

} // namespace Tamsel::Core::UI
