// The composed game given damaged saves and damaged game data: each case is played twice after the damage, and
// what the two runs' saves hold shows that nothing of the firm is lost, that what cannot be placed waits in the
// save, and that values outside the rows are brought back within them.

#include "Core/Game/Json/IJsonSystem.h"
#include "Core/Game/Messaging/IMessageBusGlobalSubscriber.h"
#include "Core/Game/Server/Events/LoginErrorEvent.h"
#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Game/Lawyers/LawyersSystem.h"
#include "Game/Play/NewGameOpening.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/Save/BrovanGamePersistentModel.h"
#include "Game/Save/Ports/IGameSaver.h"
#include "Game/UI/Popups/NewVersionBrovan2Popup.h"
#include "Modules/Clients/Runtime/Primary/ClientsSystem.h"
#include "Modules/Zones/Runtime/Secondary/ILawyerOffice.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Play {
namespace {

using Testing::PlayTest;
using Json = nlohmann::json;
namespace fs = std::filesystem;

// Key of the office in the save's zones map and the zone the baseline's lawyer sits in. The game
// data rows are keyed without the number, as "TRAFFIC_OFFICE", so damaging a saved zone and
// damaging its row use different strings.
constexpr const char* OFFICE = "TRAFFIC_OFFICE_01";

// A run of the game in a folder against the shared server: it boots, `inGame` looks at it, the main menu's save
// is taken; the saved root as JSON, or null when the game did not start.
Json PlayOnce(const fs::path& folder, std::shared_ptr<Core::Tests::LocalGameServer>& server,
              const std::function<void(PlayTest&)>& inGame = {}, bool opening = false) {
    // The seed is the same for each run, which leaves the folder's contents and the server's
    // current bundle as the inputs that vary. The folder carries a firm from one call to the next.
    PlayTest play({.seed = 3, .folder = folder, .server = server});
    // A failed start is reported as a test failure here. A login that ends in an error further
    // down returns null without one, because some cases expect exactly that.
    if (!play.Start()) {
        ADD_FAILURE() << play.error();
        return nullptr;
    }
    // `server` is taken by reference: the first call comes with null, and the server made for that
    // run is handed back to be reused by later runs.
    if (!server) server = play.sharedServer();
    // A login that fails (the game data refused) ends the wait at once.
    bool refused = false;
    auto& bus = play.project().Resolve<Tamsel::Kernel::IMessageBusGlobalSubscriber>();
    // The handler writes to the local `refused`, which is destroyed before `play`, so it has to be
    // unsubscribed ahead of each return that follows.
    const auto failed =
        bus.Subscribe<Core::LoginErrorEvent>([&refused](const Core::LoginErrorEvent&) { refused = true; });
    // An older game's save begins a new game behind the new-version popup, which the player taps on.
    const bool started = play.WaitUntil([&] {
        // Tapped on each poll, since the popup may come up at some point during the wait.
        UI::NewVersionBrovan2Popup::TapContinueIfWaiting(play.world());
        return refused || play.InGame();
    }) && play.InGame();
    bus.UnSubscribe<Core::LoginErrorEvent>(failed);
    // Null and no failure recorded: the caller decides whether a game that did not start is right,
    // so callers must check for null before reading the result.
    if (!started) return nullptr;
    Platform::DI::DiContainer& game = *play.game();
    if (opening) {
        NewGameOpening::Play(play.world(), game);
        play.Run(PlayTest::Frames(90));
    }
    // Runs before the save is taken, so whatever happens in this callback, including time it lets
    // pass, shows in the returned JSON.
    if (inGame) inGame(play);
    auto& save = game.Resolve<Tamsel::Save::ISaveService>();
    // An ordinary save, as the HUD takes when it shows again (it showed, and saved, at the start already); the
    // root is filled in place as it is taken.
    game.Resolve<IGameSaver>().SaveGame(false);
    if (!play.WaitUntil([&] { return save.LastSerializedModelBase() != nullptr; })) {
        ADD_FAILURE() << "no save";
        return nullptr;
    }
    const auto root = save.GetLastSerializedModel<BrovanGamePersistentModel>();
    // Goes through the game's own serializer and is parsed into a separate value, which stays
    // valid after `play` and its container are gone.
    return Json::parse(*game.Resolve<Tamsel::Json::IJsonSystem>().SerializeObject(*root));
}

// Puts a root where the next PlayOnce in the same folder picks it up, replacing a save that is
// already there. ASSERT_TRUE needs a function returning void, and a failure leaves this helper
// alone, not the calling test.
void WriteSave(const fs::path& folder, const Json& root) {
    ASSERT_TRUE(Platform::Engine::WriteFileAtomic(folder / "Save" / "LocalSave.json", root.dump()));
}

// Counts by file name prefix, whatever follows it: LocalSave.json beside one
// LocalSave.json.unreadable- file gives 1. The Save folder must exist, because directory_iterator
// throws otherwise.
int KeptAside(const fs::path& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder / "Save"))
        count += entry.path().filename().string().starts_with("LocalSave.json.unreadable-");
    return count;
}

// Returns a reference into `root`, so the root must outlive its use. A missing key throws from
// at(), which gtest reports as a failed test.
const Json& HiredLawyers(const Json& root) { return root.at("lawyers").at("hiredLawyers"); }

// Once: a firm of the demo game played for a while, saved.
class DamagedInputPlayTest : public ::testing::Test {
protected:
    // Played once for both tests, since each case damages its own copy of the result. This call
    // also fills `server`. A null baseline is caught in SetUp.
    static void SetUpTestSuite() {
        baselineFolder = std::make_unique<Platform::Testing::TemporaryFolder>("brovan_damaged_baseline");
        baseline = PlayOnce(baselineFolder->path(), server, {}, true);
    }
    static void TearDownTestSuite() {
        // The server came from the run in the baseline folder, so it is let go before that folder.
        server.reset();
        baselineFolder.reset();
    }
    void SetUp() override {
        // The cases build on these facts: exactly one hired lawyer, seated in OFFICE. Expected
        // counts such as 2 or 41 are that one plus those a case adds. A failed assertion here
        // keeps the test body from running.
        ASSERT_FALSE(baseline.is_null()) << "the firm to damage";
        ASSERT_TRUE(baseline.at("zones").contains(OFFICE));
        ASSERT_EQ(HiredLawyers(baseline).size(), 1u);
        ASSERT_EQ(HiredLawyers(baseline)[0].at("associatedZoneId"), OFFICE);
    }

    // The bundle the server names from now on: the demo one changed by `damage`.
    void UseBundle(const std::function<void(Json&)>& damage) {
        // Parsed afresh for each case, so damage from an earlier case does not add up. `damage`
        // gets the gameData part, not the whole bundle.
        Json bundle = Json::parse(Core::Tests::LocalGameServer::DemoBundleText());
        damage(bundle.at("gameData"));
        // The running number gives each bundle its own file (damaged-1, damaged-2), so none is
        // written over one the server was already pointed at.
        const fs::path path = folder.path() / ("gamedata-damaged-" + std::to_string(++bundles) + ".json");
        ASSERT_TRUE(Platform::Engine::WriteFileAtomic(path, bundle.dump()));
        ASSERT_FALSE(server->Control({{"action", "bundle"}, {"path", path.string()}}).is_null());
    }
    // The server is shared by the runs and keeps the last bundle it was told of, so this must come
    // before a run that needs the undamaged rows.
    void UseDemoBundle() {
        ASSERT_FALSE(
            server->Control({{"action", "bundle"}, {"path", Core::Tests::LocalGameServer::DemoBundlePath}}).is_null());
    }

    static inline std::shared_ptr<Core::Tests::LocalGameServer> server;
    static inline std::unique_ptr<Platform::Testing::TemporaryFolder> baselineFolder;
    // Read by the tests and copied before a case changes it; altering it in place would leak one
    // case's damage into the next.
    static inline Json baseline;
    static inline int bundles = 0;
    // Holds the damaged bundle files, not the saves, which go to a folder per case. It lives as
    // long as the test, so the files outlast the runs that need them.
    Platform::Testing::TemporaryFolder folder{"brovan_damaged"};
};

// One way to spoil a save: `damage` edits a copy of the baseline, and `holds` runs after both runs
// have ended.
struct DamagedSave {
    const char* name;
    std::function<void(Json&)> damage;
    // What the saves of the next two runs hold (the folder, for files kept aside).
    std::function<void(const Json& first, const Json& second, const fs::path& folder)> holds;
    // Called in the first run alone, for what the save cannot show; left empty, it is skipped.
    std::function<void(PlayTest&)> inGame = {};
};

TEST_F(DamagedInputPlayTest, DamagedSavesKeepTheFirmOrAreKeptAside) {
    const Json zones = baseline.at("zones");
    const double money = baseline.at("currencies").at("money").at("amount");
    // Used for city levels of both -7 and 2: either way the city must come back to 1 with the same
    // zones at the same levels. Levels are compared, not whole zones.
    const auto sameZones = [zones](const Json& first, const Json& second, const fs::path&) {
        for (const Json* root : {&first, &second}) {
            EXPECT_EQ(root->at("cityLevel"), 1);
            ASSERT_EQ(root->at("zones").size(), zones.size());
            for (const auto& [id, zone] : zones.items())
                EXPECT_EQ(root->at("zones").at(id).at("level"), zone.at("level")) << id;
        }
    };
    // Builds a check that one zone has the given level in both saves. A saved 99 and a saved
    // 2147483647 are both expected to come back as 3, and to stay 3 in the second run.
    const auto zoneLevel = [](const char* id, int level) {
        return [id, level](const Json& first, const Json& second, const fs::path&) {
            EXPECT_EQ(first.at("zones").at(id).at("level"), level);
            EXPECT_EQ(second.at("zones").at(id).at("level"), level);
        };
    };
    // For saves the game refuses. One file kept aside after two runs means the second run did not
    // refuse again. No hired lawyer, where the baseline has one, shows a new firm, and equal money
    // with a timestamp no earlier shows the second run went on with it.
    const auto newFirm = [](const Json& first, const Json& second, const fs::path& folder) {
        EXPECT_EQ(KeptAside(folder), 1) << "the refused save is kept, not overwritten";
        EXPECT_EQ(first.at("version"), 2);
        EXPECT_TRUE(HiredLawyers(first).empty()) << "a new firm";
        EXPECT_EQ(second.at("timestamp") >= first.at("timestamp"), true);
        EXPECT_EQ(second.at("currencies").at("money").at("amount"), first.at("currencies").at("money").at("amount"));
    };
    // A real zone's data under a templateId without a row, so the missing row is what sets it
    // apart from the office.
    Json ghost = zones.at(OFFICE);
    ghost["templateId"] = "GHOST_OFFICE";
    const Json lawyer = HiredLawyers(baseline)[0];
    // The places of the firm's zones, as the run with ten thousand clients saved counts them.
    std::int64_t places = 0;

    // The callbacks capture their JSON by value, but `places` by reference: the first run of the
    // clients case sets it and that case's check reads it afterwards.
    const DamagedSave cases[] = {
        {"a city level below 1", [](Json& r) { r["cityLevel"] = -7; }, sameZones},
        {"a city level without a row", [](Json& r) { r["cityLevel"] = 2; }, sameZones},
        {"a zone past its row's maximum", [](Json& r) { r["zones"][OFFICE]["level"] = 99; }, zoneLevel(OFFICE, 3)},
        {"a zone at the largest level", [](Json& r) { r["zones"][OFFICE]["level"] = 2147483647; },
         zoneLevel(OFFICE, 3)},
        {"a zone the game has no row for", [ghost](Json& r) { r["zones"]["GHOST_01"] = ghost; },
         [ghost](const Json& first, const Json& second, const fs::path&) {
             // The whole object is compared, not just its level: a zone that cannot be placed has
             // to pass through two loads and saves unchanged.
             EXPECT_EQ(first.at("zones").at("GHOST_01"), ghost);
             EXPECT_EQ(second.at("zones").at("GHOST_01"), ghost);
         }},
        {"money that is no number", [](Json& r) { r["currencies"]["money"]["amount"] = "NaN"; }, newFirm},
        {"money that is infinite", [](Json& r) { r["currencies"]["money"]["amount"] = "Infinity"; }, newFirm},
        {"money below zero", [](Json& r) { r["currencies"]["money"]["amount"] = -250; },
         [money](const Json& first, const Json& second, const fs::path&) {
             // A range, not exactly 0, leaves room for income while playing. The upper bound shows
             // that the debt was not answered with the old balance.
             for (const Json* root : {&first, &second}) {
                 EXPECT_GE(root->at("currencies").at("money").at("amount").get<double>(), 0.0);
                 EXPECT_LT(root->at("currencies").at("money").at("amount").get<double>(), money);
             }
         }},
        {"a version of 0", [](Json& r) { r["version"] = 0; }, newFirm},
        {"a version below 0", [](Json& r) { r["version"] = -3; }, newFirm},
        {"a lawyer of another kind",
         [lawyer](Json& r) {
             Json judge = lawyer;
             judge["staticId"] = "JUDGE";
             // The judge is copied from the seated lawyer, so its zone is changed to keep the two
             // from claiming one office.
             judge["associatedZoneId"] = "";
             r["lawyers"]["hiredLawyers"].push_back(judge);
         },
         [lawyer](const Json& first, const Json& second, const fs::path&) {
             for (const Json* root : {&first, &second}) {
                 // The baseline's lawyer plus the judge. The judge was appended, so index 1 also
                 // checks that the order is kept.
                 ASSERT_EQ(HiredLawyers(*root).size(), 2u);
                 EXPECT_EQ(HiredLawyers(*root)[0].at("staticId"), "LAWYER");
                 EXPECT_EQ(HiredLawyers(*root)[1].at("staticId"), "JUDGE") << "kept as it was, not made a LAWYER";
             }
         }},
        {"lawyers past the capacity",
         [lawyer](Json& r) {
             for (int i = 0; i < 40; ++i) {
                 Json more = lawyer;
                 more["associatedZoneId"] = "";
                 r["lawyers"]["hiredLawyers"].push_back(more);
             }
         },
         [](const Json& first, const Json& second, const fs::path&) {
             // The baseline's one plus the 40 added. Those past the capacity stay in the save,
             // while the running game, checked below, holds just as many as it has room for.
             EXPECT_EQ(HiredLawyers(first).size(), 41u);
             EXPECT_EQ(HiredLawyers(second).size(), 41u);
         },
         [](PlayTest& play) {
             const auto& lawyers = play.game()->Resolve<Lawyers::LawyersSystem>();
             EXPECT_EQ(static_cast<int>(lawyers.HiredLawyers().size()), lawyers.GetLawyerCapacity());
         }},
        {"a salary below zero", [](Json& r) { r["lawyers"]["hiredLawyers"][0]["baseSalary"] = -100; },
         [](const Json& first, const Json& second, const fs::path&) {
             EXPECT_EQ(HiredLawyers(first)[0].at("baseSalary"), 0.0);
             EXPECT_EQ(HiredLawyers(second)[0].at("baseSalary"), 0.0);
         }},
        {"ten thousand clients",
         [](Json& r) {
             // Replaces the saved clients, so the save holds exactly 10000.
             Json& clients = r["clients"]["clients"] = Json::array();
             for (int i = 0; i < 10000; ++i)
                 clients.push_back({{"staticId", "CLIENT"},
                                    {"associatedZoneId", OFFICE},
                                    {"procedureTypeString", "TRAFFIC"},
                                    {"beingProcessed", false}});
         },
         [&places](const Json& first, const Json& second, const fs::path&) {
             // Fails if the in-game callback did not set `places`. Unlike surplus lawyers, surplus
             // clients are not kept: both saves must fit the places counted in the first run.
             ASSERT_GT(places, 0);
             EXPECT_LE(static_cast<std::int64_t>(first.at("clients").at("clients").size()), places);
             EXPECT_LE(static_cast<std::int64_t>(second.at("clients").at("clients").size()), places);
         },
         [&places](PlayTest& play) {
             const auto& clients = play.game()->Resolve<Clients::ClientsSystem>();
             places = clients.PeopleCapacity();
             EXPECT_LE(static_cast<std::int64_t>(clients.Clients().size()), places);
         }},
        {"an employee of a zone the city lacks",
         [](Json& r) {
             r["employees"]["hiredEmployees"].push_back(
                 {{"staticId", "RECEPTIONIST"}, {"associatedZoneId", "NOPE_01"}, {"visualId", 0}, {"nameId", 0}});
         },
         [](const Json& first, const Json& second, const fs::path&) {
             for (const Json* root : {&first, &second}) {
                 // The case appended this employee, so it is looked for at the end of the list:
                 // still hired, without the unknown zone.
                 const Json& last = root->at("employees").at("hiredEmployees").back();
                 EXPECT_EQ(last.at("staticId"), "RECEPTIONIST");
                 EXPECT_EQ(last.at("associatedZoneId"), "") << "freed from it";
             }
         }},
    };
    for (const DamagedSave& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder per case, so saves and files kept aside by one case are not counted in another.
        Platform::Testing::TemporaryFolder device("brovan_damaged_save");
        Json damaged = baseline;
        c.damage(damaged);
        WriteSave(device.path(), damaged);
        const Json first = PlayOnce(device.path(), server, c.inGame);
        // Loads what the first run saved, not the damaged file, which shows that the outcome
        // survives the game's own save.
        const Json second = PlayOnce(device.path(), server);
        // Checked before `holds`, whose at() calls would throw on null. A failure ends the whole
        // test, so the remaining cases are not played.
        ASSERT_FALSE(first.is_null());
        ASSERT_FALSE(second.is_null());
        c.holds(first, second, device.path());
    }
}

// The reverse of DamagedSave: the save is good and the game data is spoiled for one run, then
// restored for the next.
struct DamagedRows {
    const char* name;
    std::function<void(Json&)> damage;
    // The save of the run with the damaged rows (null: the game did not start), then of the run after them.
    std::function<void(const Json& damaged, const Json& after)> holds;
    // Called in the run after the damage, with the demo rows back.
    std::function<void(PlayTest&)> afterInGame = {};
};

TEST_F(DamagedInputPlayTest, RowsMissingOrOutOfRangeLoseNothing) {
    const Json office = baseline.at("zones").at(OFFICE);
    const Json lawyers = HiredLawyers(baseline);
    const Json employees = baseline.at("employees").at("hiredEmployees");
    const Json money = baseline.at("currencies").at("money");
    const auto lawyerBack = [](PlayTest& play) {
        auto* zone = play.game()->Resolve<Tamsel::Zones::IZonesSystem>().Find(OFFICE);
        // dynamic_cast gives null both for a zone that was not found and for one that is no
        // lawyer's office, so the assertion below covers either.
        auto* office = dynamic_cast<Brovan::Zones::ILawyerOffice*>(zone);
        ASSERT_NE(office, nullptr);
        EXPECT_NE(office->Lawyer(), nullptr) << "the lawyer is back in its office";
    };
    // The run after must start from the same folder, so a refused bundle may not spoil the save.
    const auto refused = [](const Json& damaged, const Json& after) {
        EXPECT_TRUE(damaged.is_null()) << "the rows are refused: the game does not start";
        ASSERT_FALSE(after.is_null());
    };
    const DamagedRows cases[] = {
        {"no row of the office", [](Json& d) { d["zones"].erase("TRAFFIC_OFFICE"); },
         [office, lawyers](const Json& damaged, const Json& after) {
             // Compared whole: without its row the office cannot be placed, so its saved data must
             // come through unchanged, the lawyer's link to it included.
             EXPECT_EQ(damaged.at("zones").at(OFFICE), office) << "the office waits in the save";
             EXPECT_EQ(HiredLawyers(damaged), lawyers) << "and its lawyer with it";
             EXPECT_EQ(HiredLawyers(after).at(0).at("associatedZoneId"), OFFICE);
         },
         lawyerBack},
        {"no row of the lawyers", [](Json& d) { d["people"].erase("LAWYER"); },
         [lawyers](const Json& damaged, const Json& after) {
             EXPECT_EQ(HiredLawyers(damaged), lawyers);
             EXPECT_EQ(HiredLawyers(after).size(), 1u);
         },
         lawyerBack},
        {"no row of the receptionist", [](Json& d) { d["people"].erase("RECEPTIONIST"); },
         [employees](const Json& damaged, const Json& after) {
             EXPECT_EQ(damaged.at("employees").at("hiredEmployees").size(), employees.size());
             EXPECT_EQ(after.at("employees").at("hiredEmployees").size(), employees.size());
         }},
        {"no row of the money", [](Json& d) { d["resources"].erase("money"); },
         [money](const Json& damaged, const Json& after) {
             EXPECT_EQ(damaged.at("currencies").at("money"), money);
             // At least the old amount, since the firm may earn once the money's row is back.
             EXPECT_GE(after.at("currencies").at("money").at("amount").get<double>(), money.at("amount").get<double>());
         }},
        {"no city", [](Json& d) { d["cities"] = Json::object(); },
         [office](const Json& damaged, const Json& after) {
             EXPECT_EQ(damaged.at("cityLevel"), 1);
             EXPECT_EQ(damaged.at("zones").at(OFFICE), office);
             EXPECT_EQ(after.at("zones").at(OFFICE).at("level"), office.at("level"));
         },
         lawyerBack},
        {"a price below zero", [](Json& d) { d["zones"]["TRAFFIC_OFFICE"]["money_cost"][1] = -100; }, refused},
        {"a reward that is no number",
         [](Json& d) { d["zones"]["TRAFFIC_OFFICE"]["procedure_reward_amount"][0] = "NaN"; }, refused},
        {"clients a minute past sense",
         [](Json& d) {
             for (auto& [id, rank] : d["prestigeRanks"].items()) rank["clientsPerMinute"] = 1e6;
         },
         [](const Json& damaged, const Json& after) {
             ASSERT_FALSE(damaged.is_null());
             // With a rate of a million a minute in each rank, the number of clients must still be
             // held down by something other than the rate.
             EXPECT_LE(damaged.at("clients").at("clients").size(), 20u);
             ASSERT_FALSE(after.is_null());
         },
         {}},
    };
    for (const DamagedRows& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Testing::TemporaryFolder device("brovan_damaged_rows");
        WriteSave(device.path(), baseline);
        UseBundle(c.damage);
        // Runs on after the start, so that the damaged rows take effect in play before the save is
        // taken.
        const Json damaged = PlayOnce(device.path(), server, [](PlayTest& play) { play.Run(PlayTest::Frames(60)); });
        UseDemoBundle();
        const Json after = PlayOnce(device.path(), server, c.afterInGame);
        // No null check before this, because a refused bundle is expected to give null. In the
        // other cases at() on a null root throws and fails the test.
        c.holds(damaged, after);
    }
}

} // namespace
} // namespace Tamsel::Brovan::Game::Play
