/*
 * Tests how the save root is generated, restored, versioned and written to disk. One fixture puts
 * recording ports that share a single trace around the generator and the load service, so the
 * order of calls can be compared as a list of strings. The other wires the real installer over a
 * temporary folder and follows a root from restore through save to a second load. Both fixtures
 * set the server time by hand, which makes the timestamps exact. In both, the objects bound by
 * instance must outlive the container that refers to them.
 */
#include "Core/Game/Json/IJsonSystem.h"
#include "Core/Game/Messaging/DIMessageBusInstaller.h"
#include "Core/Game/Server/SecretSettings.h"
#include "Core/Game/Server/ServerTimeController.h"
#include "Core/Game/Server/Testing/ServerCallsContext.h"
#include "Core/Game/User/UserModel.h"
#include "Game/Save/BrovanGamePersistentModel.h"
#include "Game/Save/BrovanPersistentModelGeneratorService.h"
#include "Game/Save/BrovanPersistentModelLoadService.h"
#include "Game/Save/BrovanSaveGameInstaller.h"
#include "Game/Save/BrovanSaveVersionRules.h"
#include "Game/Save/BrovanZoneSaveDataService.h"
#include "Game/Save/HeldRootSaveService.h"
#include "Game/Save/Ports/DefaultPersistentDataPort.h"
#include "Game/Save/Ports/ICitySystemPersistentService.h"
#include "Game/Save/Ports/INewVersionPopupService.h"
#include "Game/Save/Ports/IPrestigeService.h"
#include "Game/Save/Ports/IZonesSystemPersistentService.h"
#include "Modules/Flags/Runtime/Primary/FlagsModuleInstaller.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "packages/savecore/Runtime/Primary/SaveSettings.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/DeviceClock.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/World.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game;
using Strings = std::vector<std::string>;
using Platform::DI::DiContainer;

// A port that writes what it is asked into the shared trace: "generate <name>", "load <name>" (or
// "load <name> null").
template <class TRecord>
class RecordingPort : public IPersistentDataPort<TRecord> {
public:
    // Keeps a reference to the caller's trace, so ports given the same vector write into one
    // sequence and the order between systems can be checked.
    RecordingPort(std::string name, Strings& trace) : name(std::move(name)), trace(trace) {}
    std::optional<TRecord> GeneratePersistentData() override {
        trace.push_back("generate " + name);
        return value;
    }
    // The trace entry is written before the throw, so a failing load still shows up as the last
    // entry, and the value held before it stays untouched. On success the record replaces the
    // value, null included, and the next generate returns it.
    void LoadPersistentData(const std::optional<TRecord>& record) override {
        trace.push_back("load " + name + (record ? "" : " null"));
        if (throws) throw std::runtime_error(name + " failed");
        value = record;
    }
    std::string name;
    Strings& trace;
    // Starts as a present, default record, so a generated root has this member unless a test sets
    // the value to null.
    std::optional<TRecord> value = TRecord{};
    bool throws = false;
};

// Stands apart from RecordingPort because the city exchanges a plain level, not an optional
// record, and its load is asynchronous.
class RecordingCity : public ICitySystemPersistentService {
public:
    explicit RecordingCity(Strings& trace) : trace(trace) {}
    // Answers 3 whatever was loaded. A new root is at city level 1, so a 3 in a generated root can
    // only have come from this call.
    int GeneratePersistentData() override {
        trace.push_back("generate city");
        return 3;
    }
    // The returned task stays pending until the test completes `loading`, which lets a test look
    // at the trace while the city is still being restored. Once completed, the same source also
    // serves later loads, which then don't wait.
    Platform::Async::Task<> LoadPersistentData(int cityLevel) override {
        trace.push_back("load city " + std::to_string(cityLevel));
        return loading.GetTask();
    }
    Strings& trace;
    Platform::Async::TaskCompletionSource<> loading;
};

// Passes both record calls to an inner RecordingPort, and adds the separate post-load step that
// the zones' interface has.
class RecordingZones : public IZonesSystemPersistentService {
public:
    explicit RecordingZones(Strings& trace) : port("zones", trace) {}
    std::optional<BrovanZonesPersistentData> GeneratePersistentData() override { return port.GeneratePersistentData(); }
    void LoadPersistentData(const std::optional<BrovanZonesPersistentData>& zones) override {
        port.LoadPersistentData(zones);
    }
    void PostLoad(const std::optional<BrovanZonesPersistentData>& zones) override {
        // Writes the number of zones into the trace, so it shows that the root's own zones
        // arrived: one zone gives "post-load zones 1", and null counts as 0.
        port.trace.push_back("post-load zones " + std::to_string(zones ? zones->size() : 0));
    }
    RecordingPort<BrovanZonesPersistentData> port;
};

// Only the refresh leaves a trace entry, since that is the call whose place in the restore order
// is tested.
class RecordingPrestige : public IPrestigeService {
public:
    explicit RecordingPrestige(Strings& trace) : trace(trace) {}
    void Initialize() override {}
    void RefreshPrestige() override { trace.push_back("refresh prestige"); }
    std::int32_t CurrentPrestige() const override { return 0; }
    void AddStar() override {}
    std::string BonusName() const override { return {}; }
    Strings& trace;
};

// The generator and the load service over recording ports.
class BrovanSavePortsTest : public ::testing::Test {
protected:
    // Binds the services and ports before Build and resolves after it. The reference time set at
    // the end equals the device clock's start, so a save made without advancing the world is
    // stamped exactly 1767225600.
    BrovanSavePortsTest() {
        Tamsel::Messaging::DIMessageBusInstaller().InstallBindings(container);
        container.Bind<Platform::Engine::Time>().FromInstance(world.time());
        container.Bind<Platform::Engine::DeviceClock>().FromInstance(deviceClock);
        container.Bind<Tamsel::Core::ServerTimeController>().AsSingle();
        container.Bind<Tamsel::Save::ISaveService>().FromInstance(saveService);
        container.Bind<ICitySystemPersistentService>().FromInstance(city);
        container.Bind<IZonesSystemPersistentService>().FromInstance(zones);
        container.Bind<IPrestigeService>().FromInstance(prestige);
        Bind(statistics);
        Bind(currencies);
        Bind(flags);
        Bind(videoProfits);
        Bind(managers);
        Bind(tutorials);
        Bind(employees);
        Bind(clients);
        Bind(investigations);
        Bind(lawyers);
        Bind(marketing);
        Bind(seasons);
        Bind(energy);
        Bind(skills);
        Bind(reducer);
        container.Bind<BrovanPersistentModelGeneratorService>().AsSingle();
        container.Bind<BrovanPersistentModelLoadService>().AsSingle();
        container.Build();
        container.Resolve<Tamsel::Core::ServerTimeController>().SetServerReferenceTime(1'767'225'600);
    }

    // The binding is keyed by the record type through IPersistentDataPort, so the generator and
    // loader find each port by its record. The port is bound by instance and has to outlive the
    // container.
    template <class TRecord>
    void Bind(RecordingPort<TRecord>& port) {
        container.Bind<IPersistentDataPort<TRecord>>().FromInstance(port);
    }
    BrovanPersistentModelGeneratorService& Generator() {
        return container.Resolve<BrovanPersistentModelGeneratorService>();
    }
    BrovanPersistentModelLoadService& Loader() { return container.Resolve<BrovanPersistentModelLoadService>(); }

    Platform::Engine::World world;
    // Has to follow `world`, whose time it is constructed with.
    Platform::Engine::DeviceClock deviceClock{world.time(), 1'767'225'600.0};
    HeldRootSaveService saveService;
    // Declared ahead of the city, zones, prestige and ports, which take a reference to it in their
    // initializers.
    Strings trace;
    RecordingCity city{trace};
    RecordingZones zones{trace};
    RecordingPrestige prestige{trace};
    RecordingPort<StatisticsSaveModel> statistics{"statistics", trace};
    RecordingPort<CurrenciesPersistentData> currencies{"currencies", trace};
    RecordingPort<FlagsPersistentModel> flags{"flags", trace};
    RecordingPort<VideoProfitsSaveModel> videoProfits{"videoProfits", trace};
    RecordingPort<ManagerServicePersistentModel> managers{"managers", trace};
    RecordingPort<TutorialsPersistentData> tutorials{"tutorials", trace};
    RecordingPort<EmployeesSystemPersistentModel> employees{"employees", trace};
    RecordingPort<ClientsSystemPersistentModel> clients{"clients", trace};
    RecordingPort<InvestigationSystemPersistentModel> investigations{"investigations", trace};
    RecordingPort<LawyersSystemPersistentModel> lawyers{"lawyers", trace};
    RecordingPort<MarketingSystemPersistentModel> marketing{"marketing", trace};
    RecordingPort<SeasonsSystemPersistentModel> seasons{"seasons", trace};
    RecordingPort<EnergySystemPersistentModel> energy{"energy", trace};
    RecordingPort<SkillsSystemPersistentModel> skills{"skills", trace};
    RecordingPort<ProgressTimeReducerPersistentData> reducer{"progressTimeReducerCooldowns", trace};
    // Last, so that it goes first: what it made refers to the members above.
    DiContainer container;
};

// The timestamp stays 0 although the fixture has set a server time, so creating a root doesn't
// stamp it. Zones and currencies are plain containers that can't be null, hence the check for
// emptiness where the other records are checked for presence.
TEST_F(BrovanSavePortsTest, ANewRootIsVersionTwoAtCityOneNeverSavedWithEveryRecord) {
    const auto root = Generator().CreateNewPersistentModel();
    EXPECT_EQ(root->version, 2);
    EXPECT_EQ(root->cityLevel, 1);
    EXPECT_EQ(root->timestamp, 0);
    EXPECT_TRUE(root->statistics && root->flags && root->videoProfits && root->managers && root->tutorials &&
                root->employees && root->clients && root->investigations && root->lawyers && root->marketing &&
                root->seasons && root->energy && root->skills && root->progressTimeReducerCooldowns);
    EXPECT_TRUE(root->zones.empty() && root->currencies.empty());
    EXPECT_TRUE(trace.empty()) << "no system is asked for a new game";
}

// Runs the same save from loaded versions 0, 1 and 2 to show that the version written doesn't
// depend on the one read. The trace is cleared on each pass because a save appends 17 entries.
TEST_F(BrovanSavePortsTest, ASaveFillsTheRootInUseInOrderWithVersionTwoAndTheServerTime) {
    for (int loadedVersion : {0, 1, 2}) {
        trace.clear();
        saveService.root->version = loadedVersion;
        // Copies the shared pointer, not the root, so the later comparison tells whether the
        // generator filled the same object or put another in its place.
        const auto held = saveService.root;
        employees.value = EmployeesSystemPersistentModel{{{}, {}}};
        // A system may answer null, and the root must then hold null rather than an empty record
        // or the one from an earlier save.
        seasons.value = std::nullopt;
        const auto root = Generator().GeneratePersistentModel();
        ASSERT_EQ(root, held) << "filled in place";
        EXPECT_EQ(root->version, 2);
        EXPECT_EQ(root->timestamp, 1'767'225'600);
        EXPECT_EQ(root->cityLevel, 3);
        EXPECT_EQ(root->employees->hiredEmployees.size(), 2u);
        EXPECT_FALSE(root->seasons.has_value());
        EXPECT_EQ(trace, (Strings{"generate statistics", "generate city", "generate zones", "generate currencies",
                                  "generate flags", "generate videoProfits", "generate managers", "generate tutorials",
                                  "generate employees", "generate clients", "generate investigations",
                                  "generate lawyers", "generate marketing", "generate seasons", "generate energy",
                                  "generate skills", "generate progressTimeReducerCooldowns"}));
    }
}

// Checks the restore in two halves. While the city's task is pending, nothing beyond "load city 2"
// may happen, because the remaining systems are restored after it.
TEST_F(BrovanSavePortsTest, TheCityIsRestoredFirstThenEverySystemInItsOrder) {
    auto root = std::make_shared<BrovanGamePersistentModel>();
    root->cityLevel = 2;
    root->zones["ZONE_A"] = {};
    // A null record is still handed to its port and traced as "load seasons null". Marketing
    // differs: its record is present here but has no campaign, and its port isn't called.
    root->seasons = std::nullopt;
    Platform::Async::Task<> restored = Loader().LoadPersistentData(root);
    EXPECT_EQ(trace, Strings{"load city 2"});
    EXPECT_FALSE(restored.IsCompleted());

    // Completing the city runs the rest of the restore within this call, so the task can be
    // checked on the next line without advancing the world.
    city.loading.SetResult();
    EXPECT_TRUE(restored.IsSucceeded()) << restored.ErrorMessage();
    // Zones before people; the zones' post-load step after employees, clients and lawyers; no campaign, no
    // marketing.
    EXPECT_EQ(trace, (Strings{"load city 2", "refresh prestige", "load zones", "load managers", "load seasons null",
                              "load employees", "load clients", "load lawyers", "post-load zones 1", "load currencies",
                              "load flags", "load videoProfits", "load tutorials", "load investigations", "load energy",
                              "load skills", "load progressTimeReducerCooldowns"}));
}

TEST_F(BrovanSavePortsTest, ARunningCampaignIsHandedOnAndAFailingSystemStopsTheRestore) {
    auto root = std::make_shared<BrovanGamePersistentModel>();
    root->marketing->persistentCampaign = MarketingCampaignModel{};
    clients.throws = true;
    // Completed before the load begins, so the restore runs straight through to the clients'
    // failure.
    city.loading.SetResult();
    Platform::Async::Task<> restored = Loader().LoadPersistentData(root);
    EXPECT_TRUE(restored.IsFaulted());
    EXPECT_EQ(restored.ErrorMessage(), "clients failed");
    // The port traces itself before throwing, so "load clients" as the last entry proves that the
    // lawyers, the zones' post-load step and later systems weren't reached.
    EXPECT_EQ(trace.back(), "load clients");

    // The second restore uses the same root and services, which shows that a failed restore
    // doesn't block another. This time the campaign set above brings the marketing port into play.
    clients.throws = false;
    trace.clear();
    EXPECT_TRUE(Loader().LoadPersistentData(root).IsSucceeded());
    EXPECT_NE(std::find(trace.begin(), trace.end(), "load marketing"), trace.end());
    EXPECT_TRUE(marketing.value && marketing.value->persistentCampaign);

    // A null root gives a faulted task, so the caller learns of it through the task like other
    // restore failures.
    EXPECT_TRUE(Loader().LoadPersistentData(nullptr).IsFaulted());
}

// Covers the three versions: 0 replaces the root with a new game, 1 keeps it and asks for the
// improvement tiers to be recalculated, and 2 keeps it and asks for nothing.
TEST_F(BrovanSavePortsTest, TheVersionDecidesTierRecalculationAndANewGame) {
    // Made once, before the roots below are put in place. Its answers follow whichever root the
    // save service holds at the time of the call.
    const BrovanZoneSaveDataService zonesView(saveService);
    for (int version : {0, 1, 2}) {
        saveService.root = std::make_shared<BrovanGamePersistentModel>();
        saveService.root->version = version;
        // Marks the loaded root with a level that a new game doesn't have, so the 1 found after
        // version 0 shows that the progress was dropped.
        saveService.root->cityLevel = 4;
        // Keeps the loaded root alive as well as remembering it. If it were freed, a new root
        // could land at the same address and the comparison below would mean nothing.
        const auto loaded = saveService.root;
        EXPECT_EQ(zonesView.ShouldRecalculateImprovementTiers(), version == 1) << version;
        EXPECT_EQ(BrovanSaveVersionRules::ApplyLoadedVersion(saveService), version == 0) << version;
        if (version == 0) {
            // A new game, still marked 0 for the popup.
            EXPECT_NE(saveService.root, loaded);
            EXPECT_EQ(saveService.root->cityLevel, 1);
            // CreateNewPersistentModel gives version 2, but here the 0 is kept because
            // ShowsNewVersionPopup depends on it. The mark lasts until the next generated save
            // writes 2.
            EXPECT_EQ(saveService.root->version, 0);
            EXPECT_TRUE(BrovanSaveVersionRules::ShowsNewVersionPopup(*saveService.root));
            EXPECT_FALSE(zonesView.ShouldRecalculateImprovementTiers());
        } else {
            EXPECT_EQ(saveService.root, loaded);
            EXPECT_FALSE(BrovanSaveVersionRules::ShowsNewVersionPopup(*saveService.root));
        }
    }
}

// The whole of it, as BrovanSaveGameInstaller wires it with its stand-ins: a saved root reads back whole, and
// what a stand-in was handed at the restore is saved again unchanged.
class BrovanSaveRoundTripTest : public ::testing::Test {
protected:
    // The data path and the secrets are filled in before the context is built, so that services
    // made from its container find them ready.
    void SetUp() override {
        Platform::Engine::Application::SetPersistentDataPath(folder.path());
        secrets.saveEncodeKey = "TestPassPhrase000001";
        secrets.saveSalt = "testsaltx";
        context = std::make_unique<Tamsel::Core::Tests::ServerCallsContext>(
            "http://127.0.0.1:9/", "", [this](DiContainer& c) {
                c.Bind<Tamsel::Save::SaveSettings>().FromInstance(settings);
                c.Bind<Tamsel::Core::SecretSettings>().FromInstance(secrets);
                c.Bind<Platform::Engine::Preferences>().FromInstance(preferences);
                // The systems whose installers run before the save's: the flags as they are, prestige and
                // energy held aside.
                c.Bind<IPrestigeService>().FromInstance(prestige);
                // Bound ahead of the save's installer, which leaves a binding it finds in place.
                // This port keeps the energy record it is handed and gives it back at the next
                // save.
                c.Bind<IPersistentDataPort<EnergySystemPersistentModel>>()
                    .To<DefaultPersistentDataPort<EnergySystemPersistentModel>>()
                    .AsSingle();
                Tamsel::Brovan::Flags::FlagsModuleInstaller().InstallBindings(c);
                // Must come after the bindings above. Run earlier, it would supply its own for the
                // services they bind.
                BrovanSaveGameInstaller().InstallBindings(c);
            });
        // The container owns the service; this pointer is valid only while `context` lives.
        saveService = &context->container.Resolve<Tamsel::Save::ISaveService>();
        context->container.Resolve<Tamsel::Core::ServerTimeController>().SetServerReferenceTime(1'767'225'600);
    }
    std::string Json(const BrovanGamePersistentModel& root) {
        return *context->container.Resolve<Tamsel::Json::IJsonSystem>().SerializeObject(root);
    }
    // Asks the service anew on each call, because a load or a reset can change which root is in
    // use. A pointer taken earlier may refer to a former root.
    std::shared_ptr<BrovanGamePersistentModel> Root() {
        return saveService->GetPersistentModel<BrovanGamePersistentModel>();
    }

    Platform::Testing::TemporaryFolder folder{"brovan_gamesave"};
    Platform::Engine::Preferences preferences{folder / "prefs.json"};
    Tamsel::Save::SaveSettings settings;
    Tamsel::Core::SecretSettings secrets;
    Strings trace;
    RecordingPrestige prestige{trace};
    // Declared after the settings, secrets, preferences and prestige that its container refers to,
    // so it is destroyed before them.
    std::unique_ptr<Tamsel::Core::Tests::ServerCallsContext> context;
    Tamsel::Save::ISaveService* saveService = nullptr;
};

// A feature installer that binds its system's services before the save's installer keeps them: the save's
// stand-ins give way.
TEST(BrovanSaveGameInstallerTest, ItsStandInsGiveWayToTheBindingsOfFeatureInstallersBeforeIt) {
    Strings trace;
    RecordingPrestige prestige{trace};
    struct Popup : INewVersionPopupService {
        Platform::Async::Task<> ShowNewVersionPopup() override { return Platform::Async::Task<>::Completed(); }
    } popup;
    // A port of the same kind serves as the feature's own binding, so the test tells it apart by
    // address, not by type.
    DefaultPersistentDataPort<FlagsPersistentModel> flags;
    Platform::Testing::TemporaryFolder folder{"brovan_gamesave_features"};
    Platform::Engine::Preferences preferences{folder / "prefs.json"};
    Tamsel::Save::SaveSettings settings;
    Tamsel::Core::SecretSettings secrets;
    secrets.saveEncodeKey = "TestPassPhrase000001";
    secrets.saveSalt = "testsaltx";
    // Created after the objects captured by reference and bound by instance, and therefore
    // destroyed before them.
    Tamsel::Core::Tests::ServerCallsContext context("http://127.0.0.1:9/", "", [&](DiContainer& c) {
        c.Bind<Tamsel::Save::SaveSettings>().FromInstance(settings);
        c.Bind<Tamsel::Core::SecretSettings>().FromInstance(secrets);
        c.Bind<Platform::Engine::Preferences>().FromInstance(preferences);
        c.Bind<IPrestigeService>().FromInstance(prestige);
        c.Bind<INewVersionPopupService>().FromInstance(popup);
        c.Bind<IPersistentDataPort<FlagsPersistentModel>>().FromInstance(flags);
        BrovanSaveGameInstaller().InstallBindings(c);
    });
    // Compares addresses, which shows that the very instance bound first is resolved and not
    // another object of the interface.
    EXPECT_EQ(&context.container.Resolve<IPrestigeService>(), &prestige);
    EXPECT_EQ(&context.container.Resolve<INewVersionPopupService>(), &popup);
    EXPECT_EQ(&context.container.Resolve<IPersistentDataPort<FlagsPersistentModel>>(), &flags);
    EXPECT_NE(&context.container.Resolve<ICitySystemPersistentService>(), nullptr) << "the others keep their stand-ins";
}

TEST_F(BrovanSaveRoundTripTest, ASavedRootReadsBackWholeAndStandInsLoseNothing) {
    saveService->Initialize();
    // The temporary folder holds no save yet, and a load must still leave a root in use, as the
    // check for null confirms.
    saveService->Load(nullptr);
    auto root = Root();
    ASSERT_NE(root, nullptr);
    // Set to 1 so that the 2 found in the saved root is known to have been written by the save and
    // not carried over.
    root->version = 1;
    root->zones["ZONE_RECEPTION"] = {};
    root->flags->flags["tutorial"]["done"] = true;
    root->managers->unlockedManagers = {"MANAGER_1"};
    // The unlock time is negative on purpose: a value below zero must pass through the port and
    // the text without being clamped.
    root->investigations->investigations = {{"INV_1", true, -2.5f, false}};
    root->statistics->intValues["cases"] = 7;
    root->seasons = std::nullopt;
    // Hands the root's records to the ports, which is where the following save gets them from.
    Platform::Async::Task<> restored =
        context->container.Resolve<BrovanPersistentModelLoadService>().LoadPersistentData(root);
    ASSERT_TRUE(restored.IsSucceeded()) << restored.ErrorMessage();

    // Without the reset, the save could find the values still in the root and would prove nothing
    // about the ports. The statistics show the difference: the 7 set above is gone after it.
    saveService->ResetPersistentModel(); // the stand-ins hold what they were handed, not the root
    saveService->Save(nullptr);
    const auto saved = saveService->GetLastSerializedModel<BrovanGamePersistentModel>();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->version, 2);
    EXPECT_EQ(saved->timestamp, 1'767'225'600);
    EXPECT_EQ(saved->zones.count("ZONE_RECEPTION"), 1u);
    EXPECT_TRUE(saved->flags->flags["tutorial"]["done"]);
    EXPECT_EQ(saved->managers->unlockedManagers, Strings{"MANAGER_1"});
    EXPECT_EQ(saved->investigations->investigations.at(0).id, "INV_1");
    EXPECT_FALSE(saved->seasons.has_value());
    EXPECT_EQ(saved->statistics->intValues.size(), 0u) << "the statistics are the root in use's";

    // Parses the text on its own, so the member names are checked as stored. A member holding null
    // counts as contained, which is why "seasons" is in the list too.
    const nlohmann::json written = nlohmann::json::parse(Json(*saved));
    for (const char* member : {"timestamp", "version", "cityLevel", "statistics", "zones", "currencies", "flags",
                               "videoProfits", "managers", "tutorials", "employees", "clients", "investigations",
                               "lawyers", "marketing", "seasons", "energy", "skills", "progressTimeReducerCooldowns"})
        EXPECT_TRUE(written.contains(member)) << member;
    // JSON objects compare equal whatever the order of their keys, so this fixes names and values
    // but not their sequence. -2.5 has an exact float form and needs no tolerance.
    EXPECT_EQ(written["investigations"]["investigations"][0],
              nlohmann::json::parse(R"({"id":"INV_1","isUnlocked":true,"unlockTimeLeft":-2.5,"inProgress":false})"));
    // The list above has 19 names, each of them found, so an equal size means that the root writes
    // no further member. A new root member has to be added to both.
    EXPECT_EQ(written.size(), 19u);

    // Another start reads the file back to the same root.
    const std::string text = Json(*saved);
    // Initialize and Load make the service read the stored file again, and comparing the whole
    // text covers each member without naming it.
    saveService->Initialize();
    saveService->Load(nullptr);
    EXPECT_EQ(Json(*Root()), text);
}

// Tells a missing member from a null one. The absent version stays 0 and the absent employees keep
// their record, while the explicit null clears the seasons. Version 0 doesn't ask for a tier
// recalculation; that belongs to version 1.
TEST_F(BrovanSaveRoundTripTest, AStoredRootWithoutAVersionIsAnOlderGamesSave) {
    auto root = std::make_shared<BrovanGamePersistentModel>();
    ASSERT_TRUE(context->container.Resolve<Tamsel::Json::IJsonSystem>().PopulateObject(
        R"({"timestamp":5,"cityLevel":2,"seasons":null})", *root));
    EXPECT_EQ(root->version, 0);
    EXPECT_FALSE(root->RecalculateZoneTiers());
    EXPECT_FALSE(root->seasons.has_value());
    EXPECT_TRUE(root->employees.has_value()) << "a member the text leaves out keeps its empty record";
}

} // namespace
