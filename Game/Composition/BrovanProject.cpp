#include "Game/Composition/BrovanProject.h"

#include "BaseGame/Task/BaseGameTaskComponents.h"
#include "BaseGame/Warehouses/DIWarehousesInstaller.h"
#include "Core/Game/Analytics/RecordingAnalyticsProvider.h"
#include "Core/Game/Analytics/RemoteConfiguration/LocalRemoteConfiguration.h"
#include "Core/Game/AssetsProviders/AssetsProvidersComponents.h"
#include "Core/Game/Injection/InjectionComponents.h"
#include "Core/Game/Installers/CoreInstallersRegistration.h"
#include "Core/Game/Installers/DIRootContextInstaller.h"
#include "Core/Game/Kernel/Kernel.h"
#include "Core/Game/Kernel/KernelComponents.h"
#include "Core/Game/Kernel/KernelSettings.h"
#include "Core/Game/Kernel/Restart/RestartComponents.h"
#include "Core/Game/Server/ServerComponents.h"
#include "Game/Installers/GameInstallersRegistration.h"
#include "Game/Root/GameRootComponents.h"
#include "Game/Tasks/GameTasksComponents.h"
#include "Modules/Session/Runtime/Primary/TestABUtilsInstaller.h"
#include "Modules/Session/Runtime/Primary/TestABUtilsSettings.h"
#include "Modules/Trial/Runtime/Primary/TrialComponents.h"
#include "Modules/Zones/Runtime/Primary/ZonesComponents.h"
#include "Platform/Contexts/ContextComponents.h"
#include "Platform/Contexts/InstallerRegistry.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"
#include "Platform/ProjectContext/ProjectContext.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Platform/Settings/SettingsFile.h"

namespace Tamsel::Brovan::Game::Composition {

using Platform::SceneManagement::SceneManager;

void BrovanProject::RegisterTypes(Platform::SceneData::ComponentRegistry& components,
                                  Platform::Contexts::InstallerRegistry& installers) {
    Platform::Contexts::RegisterContextComponents(components);
    Core::RegisterKernelComponents(components);
    Core::RegisterRestartComponents(components);
    Core::RegisterInjectionComponents(components);
    Core::RegisterServerComponents(components);
    Core::Game::AssetsProviders::RegisterAssetsProvidersComponents(components);
    Core::RegisterCoreInstallerComponents(components);
    Tamsel::Game::RegisterBaseGameTaskComponents(components);
    RegisterGameRootComponents(components);
    Tasks::RegisterGameTasksComponents(components);
    Installer::RegisterGameInstallerComponents(components);
    Zones::RegisterZonesComponents(components);
    Trial::RegisterTrialComponents(components);

    Core::RegisterCoreInstallers(installers);
    installers.Register<Core::DIWarehousesInstaller>("DIWarehousesInstaller");
    Installer::RegisterGameInstallers(installers);
}

BrovanProject::BrovanProject(Platform::Contexts::ProjectContext& context) : context(&context) {}

BrovanProject::~BrovanProject() = default;

bool BrovanProject::Compose(std::string& error) {
    Platform::DI::DiContainer& project = context->container();
    Platform::Engine::World& world = context->world();

    std::optional<Session::TestABUtilsSettings> abSettings =
        Platform::Settings::SettingsFile::Load<Session::TestABUtilsSettings>("TestABUtilsSettings", error);
    if (!abSettings) return false;
    atlases = Core::Game::AssetsProviders::CustomAtlasSettings::Load();
    if (!atlases) {
        error = Platform::Settings::SettingsFile::Label("CustomAtlasSettings") + " is refused (see the log)";
        return false;
    }

    preferences = std::make_unique<Platform::Engine::Preferences>(Platform::Engine::Preferences::DefaultFile());
    deviceClock = std::make_unique<Platform::Engine::DeviceClock>(world.time());
    project.Bind<Platform::Engine::Preferences>().FromInstance(*preferences);
    project.Bind<Platform::Engine::DeviceClock>().FromInstance(*deviceClock);
    // No analytics service is on this machine: events are recorded and dropped with the run.
    project.BindInterfacesAndSelfTo<Analytics::RecordingAnalyticsProvider>().AsSingle();
    project.BindInterfacesAndSelfTo<Analytics::LocalRemoteConfiguration>().AsSingle();
    context->Install<Core::DIRootContextInstaller>(*context);
    context->Install(*atlases);
    context->Install<Session::TestABUtilsInstaller>(std::move(*abSettings));

    std::vector<Platform::Engine::SceneObject*> made = context->InstantiateObjects(ProjectObjects);
    for (Platform::Engine::SceneObject* root : made)
        if (auto* kernel = root->GetComponentInChildren<Core::Kernel>(true)) kernel_ = kernel;
    if (!kernel_) {
        error = std::string("the project's objects (Data/Scenes/") + ProjectObjects + ".json) cannot be made (see the log)";
        return false;
    }
    // The kernel finds its initial scene loaded.
    const Core::SceneModel* initial = kernel_->settings ? kernel_->settings->GetSceneById(kernel_->settings->initialSceneId) : nullptr;
    if (!initial) {
        error = "the kernel's settings name no initial scene";
        return false;
    }
    if (!SceneManager::Of(world).LoadScene(initial->sceneName, Platform::SceneManagement::LoadSceneMode::Single)) {
        error = "the scene " + initial->sceneName + " cannot be loaded (see the log)";
        return false;
    }
    return true;
}

} // namespace Tamsel::Brovan::Game::Composition
