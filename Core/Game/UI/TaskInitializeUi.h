#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Core::UI {

class UISystem;

// The start-up step that initialises the UI system (UISystem::Initialize) and completes at once.
class TaskInitializeUi : public Task {
public:
    UISystem* uiSystem = nullptr;

    static void DescribeFields(Platform::Fields::Fields<TaskInitializeUi>& f) { Task::DescribeFields(f); }

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
};

} // namespace Tamsel::Core::UI
