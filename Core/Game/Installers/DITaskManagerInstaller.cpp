/*
 * Makes the task manager's settings resolvable by binding them under the name of their settings
 * file.
 */
#include "Core/Game/Installers/DITaskManagerInstaller.h"

#include "Core/Game/Tasks/TaskManagerSettings.h"
#include "Platform/Settings/BindSettings.h"

namespace Tamsel::Core {

void DITaskManagerInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    Platform::Settings::BindSettings<TaskManagerSettings>(container, "TaskManagerSettings");
}

} // namespace Tamsel::Core
