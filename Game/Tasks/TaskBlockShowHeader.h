#pragma once

#include "Core/Game/Tasks/Task.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Brovan::Game::UI {
class IBrovanUISystem;
}

namespace Tamsel::Brovan::Game::Tasks {

// `show`: unblocks the header and shows it as play does; otherwise blocks it and hides it. Completes.
class TaskBlockShowHeader : public Core::Task {
public:
    UI::IBrovanUISystem* _uiSystem = nullptr;
    bool show = false;

    static void DescribeFields(Platform::Fields::Fields<TaskBlockShowHeader>& f) {
        Task::DescribeFields(f);
        f("show", &TaskBlockShowHeader::show);
    }

    void Inject(Platform::DI::DiContainer& container) override;

protected:
    void DoStart() override;
};

} // namespace Tamsel::Brovan::Game::Tasks
