// The game scene's composition root: its bindings and installers in their fixed order, the scene's own
// objects bound, and the stand-ins giving way to systems bound above the scene.

#include "Game/Installers/BrovanGameInstaller.h"
#include "Game/Root/GameSystem.h"
#include "Game/Zones/OfficeRoom/OfficeRoomsProfitsService.h"
#include "Modules/Flags/Runtime/Primary/FlagsProviderService.h"
#include "Modules/Trial/Runtime/Primary/TrialSystem.h"
#include "packages/people/Runtime/Primary/PeopleSystem.h"
#include "packages/template-loader/Runtime/Primary/TemplateCollectionLoader.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobController.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobsSystem.h"
#include "packages/walk/Runtime/UnitWalkSystem.h"
#include "packages/zones/Runtime/Primary/ZonesSystem.h"
#include "packages/zones/Runtime/Secondary/ZoneDefaultSettings.h"
#include "packages/zones/Runtime/Secondary/IZoneStaticModelsService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/World.h"

#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneStaticModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game;
using Strings = std::vector<std::string>;

// Installs the game scene into a child of a project container, as a list of reported steps, and
// then resolves from the child to see which object answers each request. The order of steps is
// compared first, and the later checks run even if it differs, because they are EXPECTs.
TEST(BrovanGameInstallerTest, InstallsInTheFixedOrderAndBindsTheScenesObjects) {
    Platform::Engine::World world;
    auto& installer = world.CreateObject("Installers").AddComponent<Installer::BrovanGameInstaller>();
    auto& root = world.CreateObject("GameSystem").AddComponent<GameSystem>();
    auto& bounds = world.CreateObject("CameraBounds");
    auto& camera = bounds.AddComponent<Platform::Engine::Camera>();
    // Both scene objects are handed over before InstallBindings runs, since the checks below
    // expect the container to return these very objects.
    installer.gameSystem = &root;
    // The installer is given the object that carries the camera, not the camera itself; resolving
    // Camera must still yield the component added to that object.
    installer.cameraBounds = &bounds;

    Platform::DI::DiContainer project;
    // Bound in the parent before the scene's container is made and installed, so the installer
    // meets a flags service that already exists. It is declared before the scene container and so
    // outlives it, which matters because the binding refers to this local object.
    Tamsel::Brovan::Flags::FlagsProviderService flagsAbove;
    project.Bind<Tamsel::Brovan::Flags::IFlagsProviderService>().FromInstance(flagsAbove);
    auto scene = project.CreateSubContainer();
    Strings steps;
    // The optional callback receives a name for each step. The names are copied into strings
    // because a string_view does not own its text.
    installer.InstallBindings(*scene, [&steps](std::string_view step) { steps.emplace_back(step); });

    // Compares the whole list, so a step added, dropped or moved fails here and this list must
    // change along with the installer. The order follows no single rule for game and module pairs:
    // BrovanAwayGameInstaller comes before AwayModuleInstaller, but InvestigationModuleInstaller
    // comes before InvestigationGameInstaller. A new step's place therefore has to be taken from
    // the installer itself, not guessed from its neighbours.
    EXPECT_EQ(steps, (Strings{"GameSystem",
                              "Camera",
                              "BrovanAwayGameInstaller",
                              "AwayModuleInstaller",
                              "BalanceGameInstaller",
                              "BrovanBonusesGameInstaller",
                              "BonusesModuleInstaller",
                              "CameraBounds3d",
                              "GameCasesSystemInstaller",
                              "BrovanCityGameInstaller",
                              "CityModuleInstaller",
                              "ClientsGameInstaller",
                              "BrovanCurrencyGameInstaller",
                              "CurrencyModuleInstaller",
                              "BrovanEmployeesGameInstaller",
                              "EnergyGameInstaller",
                              "EnergyModuleInstaller",
                              "BrovanGachaGameInstaller",
                              "BrovanImprovementsGameInstaller",
                              "ImprovementsModuleInstaller",
                              "InvestigationModuleInstaller",
                              "InvestigationGameInstaller",
                              "LawyerGameInstaller",
                              "LawyerAttributesGameInstaller",
                              "LawyerAttributesModuleInstaller",
                              "LawyerDraftGameInstaller",
                              "LawyerDraftModuleInstaller",
                              "LawyerTokenGameInstaller",
                              "LawyerTokenModuleInstaller",
                              "ManagerGameInstaller",
                              "MarketingGameInstaller",
                              "PathFindingModuleInstaller",
                              "UnitWalkSystem",
                              "BrovanPeopleGameInstaller",
                              "PeopleModuleInstaller",
                              "BrovanPeopleInstaller",
                              "PremiumCurrencyModuleInstaller",
                              "PrestigeModuleInstaller",
                              "PrestigeGameInstaller",
                              "ProceduresModuleInstaller",
                              "ProceduresGameInstaller",
                              "ReviewGameInstaller",
                              "ReviewModuleInstaller",
                              "SalesGameInstaller",
                              "BrovanSaveGameInstaller",
                              "SceneFinderModuleInstaller",
                              "SeasonModuleInstaller",
                              "SeasonGameInstaller",
                              "SelectModuleInstaller",
                              "BrovanSelectGameInstaller",
                              "SessionModuleInstaller",
                              "ShopGameInstaller",
                              "ShopModuleInstaller",
                              "SkillsModuleInstaller",
                              "SkillsGameInstaller",
                              "BrovanStatisticsGameInstaller",
                              "BrovanTimeGameInstaller",
                              "TimedJobsGameDefaultInstaller",
                              "TimedJobsModuleInstaller",
                              "TimeToGemsInstaller",
                              "BrovanTravelGameInstaller",
                              "TravelModuleInstaller",
                              "TemplateCollectionLoader",
                              "BrovanZonesGameInstaller",
                              "ZonesModuleInstaller",
                              "OfficeRoomCallsInstaller",
                              "SpecialCasesCallsInstaller",
                              "SpecialCasesGameInstaller",
                              "FlagsModuleInstaller",
                              "QuestsModuleInstaller",
                              "QuestsGameInstaller",
                              "TrialInstaller",
                              "TrialMenusInstaller",
                              "InvestigationMenusInstaller",
                              "TrialGameInstaller",
                              "PurchasesGameInstaller",
                              "VideoModuleInstaller",
                              "VideoGameInstaller",
                              "VipGameInstaller",
                              "GameplayEventsInstaller",
                              "DialogFromFileInstaller",
                              "HelpDeskCoreInstaller",
                              "ResolveServiceGameInstaller"}));

    // Addresses are compared rather than values: the container must hand out the scene's own
    // component, not another GameSystem made by the container.
    EXPECT_EQ(&scene->Resolve<GameSystem>(), &root);
    EXPECT_EQ(&scene->Resolve<Platform::Engine::Camera>(), &camera);
    EXPECT_EQ(&scene->Resolve<Tamsel::Brovan::Flags::IFlagsProviderService>(), &flagsAbove) << "the installer gave way";
    // Two requests must give one address, which shows that the walk system is shared within the
    // scene and not made anew for each request.
    EXPECT_EQ(&scene->Resolve<Tamsel::Walk::UnitWalkSystem>(), &scene->Resolve<Tamsel::Walk::UnitWalkSystem>());
    // Asked of the parent, this shows that installing into the child adds nothing to the project
    // container, which would otherwise keep the binding after the scene is gone.
    EXPECT_FALSE(project.HasBinding<Tamsel::Walk::UnitWalkSystem>()) << "the walk module lives with the scene";
    EXPECT_TRUE(scene->HasBinding<Tamsel::TemplateCollection::TemplateCollectionLoader::Factory>());
    EXPECT_FALSE(scene->Resolve<Tamsel::Brovan::Trial::TrialSystem>().IsTrialRunning) << "no trial starts in play";
    // With no office room created yet, the sum must come out as exactly 0.0; resolving the service
    // also shows that what it depends on can be supplied by the scene.
    EXPECT_EQ(scene->Resolve<Tamsel::Brovan::Game::Zones::OfficeRoomsProfitsService>().GetAllOfficeRoomProfits(false),
              0.0)
        << "the offices' profits for the menus";

    // The request is made by interface, so the cast is what tells the real people system from
    // another implementation: it gives null for any class that is not a PeopleSystem.
    EXPECT_NE(dynamic_cast<Tamsel::People::PeopleSystem*>(&scene->Resolve<Tamsel::People::IPeopleSystem>()), nullptr);

    auto& jobs = scene->Resolve<Tamsel::TimedJobs::ITimedJobsSystem>();
    EXPECT_NE(dynamic_cast<Tamsel::TimedJobs::TimedJobsSystem*>(&jobs), nullptr);
    // The job is given a length of 1.0f, no further data and a null last argument; it is made only
    // to have something to spawn below.
    auto job = jobs.Create(1.0f, {}, nullptr);
    // Stops the test on a null job, because the next line dereferences it.
    ASSERT_NE(job, nullptr);
    // A job can exist without a view: creating it succeeds, while spawning it returns null rather
    // than failing when no views pool has been supplied.
    EXPECT_EQ(job->SpawnInWorld(), nullptr) << "the jobs' views pool is the scene's own installer's, not this one's";
}

// Static model source with a single row: "ROOM" gives the shared row and any other id gives null,
// so a zone can be built over it only if the right id is looked up.
struct OneRow : Tamsel::Zones::IZoneStaticModelsService {
    std::shared_ptr<const Tamsel::Zones::ZoneStaticModel> FindZoneStaticModel(const std::string& id) const override {
        return id == "ROOM" ? row : nullptr;
    }
    // Default-constructed and held by the fixture, so each lookup of "ROOM" returns the same
    // object, with shared ownership.
    std::shared_ptr<Tamsel::Brovan::Zones::BrovanZoneStaticModel> row =
        std::make_shared<Tamsel::Brovan::Zones::BrovanZoneStaticModel>();
};

// Registry that does nothing and finds nothing. It serves as an object whose address can be
// recognised, so its methods need no behaviour beyond satisfying the interface.
struct NoZones : Tamsel::Zones::IZonesSystem {
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    Tamsel::Zones::ZoneController* Create(const std::string&, const std::string&) override { return nullptr; }
    void Remove(const std::string&) override {}
    Tamsel::Zones::ZoneController* Find(const std::string&) const override { return nullptr; }
    std::vector<Tamsel::Zones::ZoneController*> Find(const Filter&) const override { return {}; }
    Tamsel::Zones::ZoneController* FindFirst(const Filter&) const override { return nullptr; }
};

// Runs the same installation twice, without and with a zones registry in the parent, and checks
// which registry the scene then resolves.
TEST(BrovanGameInstallerTest, TheZonesModuleIsInstalledUnlessARegistryIsBoundAbove) {
    // World, containers and doubles are made afresh in each pass, so bindings from the first
    // cannot affect the second.
    for (const bool registryAbove : {false, true}) {
        Platform::Engine::World world;
        auto& installer = world.CreateObject("Installers").AddComponent<Installer::BrovanGameInstaller>();
        Platform::DI::DiContainer project;
        // Declared before the scene container, as is the registry below, so both outlive the scene
        // that refers to them.
        OneRow rows;
        NoZones recording;
        project.Bind<Tamsel::Zones::IZoneStaticModelsService>().FromInstance(rows);
        // The rows and the settings are bound above in both passes; the registry is the one thing
        // that differs, so a different outcome can be put down to it.
        project.Bind<Tamsel::Zones::IZoneSettings>().To<Tamsel::Zones::ZoneDefaultSettings>().AsSingle();
        // Has to come before InstallBindings, which decides at that moment whether the zones
        // module is needed.
        if (registryAbove) project.Bind<Tamsel::Zones::IZonesSystem>().FromInstance(recording);
        auto scene = project.CreateSubContainer();
        // Called without the step callback, which may be left out when the order is of no
        // interest.
        installer.InstallBindings(*scene);

        auto& zones = scene->Resolve<Tamsel::Zones::IZonesSystem>();
        if (registryAbove) {
            EXPECT_EQ(&zones, &recording);
            // The remaining checks create a zone, and NoZones::Create always returns null, so they
            // apply to the module's own registry alone.
            continue;
        }
        EXPECT_NE(dynamic_cast<Tamsel::Zones::ZonesSystem*>(&zones), nullptr);
        // Of the two strings, "ROOM" is the one OneRow knows: a lookup of "ROOM_01" would give
        // null. The cast then shows that the module makes the game's own controller class and not
        // merely some ZoneController.
        EXPECT_NE(dynamic_cast<Tamsel::Brovan::Zones::BrovanZoneController*>(zones.Create("ROOM_01", "ROOM")), nullptr)
            << "a game zone over the rows above";
        // Ends the registry and the zone just created while the rows, the containers and the world
        // still exist; they are destroyed when the pass leaves its scope.
        zones.Dispose();
    }
}

} // namespace
