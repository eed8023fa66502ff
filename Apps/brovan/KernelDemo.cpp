/*
 * Puts together a project context that can run the kernel and tells when its start is over.
 * Compose works in a fixed order: settings are loaded and bound, component types registered, the
 * kernel's objects made and the kernel bound, and then the first scene is loaded. Finished is
 * polled afterwards and reads the kernel that Compose found.
 */
#include "Apps/brovan/KernelDemo.h"

#include "Core/Game/Injection/InjectionComponents.h"
#include "Core/Game/Kernel/Kernel.h"
#include "Core/Game/Kernel/KernelComponents.h"
#include "Core/Game/Kernel/SceneController.h"
#include "Platform/Contexts/ContextComponents.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"
#include "Platform/ProjectContext/ProjectContext.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/Settings/SettingsFile.h"

namespace Brovan::App {

namespace {

// On failure into keeps its old value and the reason is left in error.
template <class T>
bool LoadSettings(const char* name, T& into, std::string& error) {
    std::optional<T> read = Platform::Settings::SettingsFile::Load<T>(name, error);
    if (read) into = std::move(*read);
    return read.has_value();
}

} // namespace

bool KernelDemo::Compose(Platform::Contexts::ProjectContext& context, std::string& error) {
    world = &context.world();
    Platform::DI::DiContainer& project = context.container();
    // Stops at the first file that fails, so error speaks of that one, and nothing has been bound
    // yet.
    if (!LoadSettings("KernelSettings", kernelSettings, error) ||
        !LoadSettings("TaskManagerSettings", taskManagerSettings, error) ||
        !LoadSettings("GameSettings", gameSettings, error) || !LoadSettings("BalanceSettings", balanceSettings, error))
        return false;
    project.Bind<Tamsel::Core::KernelSettings>().FromInstance(kernelSettings);
    project.Bind<Tamsel::Core::TaskManagerSettings>().FromInstance(taskManagerSettings);
    project.Bind<Tamsel::Core::GameSettings>().FromInstance(gameSettings);
    project.Bind<Tamsel::Brovan::Game::Settings::BalanceSettings>().FromInstance(balanceSettings);

    // The types have to be known to the registry before the objects below are made from their
    // data.
    auto& registry = Platform::SceneData::ComponentRegistry::Global();
    Tamsel::Core::RegisterKernelComponents(registry);
    Tamsel::Core::RegisterInjectionComponents(registry);
    Platform::Contexts::RegisterContextComponents(registry);

    // The callback gets the new roots before they are injected, so the kernel is already bound
    // when injection looks for it.
    auto made = context.InstantiateObjects(KernelObjects, [&](const std::vector<Platform::Engine::SceneObject*>& roots) {
        for (Platform::Engine::SceneObject* root : roots)
            if (auto* kernel = root->GetComponentInChildren<Tamsel::Core::Kernel>(true)) kernel_ = kernel;
        if (kernel_) project.BindInterfacesAndSelfTo<Tamsel::Core::Kernel>().FromInstance(kernel_);
    });
    // The callback may have set kernel_ although the call failed in the end; clearing it keeps
    // Finished from using that pointer.
    if (made.empty()) kernel_ = nullptr; // refused, or made and then not injected
    // Also catches objects that were made but hold no Kernel.
    if (!kernel_) {
        error = std::string("the kernel's objects (") + KernelObjects + ") cannot be made (see the log)";
        return false;
    }
    // After the kernel's objects, as the project context comes before any scene: the scene's steps are
    // injected with the kernel.
    if (!Platform::SceneManagement::SceneManager::Of(*world).LoadScene(FirstScene, Platform::SceneManagement::LoadSceneMode::Single)) {
        error = std::string("the scene ") + FirstScene + " cannot be loaded (see the log)";
        return false;
    }
    return true;
}

// False until Compose has found a kernel, and while a scene change is under way.
bool KernelDemo::Finished() const {
    if (!kernel_ || kernel_->changingMainScene || !kernel_->currentScene) return false;
    // The initial scene is just the way in; the start is over in a later one.
    if (kernel_->currentScene->id == kernelSettings.initialSceneId) return false;
    Tamsel::Core::SceneController* controller = kernel_->currentScene->sceneController(*world);
    const Tamsel::Core::TaskManager* enter = controller ? controller->enterTasks.Get() : nullptr;
    // A scene without a controller or without enter tasks has nothing to wait for and counts as
    // finished.
    return !enter || enter->bootCompleted();
}

} // namespace Brovan::App
