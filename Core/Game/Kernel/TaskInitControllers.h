#pragma once

#include "Core/Game/Tasks/Task.h"

namespace tamsel::kernel {

// The kernel's controller set-up step: completes at once, using nothing it is given. (The base game's step of
// the same name does the work.) The player profile and its controller join the container when they exist.
class TaskInitControllers : public Tamsel::Core::Task {
public:
    Platform::DI::DiContainer* container = nullptr;

    void Inject(Platform::DI::DiContainer& value) override;
};

} // namespace tamsel::kernel
