/*
 * Fills a project context with the services, project objects and first scene the game needs before
 * that context is started, and owns several of the objects it binds. RegisterTypes names the
 * component types and installers that scene data may use, so it has to run before Compose reads a
 * scene file. Compose then goes through settings files, bindings made in code, three files of
 * project objects and the kernel's initial scene, and stops at the first one that fails.
 * ServerSettings may be called earlier, so that a caller can alter the settings in place;
 * InstallAnalytics is a stage of Compose. A failed stage gives false and a message in the error
 * string, and bindings already made are not undone.
 */
#include "Game/Composition/BrovanProject.h"

#include "BaseGame/Installers/BaseGameInstallerComponents.h"
#include "BaseGame/Installers/DIBuildingInstaller.h"
#include "BaseGame/Installers/DICharacterInstaller.h"
#include "BaseGame/Installers/DIChestInstaller.h"
#include "BaseGame/Installers/DIColorLibraryInstaller.h"
#include "BaseGame/Installers/DIItemInstaller.h"
#include "BaseGame/Installers/DISalesInstaller.h"
#include "BaseGame/Task/BaseGameTaskComponents.h"
#include "BaseGame/Warehouses/DIWarehousesInstaller.h"
#include "BaseGame/Analytics/DIAnalyticsControllerInstaller.h"
#include "BaseGame/Analytics/FunnelSystemInstaller.h"
#include "Core/Game/Analytics/RemoteConfiguration/LocalRemoteConfiguration.h"
#include "Platform/Ads/LocalAdMediation.h"
#include "Platform/Analytics/AdImpressionFeed.h"
#include "Platform/Analytics/LocalAppEventsService.h"
#include "Platform/Analytics/LocalAttributionService.h"
#include "Platform/Analytics/LocalProductAnalyticsService.h"
#include "Platform/Analytics/LocalSecondaryAnalyticsService.h"
#include "Platform/Analytics/ProductAnalyticsServiceSettings.h"
#include "Core/Game/AssetsProviders/AssetsProvidersComponents.h"
#include "Core/Game/Base/System/Ranking/RankingController.h"
#include "Core/Game/Injection/InjectionComponents.h"
#include "Core/Game/Installers/CoreInstallersRegistration.h"
#include "Core/Game/Installers/DIRootContextInstaller.h"
#include "Core/Game/Kernel/Kernel.h"
#include "Core/Game/Kernel/KernelComponents.h"
#include "Core/Game/Kernel/KernelSettings.h"
#include "Core/Game/Kernel/Restart/RestartManager.h"
#include "Core/Game/Kernel/Restart/RestartComponents.h"
#include "Core/Game/Server/Account/AccountComponents.h"
#include "Core/Game/Server/Calls/DICoreServerInstaller.h"
#include "Core/Game/User/Controller/UserComponents.h"
#include "Core/Game/Server/ServerComponents.h"
#include "Core/Game/Utils/UtilsComponents.h"
#include "Game/Clients/ClientsComponents.h"
#include "Game/Zones/MeetingRoom/MeetingRoomInstaller.h"
#include "Game/City/CityComponents.h"
#include "Game/People/PeopleComponents.h"
#include "Game/Boot/BootSceneComponents.h"
#include "Game/Installers/GameInstallersRegistration.h"
#include "Game/Notifications/NotificationsGameComponents.h"
#include "Game/Root/GameRootComponents.h"
#include "Game/Tasks/GameTasksComponents.h"
#include "Modules/PathFinding/Runtime/PathFindingComponents.h"
#include "Modules/Session/Runtime/Primary/TestABUtilsInstaller.h"
#include "Modules/Session/Runtime/Primary/TestABUtilsSettings.h"
#include "Modules/TaskService/Runtime/Primary/TaskServiceComponents.h"
#include "Modules/Trial/Runtime/Primary/TrialComponents.h"
#include "Modules/Zones/Runtime/Primary/ZonesComponents.h"
#include "Game/Doors/DoorsComponents.h"
#include "Game/ResourceFx/ResourceFxComponents.h"
#include "Game/TimedJobs/TimedJobsComponents.h"
#include "Game/Builders/BuildersGameComponents.h"
#include "Game/Vip/VipComponents.h"
#include "packages/fsm/Runtime/FsmComponents.h"
#include "packages/materialchanger/Runtime/Primary/MaterialChangerComponents.h"
#include "packages/queue/Runtime/Primary/QueueComponents.h"
#include "Platform/Assets/TemplateFiles.h"
#include "Platform/Contexts/ContextComponents.h"
#include "Platform/Contexts/InstallerRegistry.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/SystemInfo.h"
#include "Platform/Engine/World.h"
#include "Platform/Localization/Localization.h"
#include "Platform/ProjectContext/ProjectContext.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/EngineComponents.h"
#include "Platform/SceneManagement/SceneManager.h"
#include "Game/Employees/Delivery/DocumentsComponents.h"
#include "Game/Utils/Animations/AnimationFinishedInformer.h"
#include "Game/Utils/Animations/PeopleAnimationFinishedInformer.h"
#include "Game/UI/MainMenu/BrovanMainMenuInstaller.h"
#include "Game/UI/Build/BuildMenuInstaller.h"
#include "Game/UI/Sales/SalesMenuInstaller.h"
#include "Game/UI/Welcome/WelcomeMenusInstaller.h"
#include "Game/UI/GameUIComponents.h"
#include "Game/UI/Shop/ShopMenuInstaller.h"
#include "Game/UI/Season/SeasonMenusInstaller.h"
#include "Game/UI/Lawyers/LawyerMenusInstaller.h"
#include "Game/UI/Skills/SkillMenusInstaller.h"
#include "Game/UI/Rooms/RoomMenusInstaller.h"
#include "Game/UI/Employees/EmployeesMenuInstaller.h"
#include "Game/UI/Rooms/Staff/StaffRoomMenusInstaller.h"
#include "Game/UI/Investigations/InvestigationMenusInstaller.h"
#include "Game/UI/Trial/TrialMenusInstaller.h"
#include "Platform/SignIn/LocalGameSignInService.h"
#include "Game/UI/Marketing/MarketingMenuInstaller.h"
#include "Game/UI/Quests/QuestsMenuInstaller.h"
#include "Game/UI/Settings/SettingsMenuInstaller.h"
#include "Platform/Settings/SettingsFile.h"

#include <chrono>
#include <functional>
#include <string_view>

namespace Tamsel::Brovan::Game::Composition {

using Platform::SceneManagement::SceneManager;

// Scene data refers to components and installers by name, and these two registries turn the names
// into types. A new component or installer that a scene file names therefore has to be reachable
// from here, directly or through one of the module functions called below.
void BrovanProject::RegisterTypes(Platform::SceneData::ComponentRegistry& components,
                                  Platform::Contexts::InstallerRegistry& installers) {
    Platform::SceneData::RegisterEngineComponents(components);
    Platform::Contexts::RegisterContextComponents(components);
    Core::RegisterKernelComponents(components);
    Core::RegisterRestartComponents(components);
    Core::RegisterInjectionComponents(components);
    Core::RegisterServerComponents(components);
    Core::Game::AssetsProviders::RegisterAssetsProvidersComponents(components);
    Core::RegisterCoreInstallerComponents(components);
    Tamsel::Game::RegisterBaseGameTaskComponents(components);
    // The boot scene's module takes both registries, because it adds installers along with its
    // components. The other calls in this block fill the component registry alone.
    Boot::RegisterBootSceneComponents(components, installers);
    Core::RegisterAccountComponents(components);
    Core::User::RegisterUserComponents(components);
    RegisterGameRootComponents(components);
    Tasks::RegisterGameTasksComponents(components);
    Installer::RegisterGameInstallerComponents(components);
    Notifications::RegisterNotificationsGameComponents(components);
    Brovan::Zones::RegisterZonesComponents(components);
    City::RegisterCityComponents(components);
    Modules::Pathfinding::RegisterPathFindingComponents(components);
    People::RegisterPeopleComponents(components);
    Employees::RegisterDocumentsComponents(components);
    Clients::RegisterClientsComponents(components);
    Zones::MeetingRoomInstaller::RegisterComponents(components);
    Doors::RegisterDoorsComponents(components);
    ResourceFx::RegisterResourceFxComponents(components);
    UI::RegisterGameUIComponents(components);
    UI::RegisterMainMenuComponents(components);
    UI::RegisterBuildMenuComponents(components);
    UI::RegisterTrialMenusComponents(components);
    UI::RegisterSalesMenuComponents(components);
    UI::RegisterQuestsMenuComponents(components);
    UI::RegisterMarketingMenuComponents(components);
    UI::RegisterSettingsMenuComponents(components);
    UI::RegisterShopMenuComponents(components);
    UI::RegisterWelcomeMenusComponents(components);
    UI::RegisterSeasonMenusComponents(components);
    UI::RegisterLawyerMenusComponents(components);
    UI::RegisterSkillMenusComponents(components);
    UI::RegisterRoomMenusComponents(components);
    UI::RegisterEmployeesMenuComponents(components);
    UI::RegisterStaffRoomMenusComponents(components);
    UI::RegisterInvestigationMenusComponents(components);
    TimedJobs::RegisterTimedJobsComponents(components);
    Builders::RegisterBuildersGameComponents(components);
    Vip::RegisterVipComponents(components);
    Tamsel::Materials::RegisterMaterialChangerComponents(components);
    Tamsel::Queue::RegisterQueueComponents(components);
    Trial::RegisterTrialComponents(components);
    Tamsel::Game::RegisterBaseGameInstallerComponents(components);
    Tamsel::Fsm::RegisterFsmComponents(components);
    ::Tamsel::Kernel::Tasking::RegisterTaskServiceComponents(components);
    Core::Game::Utils::RegisterUtilsComponents(components);
    // These two are registered one by one instead of through a module function. The string has to
    // match the name the data uses for the type, so renaming the class alone changes nothing for
    // the data, while changing the string breaks the files that use it.
    components.RegisterBehaviour<Utils::Animations::AnimationFinishedInformer>("AnimationFinishedInformer");
    components.RegisterBehaviour<Utils::Animations::PeopleAnimationFinishedInformer>("PeopleAnimationFinishedInformer");

    // From here on the installer registry is filled. These names are what a scene context's
    // "installers" list holds, so each string is part of the data format just as the component
    // names are.
    Core::RegisterCoreInstallers(installers);
    Core::RegisterAccountInstallers(installers);
    installers.Register<Core::DIWarehousesInstaller>("DIWarehousesInstaller");
    installers.Register<Core::DISalesInstaller>("DISalesInstaller");
    installers.Register<Core::DIBuildingInstaller>("DIBuildingInstaller");
    installers.Register<Core::DICharacterInstaller>("DICharacterInstaller");
    installers.Register<Core::DIChestInstaller>("DIChestInstaller");
    installers.Register<Core::DIItemInstaller>("DIItemInstaller");
    installers.Register<Tamsel::Game::Installers::DIColorLibraryInstaller>("DIColorLibraryInstaller");
    Installer::RegisterGameInstallers(installers);
}

// An absent seed is replaced by the steady clock's tick count. A seed of 0 counts as given, since
// the test is whether the optional holds a value and not whether that value is zero. Nothing is
// read from disk here, so a project can be constructed before the data folders are set.
BrovanProject::BrovanProject(Platform::Contexts::ProjectContext& context, std::optional<std::uint64_t> seed)
    : context(&context),
      random_(seed.value_or(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()))) {}

// The localisation and the system info were handed a raw pointer to the preferences through static
// calls, so both are cleared here, before the member that owns the preferences is destroyed. When
// Compose was not run, or stopped before it made the preferences, this object has set neither
// pointer, and the early return leaves them as they are.
BrovanProject::~BrovanProject() {
    if (!preferences) return;
    Platform::Localization::Localization::SetPreferences(nullptr);
    Platform::Engine::SystemInfo::SetIdentifierStore(nullptr);
}

// The secrets come first because loading the server settings takes them as input; if they are
// refused, the second load is skipped and the result is null. A refused load leaves its optional
// empty, so the next call tries again, while a successful one is not repeated. The pointer leads
// into a member, so it holds for the life of the project, and changes made through it are seen by
// whoever else uses the same object.
Core::CoreServerSettings* BrovanProject::ServerSettings() {
    if (!secrets) secrets = Core::SecretSettings::Load();
    if (secrets && !serverSettings) serverSettings = Core::CoreServerSettings::Load(*secrets);
    return serverSettings ? &*serverSettings : nullptr;
}

// All four settings files are read before the first binding is made, so a refused file leaves the
// container without any of the analytics bindings. On false, the error string already holds the
// message of the file that failed.
bool BrovanProject::InstallAnalytics(Platform::Engine::World& world, std::string& error) {
    using Platform::Settings::SettingsFile;
    auto analytics = SettingsFile::Load<Analytics::AnalyticsSettings>("AnalyticsSettings", error);
    // Each load runs only if the one before it succeeded, which keeps a later load from replacing
    // the first error. If AttributionSettings is refused, for example, FunnelSettings and
    // ProductAnalyticsServiceSettings are not read, and both of their optionals stay empty.
    auto attribution =
        analytics ? SettingsFile::Load<Analytics::AttributionSettings>("AttributionSettings", error) : std::nullopt;
    auto funnels = attribution ? SettingsFile::Load<Analytics::FunnelSettings>("FunnelSettings", error) : std::nullopt;
    auto product = funnels ? SettingsFile::Load<Platform::Analytics::ProductAnalyticsServiceSettings>(
                                 "ProductAnalyticsServiceSettings", error)
                           : std::nullopt;
    // Being last in the chain, product is filled only when the other three are too. This one test
    // is what allows the unchecked dereferences of all four further down.
    if (!product) return false;
    // The four analytics services in their local forms: one JSON line per call under the data folder's analytics/.
    Platform::DI::DiContainer& project = context->container();
    // One feed has to serve both sides: the ad mediation resolves this concrete class, and the
    // binding below forwards the port to the same single instance. With two feeds, impressions put
    // in by the mediation would not reach the analytics.
    project.BindInterfacesAndSelfTo<Platform::Analytics::AdImpressionFeed>().AsSingle();
    // The product analytics hear the impressions through the feed's port.
    project.Bind<Platform::Analytics::IAdImpressionFeed>().To<Platform::Analytics::AdImpressionFeed>().FromResolve();
    // A factory is used because the constructor needs a value from the settings file. The
    // currencies are copied into the lambda, since product is a local and may be gone by the time
    // the container runs the factory.
    project.Bind<Platform::Analytics::IProductAnalyticsService>()
        .To<Platform::Analytics::LocalProductAnalyticsService>()
        .FromMethod([currencies = product->resourceCurrencies](Platform::DI::DiContainer&) {
            return std::make_unique<Platform::Analytics::LocalProductAnalyticsService>(currencies);
        })
        .AsSingle();
    project.Bind<Platform::Analytics::ISecondaryAnalyticsService>()
        .To<Platform::Analytics::LocalSecondaryAnalyticsService>()
        .AsSingle();
    project.Bind<Platform::Analytics::IAppEventsService>().To<Platform::Analytics::LocalAppEventsService>().AsSingle();
    // The world is captured by reference, here and for the ad mediation below, so it has to
    // outlive every use of the container that might still run these factories after this function
    // has returned.
    project.Bind<Platform::Analytics::IAttributionService>()
        .To<Platform::Analytics::LocalAttributionService>()
        .FromMethod([&world](Platform::DI::DiContainer&) {
            return std::make_unique<Platform::Analytics::LocalAttributionService>(world);
        })
        .AsSingle();
    // The analytics, attribution and funnel settings are moved into their installers, so code
    // added after these two calls must not read the three optionals again.
    context->Install<Analytics::DIAnalyticsControllerInstaller>(std::move(*analytics), std::move(*attribution), &world);
    context->Install<Analytics::FunnelSystemInstaller>(std::move(*funnels));
    // The ad mediation in its local form: a pretend video whose outcome ads/mediation.json in the data folder
    // chooses; its impressions go to the analytics' feed.
    project.Bind<Platform::Ads::IAdMediationService>()
        .To<Platform::Ads::LocalAdMediation>()
        .FromMethod([&world](Platform::DI::DiContainer& c) {
            // The feed is resolved from the container passed to the factory, at the moment the
            // mediation is made, so the feed's binding above has to exist by then.
            return std::make_unique<Platform::Ads::LocalAdMediation>(
                world, c.Resolve<Platform::Analytics::AdImpressionFeed>());
        })
        .AsSingle();
    return true;
}

// Runs once per project: a second call would replace the preferences and the device clock, and so
// free the ones bound by the first. The error string should be empty on entry, because the branch
// for a missing kernel writes its message only into an empty one. The return value is what tells
// success, as kernel() can already be set when a later stage fails.
bool BrovanProject::Compose(std::string& error) {
    Platform::DI::DiContainer& project = context->container();
    Platform::Engine::World& world = context->world();
    // Templates by resource path come from the template files under Data/.
    Platform::Assets::UseTemplateFiles(world);

    // The A/B, server and atlas settings are checked before anything is bound. The A/B settings
    // are held in a local until their installer takes them near the end of the code bindings.
    std::optional<Session::TestABUtilsSettings> abSettings =
        Platform::Settings::SettingsFile::Load<Session::TestABUtilsSettings>("TestABUtilsSettings", error);
    if (!abSettings) return false;
    // This call also fills the secrets and serverSettings members, which the code below
    // dereferences without another test. ServerSettings has no error parameter, so the message is
    // put together here and points to the log for the reason.
    if (!ServerSettings()) {
        error = Platform::Settings::SettingsFile::Label("CoreServerSettings") + " is refused (see the log)";
        return false;
    }
    atlases = Core::Game::AssetsProviders::CustomAtlasSettings::Load();
    if (!atlases) {
        error = Platform::Settings::SettingsFile::Label("CustomAtlasSettings") + " is refused (see the log)";
        return false;
    }

    // The preferences are made only after the checks above have passed. From this point on the
    // destructor has static pointers to take back.
    preferences = std::make_unique<Platform::Engine::Preferences>(Platform::Engine::Preferences::DefaultFile());
    deviceClock = std::make_unique<Platform::Engine::DeviceClock>(world.time());
    project.Bind<Platform::Engine::Preferences>().FromInstance(*preferences);
    // The chosen language and the device's ids are kept in the preferences: the server knows the device again.
    Platform::Localization::Localization::SetPreferences(preferences.get());
    Platform::Engine::SystemInfo::SetIdentifierStore(preferences.get());
    project.Bind<Platform::Engine::DeviceClock>().FromInstance(*deviceClock);
    project.Bind<Platform::Engine::Random>().FromInstance(random_);
    project.Bind<Core::SecretSettings>().FromInstance(*secrets);
    // The platform's sign-in in its local form (an account file in the data folder), its proofs under the
    // secrets' key.
    project.Bind<Platform::SignIn::IGameSignInService>()
        .To<Platform::SignIn::LocalGameSignInService>()
        .FromMethod([&world, key = secrets->signInProofKey](Platform::DI::DiContainer&) {
            return std::make_unique<Platform::SignIn::LocalGameSignInService>(
                world, Platform::SignIn::LocalGameSignInService::DefaultAccountFile(), key);
        })
        .AsSingle();
    // The rankings the login's reply fills; their own installer comes with the rule framework's rankings.
    project.Bind<Core::Game::Base::System::IRankingController>()
        .To<Core::Game::Base::System::RankingController>()
        .AsSingle();
    if (!InstallAnalytics(world, error)) return false;
    project.BindInterfacesAndSelfTo<Analytics::LocalRemoteConfiguration>().AsSingle();
    context->Install<Core::DIRootContextInstaller>(*context);
    context->Install(*atlases);
    context->Install<Session::TestABUtilsInstaller>(std::move(*abSettings));

    // The project's services first, then the kernel and its boot steps (the kernel bound as the last of the
    // services so far: its initialisation starts the boot), then the restart manager, whose steps need it.
    auto made = [&](std::string_view file,
                    const std::function<void(const std::vector<Platform::Engine::SceneObject*>&)>& prepare) {
        // An empty result counts as failure, so a file that yields no objects stops Compose just
        // as an unreadable one does. For KernelObjects the message reads "the objects of
        // Data/Scenes/BrovanKernel.json cannot be made (see the log)".
        if (!context->InstantiateObjects(file, prepare).empty()) return true;
        error = "the objects of Data/Scenes/" + std::string(file) + ".json cannot be made (see the log)";
        return false;
    };
    // The prepare callback hands each server installer the address of this project's own settings
    // object. This is what makes a caller's earlier changes through ServerSettings, such as
    // another server address, reach the connection.
    if (!made(ProjectObjects, [&](const std::vector<Platform::Engine::SceneObject*>& roots) {
            for (Platform::Engine::SceneObject* root : roots)
                for (auto* server : root->GetComponentsInChildren<Core::DICoreServerInstaller>(true))
                    server->settings = &*serverSettings;
        }))
        return false;
    // The callback stores the kernel and binds it while the objects are being made, so that their
    // own steps can already resolve it. Two failures meet in this condition: the objects could not
    // be made, in which case made has written the error, or they were made but hold no kernel, in
    // which case the error is still empty.
    if (!made(KernelObjects,
              [&](const std::vector<Platform::Engine::SceneObject*>& roots) {
                  for (Platform::Engine::SceneObject* root : roots)
                      if (auto* kernel = root->GetComponentInChildren<Core::Kernel>(true)) kernel_ = kernel;
                  if (kernel_) project.BindInterfacesAndSelfTo<Core::Kernel>().FromInstance(kernel_);
              }) ||
        !kernel_) {
        // The callback may have stored a kernel before the making failed, so the pointer is
        // dropped here and kernel() does not return an object of a failed attempt.
        kernel_ = nullptr;
        if (error.empty()) error = std::string("Data/Scenes/") + KernelObjects + ".json holds no kernel";
        return false;
    }
    // Only a file that yields no objects stops Compose here. Objects without a restart manager
    // pass, and then nothing is bound for that type.
    if (!made(RestartObjects, [&](const std::vector<Platform::Engine::SceneObject*>& roots) {
            for (Platform::Engine::SceneObject* root : roots)
                if (auto* restart = root->GetComponentInChildren<Core::RestartManager>(true))
                    project.Bind<Core::RestartManager>().FromInstance(restart);
        }))
        return false;
    // The kernel finds its initial scene loaded.
    const Core::SceneModel* initial =
        kernel_->settings ? kernel_->settings->GetSceneById(kernel_->settings->initialSceneId) : nullptr;
    // Null covers both a kernel without settings and an initialSceneId that matches none of its
    // scenes; the two share one message.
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
