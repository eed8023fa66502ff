#pragma once

#include "Core/Game/Kernel/KernelTask.h"
#include "Platform/Fields/Fields.h"

#include <string>

namespace Tamsel::Core {

// Asks the kernel to enter a scene (by name when one is given, else by id) and completes at once, without
// waiting for the change. A scene the kernel's settings do not have is logged, and the step does not complete.
class TaskEnterScene : public KernelTask {
public:
    int sceneId = 0;
    std::string sceneName;

    static void DescribeFields(Platform::Fields::Fields<TaskEnterScene>& f) {
        Task::DescribeFields(f);
        f("sceneId", &TaskEnterScene::sceneId);
        f("sceneName", &TaskEnterScene::sceneName);
    }

protected:
    void DoStart() override;
};

} // namespace Tamsel::Core
