#pragma once

#include "Core/Game/Base/Settings/GameSettings.h"
#include "Core/Game/Kernel/KernelSettings.h"
#include "Core/Game/Tasks/TaskManagerSettings.h"
#include "Game/Settings/BalanceSettings.h"

#include <string>

namespace Platform::Contexts {
class ProjectContext;
}
namespace Platform::Engine {
class World;
}
namespace Tamsel::Core {
class Kernel;
}

namespace Brovan::App {

// The kernel demo: the settings files read and bound, the kernel's objects made and the boot scene loaded
// from scene data, all in the project context; the project context's start then boots the kernel, which enters
// the boot scene, whose enter steps change to the office scene.
class KernelDemo {
public:
    static constexpr const char* FirstScene = "DemoBoot";
    static constexpr const char* KernelObjects = "DemoKernel";

    // Before the project context starts. False, with the reason, when a settings file or the scene data is
    // refused.
    bool Compose(Platform::Contexts::ProjectContext& project, std::string& error);

    // The kernel has left the boot scene for another, and that scene's enter steps have completed.
    bool Finished() const;
    Tamsel::Core::Kernel* kernel() const { return kernel_; }

private:
    Platform::Engine::World* world = nullptr;
    Tamsel::Core::Kernel* kernel_ = nullptr;
    Tamsel::Core::KernelSettings kernelSettings;
    Tamsel::Core::TaskManagerSettings taskManagerSettings;
    Tamsel::Core::GameSettings gameSettings;
    Tamsel::Brovan::Game::Settings::BalanceSettings balanceSettings;
};

} // namespace Brovan::App
