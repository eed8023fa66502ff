#pragma once

#include "Core/Game/Tasks/Task.h"

namespace Tamsel::Core {

class Kernel;

// A step that drives the kernel, which it is injected with.
class KernelTask : public Task {
public:
    Kernel* _kernel = nullptr;

    void Inject(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Core
