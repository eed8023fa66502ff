/*
 * Runs the spin code end to end: the installers compose the real spin system, facade, listener and
 * exchange, real calls go to a local server, and recording objects take the place of the lawyers,
 * menus, popups and sprites. SpinsTest rebuilds the client for each test, while one server serves
 * the whole suite and is reset in between. A typical test starts a launch, pumps the engine until
 * a popup or trace entry shows the outcome, then compares the server log, the profile, the hired
 * lawyers and the forced saves.
 */
#include "Core/Game/Analytics/SpendHardCoinEvent.h"
#include "Core/Game/AssetsProviders/IAssetProvider.h"
#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Core/Game/Server/ServerTimeController.h"
#include "Core/Game/Server/Testing/CatalogueTestContext.h"
#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Core/Game/Server/Testing/ServerCallsContext.h"
#include "Core/Game/Utils/ColorLibrary.h"
#include "Game/Gacha/BrovanGachaGameInstaller.h"
#include "Game/Gacha/BrovanGachaSpinSystem.h"
#include "Game/Gacha/LawyerGachaMenuStandIn.h"
#include "Game/Gacha/Ports/IGachaLawyers.h"
#include "Game/Gacha/Ports/IGachaMenus.h"
#include "Game/Gacha/UIGachaSpinAdapter.h"
#include "Game/LawyerToken/LawyerExchangeCall.h"
#include "Game/LawyerToken/LawyerTokenGameInstaller.h"
#include "Game/Model/BrovanGameDynamicModel.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Game/Save/HeldRootSaveService.h"
#include "Game/UI/DefaultGenericPopupController.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/LawyerToken/Runtime/Primary/CallLawyerExchange.h"
#include "Modules/LawyerToken/Runtime/Primary/LawyerTokenModuleInstaller.h"
#include "Modules/User/Runtime/Primary/BrovanUserModel.h"
#include "packages/premium_currency/Runtime/Primary/ProfileResourceController.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Localization/Localization.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game;
using namespace Tamsel::Brovan::Game::Gacha;
using Tamsel::Brovan::LawyerAttributes::eRarity;
using Tamsel::Brovan::LawyerToken::LawyerGachaPrizeModel;

// The instant both clocks are set to. The rows' dates are offsets from it, so a test can hit a
// date limit to the second.
constexpr std::int32_t NOW = 1'767'225'600;
constexpr const char* Secret = "spins-test-secret";

// Builds a spin row from defaults that pass the checks at NOW with 50 gems; fields overrides
// single members, so a test row names only what sets it apart.
nlohmann::json Spin(const std::string& id, nlohmann::json fields) {
    nlohmann::json row = {{"id", id},
                          {"active", true},
                          {"show_timer", false},
                          {"store_location", ""},
                          {"store_highlighted", false},
                          {"start_date", NOW - 3600},
                          {"end_date", NOW + 3600},
                          {"free_every_minutes", 0},
                          {"gacha", "SPIN_EPIC"},
                          {"resource", "gems"},
                          {"amount", 50},
                          {"free_launch", false},
                          {"visual_index", 0},
                          {"rarity", 3}};
    // An empty {} arrives as JSON null, and update throws on a value that is not an object, so a
    // row without overrides skips it.
    if (fields.is_object()) row.update(fields);
    return row;
}

// The game data given to both the server and the client's static model. OFF, FROM_NOW and
// UNTIL_NOW differ from EPIC in one member each, so a refusal can only come from that member. FREE
// has a free launch every 5 minutes, and TOKENS is priced in a currency that a new profile holds
// none of.
std::string Bundle() {
    nlohmann::json spins = {
        {"EPIC", Spin("EPIC", {})},
        {"FREE",
         Spin("FREE", {{"free_launch", true}, {"free_every_minutes", 5}, {"gacha", "SPIN_COMMON"}, {"rarity", 1}})},
        {"OFF", Spin("OFF", {{"active", false}})},
        {"FROM_NOW", Spin("FROM_NOW", {{"start_date", NOW}})},
        {"UNTIL_NOW", Spin("UNTIL_NOW", {{"end_date", NOW}})},
        {"TOKENS",
         Spin("TOKENS", {{"resource", "teachertoken"}, {"amount", 3}, {"rarity", 2}, {"gacha", "SPIN_RARE"}})},
    };
    // The token table is itself JSON inside a string. It leaves out "rare" on purpose: the facade
    // test expects 0 tokens for a rarity missing here.
    nlohmann::json config = {{"config", {{"fire_teacher_tokens", R"({"common":2,"epic":10})"}}}};
    nlohmann::json resources = {{"gems", {{"id", "gems"}, {"resource", "gems"}, {"premium", true}}}};
    return nlohmann::json{{"gameData", {{"resources", resources}, {"config", config}, {"spins", spins}}}}.dump();
}

// The profile's premium amounts, as the currency service reads them.
class ProfileCurrencies : public Tamsel::Brovan::Currency::ICurrencyService {
public:
    // Both controllers read the container's user model, which Bind resolves to the same object as
    // profile, so an amount set through SetGems counts in the next price check.
    explicit ProfileCurrencies(Platform::DI::DiContainer& container)
        : gems("gems", container.Resolve<Tamsel::Core::User::UserModel>()),
          tokens("teachertoken", container.Resolve<Tamsel::Core::User::UserModel>()) {}
    void Initialize() override {}
    void Dispose() override {}
    void LoadPersistentData(const Tamsel::Brovan::Currency::CurrenciesSaveData&) override {}
    Tamsel::Brovan::Currency::CurrenciesSaveData GeneratePersistentData() const override { return {}; }
    // No soft currencies exist here, so GetResourceAmount gives 0 for any id other than the two
    // premium ones.
    Tamsel::Currency::ICurrencyController* GetCurrencyController(const std::string&) override { return nullptr; }
    Tamsel::Currency::ICurrencyController* MoneyController() override { return nullptr; }
    Tamsel::Currency::Primary::IPremiumCurrencyController* GemsController() override { return &gems; }
    Tamsel::Currency::Primary::IPremiumCurrencyController* LawyerTokenController() override { return &tokens; }
    Tamsel::Currency::Primary::IPremiumCurrencyController* InvestigatorsCurrencyController() override {
        return nullptr;
    }

    Tamsel::PremiumCurrency::ProfileResourceController gems, tokens;
};

// The lawyers as the spins reach them, until the registry lands: hired spin lawyers by exchange id, the fire
// confirmation (the player confirms at once) and firing over the real exchange call.
class HeldGachaLawyers : public IGachaLawyers {
public:
    HeldGachaLawyers(IGachaMenus& menus, HeldRootSaveService& save) : menus(menus), save(save) {}

    // Keeps each prize's draft prefix beside the lawyer, which lets a test tell which gacha the
    // server drew from.
    void CreateLawyersFromGacha(eRarity rarity, const std::vector<LawyerGachaPrizeModel>& prizes) override {
        for (const auto& prize : prizes) {
            hired.push_back({prize.exchangeId, rarity});
            prefixes.push_back(prize.DraftPrefix());
        }
    }
    std::optional<SpinLawyer> FindLawyerByExchangeId(const std::string& exchangeId) const override {
        for (const auto& lawyer : hired)
            if (lawyer.exchangeId == exchangeId) return lawyer;
        return std::nullopt;
    }
    // Confirms inside the call and ignores the reject action. The token count is taken from the
    // facade, so adapter must be set before a test declines a lawyer.
    void ShowFireLawyerConfirmPopup(const SpinLawyer& lawyer, std::function<void()>,
                                    std::function<void()> onConfirm) override {
        confirmedTokens.push_back(adapter->GetTokensForFiringLawyer(lawyer.rarity));
        onConfirm();
    }
    // Only a confirmed exchange runs the inner callback. It notes whether the result menu is still
    // open, then removes the lawyer, refreshes the currencies, hides the loading popup and forces
    // a save. After a refusal none of this happens and the lawyer stays.
    void FireLawyer(const SpinLawyer& lawyer) override {
        menus.ShowLoadingPopup([this, lawyer] {
            exchange->Exchange(lawyer.exchangeId, lawyer.rarity, [this, lawyer] {
                if (resultMenu) resultMenuOpenAtRemoval.push_back(resultMenu->IsVisible());
                // Compares the whole SpinLawyer, so both the exchange id and the rarity must
                // match.
                std::erase(hired, lawyer);
                menus.RefreshAllCurrencies();
                menus.HideLoadingPopup(nullptr);
                save.ForceSaveInRemote(nullptr);
            });
        });
    }

    IGachaMenus& menus;
    HeldRootSaveService& save;
    UIGachaSpinAdapter* adapter = nullptr;
    LawyerToken::LawyerExchangeCall* exchange = nullptr;
    const LawyerGachaMenuStandIn* resultMenu = nullptr;
    std::vector<bool> resultMenuOpenAtRemoval;
    std::vector<SpinLawyer> hired;
    std::vector<std::string> prefixes;
    std::vector<int> confirmedTokens;
};

class NamedSprites : public Tamsel::Core::Game::AssetsProviders::IAssetProvider {
public:
    // Gives back an empty asset; the tests only compare the names that were asked for.
    Platform::Assets::AnyAsset ProvideResource(const std::string& name, const Platform::Assets::AssetType&, bool,
                                               Tamsel::Core::Game::AssetsProviders::CleanType) override {
        asked.push_back(name);
        return {};
    }
    bool UnloadResource(const std::string&) override { return false; }
    std::vector<std::string> asked;
};

// The spin system, its facade, the lawyer-token listener and the exchange, composed by their installers over the
// real call engine and the local server, with stand-ins of the lawyers and the menus that record.
class SpinsTest : public ::testing::Test {
protected:
    // Starting the server once for the suite spares each test a start; SetUp resets it, so no
    // state passes from one test to the next.
    static void SetUpTestSuite() { server = std::make_unique<Tamsel::Core::Tests::LocalGameServer>(Secret, Bundle()); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        ASSERT_TRUE(server->started());
        server->Reset();
        // The server judges dates and sets free times by its own clock, so it has to stand at NOW
        // like the client's.
        ASSERT_FALSE(server->Control({{"action", "time"}, {"set", NOW}}).is_null());
        const std::string bundle = Bundle();
        // The static model takes the same bundle the server was started with, so both sides check
        // a spin against equal rows.
        ASSERT_TRUE(staticModel.SetAndSave("spins.json", services.signer.Md5(bundle), bundle));
        calls = std::make_unique<Tamsel::Core::Tests::ServerCallsContext>(
            server->baseUrl(), Secret, [this](Platform::DI::DiContainer& c) { Bind(c); }, false);
        calls->engine->requestTimeoutSeconds = 5.0f;
        profile = &calls->container.Resolve<Tamsel::Brovan::User::BrovanUserModel>();
        ASSERT_TRUE(Register());
        // A new profile holds 50 gems, exactly the default price. The tests rely on this: one EPIC
        // spin can be paid for, and 49 gems are too few.
        ASSERT_EQ(profile->resources().find("gems")->second.Value(), 50);
        SetClock(NOW);
        spins = &calls->container.Resolve<BrovanGachaSpinSystem>();
        adapter = &calls->container.Resolve<UIGachaSpinAdapter>();
        resultMenu = &dynamic_cast<LawyerGachaMenuStandIn&>(calls->container.Resolve<ILawyerGachaMenuController>());
        // The container needs the lawyers object before it can build these three, so the links
        // back to them are filled in only after they are resolved.
        lawyers.adapter = adapter;
        lawyers.resultMenu = resultMenu;
        lawyers.exchange = &calls->container.Resolve<LawyerToken::LawyerExchangeCall>();
        // Drops the requests made by the registration, so that a test's log starts with its own
        // calls.
        server->TakeLog();
    }

    void Bind(Platform::DI::DiContainer& c) {
        c.Bind<Tamsel::Core::Game::Base::Model::IGameStaticModel>().FromInstance(staticModel);
        c.BindInterfacesAndSelfTo<BrovanGameDynamicModel>().AsSingle();
        c.Bind<Tamsel::Brovan::User::BrovanUserModel>().AsSingle();
        // The framework's user model type resolves to the game's single one, so what a reply
        // writes through the base type is visible through profile.
        c.Bind<Tamsel::Core::User::UserModel>().To<Tamsel::Brovan::User::BrovanUserModel>().FromResolve();
        Tamsel::Core::CallFactory::BindCreatorOf<Tamsel::Core::Tests::CallTestRegistration>(c);
        c.Bind<Tamsel::Brovan::Currency::ICurrencyService>().To<ProfileCurrencies>().AsSingle();
        c.Bind<Tamsel::Save::ISaveService>().FromInstance(save);
        c.Bind<IGachaMenus>().FromInstance(menus);
        c.Bind<IGachaLawyers>().FromInstance(lawyers);
        c.Bind<UI::IGenericPopupController>().FromInstance(popups);
        c.Bind<Tamsel::Core::Game::Utils::IColorLibrary>().FromInstance(colors);
        c.Bind<Tamsel::Core::Game::AssetsProviders::IAssetProvider>().FromInstance(sprites);
        BrovanGachaGameInstaller().InstallBindings(c);
        LawyerToken::LawyerTokenGameInstaller().InstallBindings(c);
        Tamsel::Brovan::LawyerToken::LawyerTokenModuleInstaller().InstallBindings(c);
    }

    // Gives the client the session that later calls send. It returns false when no call could be
    // made, no reply came in time or the session is empty, and SetUp then stops the test.
    bool Register() {
        auto registration = calls->Make<Tamsel::Core::Tests::CallTestRegistration>();
        if (!registration) return false;
        bool done = false;
        registration->Call([&done](Tamsel::Core::CallBase&) { done = true; }, nullptr);
        if (!calls->RunUntil([&] { return done; })) return false;
        calls->settings.SetSession(registration->session);
        return !registration->session.empty();
    }

    void SetClock(std::int32_t now) {
        calls->container.Resolve<Tamsel::Core::ServerTimeController>().SetServerReferenceTime(now);
    }
    // Changes the client's profile only; nothing is sent, so the server's own amount stays as it
    // was.
    void SetGems(int gems) { profile->resources()["gems"].SetValue(gems); }
    // Taking the log also empties it, so each call lists only the requests since the last one.
    // Entries without a text route are skipped.
    std::vector<std::string> SpinRoutes() {
        std::vector<std::string> routes;
        for (const auto& entry : server->TakeLog())
            if (entry.value("route", nlohmann::json()).is_string()) routes.push_back(entry["route"]);
        return routes;
    }
    // Looks at the last trace entry, so a test that waits for a second operation must clear the
    // trace first or the wait ends at once.
    bool WaitForLoadingHidden() {
        return calls->RunUntil(
            [&] { return !menus.trace.empty() && menus.trace.back() == "loading hidden" && !menus.loadingVisible; });
    }

    static std::unique_ptr<Tamsel::Core::Tests::LocalGameServer> server;
    // Member order matters: staticModel is built from services, and lawyers holds references to
    // save and menus, so each must be declared after what it uses.
    Tamsel::Core::Game::Base::Model::Testing::ModelTestServices services;
    BrovanGameStaticModel staticModel{services.Services()};
    HeldRootSaveService save;
    RecordingGachaMenus menus;
    HeldGachaLawyers lawyers{menus, save};
    UI::DefaultGenericPopupController popups;
    Tamsel::Core::Game::Utils::ColorLibrary colors;
    NamedSprites sprites;
    // Declared after the objects bound by instance, so it is destroyed before them and the
    // container never outlives what it refers to.
    std::unique_ptr<Tamsel::Core::Tests::ServerCallsContext> calls;
    Tamsel::Brovan::User::BrovanUserModel* profile = nullptr;
    BrovanGachaSpinSystem* spins = nullptr;
    UIGachaSpinAdapter* adapter = nullptr;
    LawyerGachaMenuStandIn* resultMenu = nullptr;
};

std::unique_ptr<Tamsel::Core::Tests::LocalGameServer> SpinsTest::server;

std::string Text(const char* key) { return Platform::Localization::Localization::GetText(key, "UI"); }

// Each refusal must come back inside the launch call itself, as exactly one error code, with no
// request, no hired lawyer and no save.
TEST_F(SpinsTest, LaunchesThatFailTheirChecksAreRefusedWithoutReachingTheServer) {
    // Puts the free time 10 seconds ahead, so the FREE row is refused for its timer and not for
    // lacking a free launch.
    profile->freeSpins.insert_or_assign("FREE", NOW + 10);
    // The codes are 703 for a spin not found, 704 for too few resources, 705 for an inactive row
    // and 706 for a date outside its range. OFF with 0 gems expects 705, which shows that the
    // active flag is checked before the price. UNTIL_NOW shows that a spin is already over at its
    // end date.
    struct Case {
        const char* spin;
        bool free;
        int gems;
        int expected;
    } cases[] = {
        {"NONE", false, 50, 703}, {"OFF", false, 50, 705},    {"UNTIL_NOW", false, 50, 706},
        {"EPIC", false, 49, 704}, {"TOKENS", false, 50, 704}, {"NONE", true, 50, 703},
        {"EPIC", true, 50, 703},  {"FREE", true, 50, 703},    {"OFF", false, 0, 705},
    };
    for (const Case& c : cases) {
        SetGems(c.gems);
        std::vector<int> errors;
        bool succeeded = false;
        auto ok = [&](const auto&, const std::string&) { succeeded = true; };
        auto error = [&](int code) { errors.push_back(code); };
        if (c.free)
            spins->LaunchLawyerFreeSpin(c.spin, ok, error, true);
        else
            spins->LaunchLawyerSpin(c.spin, ok, error, true);
        EXPECT_EQ(errors, std::vector<int>{c.expected}) << c.spin << (c.free ? " free" : "");
        EXPECT_FALSE(succeeded);
    }
    // Lets the engine run for a while, so that a request sent by mistake would have time to reach
    // the log.
    calls->RunFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(SpinRoutes().empty());
    EXPECT_TRUE(lawyers.hired.empty());
    EXPECT_EQ(save.forcedSaves, 0);
}

TEST_F(SpinsTest, APaidSpinHiresItsLawyerSavesAndOpensTheResultMenuOnIt) {
    // At exactly its start date and with exactly its price.
    auto row = adapter->GetSpinStaticModel("FROM_NOW");
    ASSERT_NE(row, nullptr);
    // The facade drives the whole chain: loading popup, launch, hiring by the listener, the
    // caller's callback that opens the result menu, then the save.
    adapter->PurchaseSpin(*row);
    ASSERT_TRUE(WaitForLoadingHidden());

    EXPECT_EQ(SpinRoutes(), std::vector<std::string>{"Spin/Launch"});
    ASSERT_EQ(lawyers.hired.size(), 1u);
    EXPECT_EQ(lawyers.hired[0].rarity, eRarity::EPIC);
    EXPECT_EQ(lawyers.prefixes, std::vector<std::string>{"SPIN_EPIC"});
    EXPECT_FALSE(lawyers.hired[0].exchangeId.empty());
    ASSERT_TRUE(resultMenu->IsVisible());
    // The menu holds the very lawyer that was hired, which only works because hiring comes before
    // the menu's lookup by exchange id.
    EXPECT_EQ(resultMenu->ShownLawyer(), lawyers.hired[0]);
    EXPECT_EQ(profile->resources().find("gems")->second.Value(), 0);
    // The server's reply filled the profile's exchange ids, so the client's lawyer and the
    // server's record agree.
    EXPECT_EQ(profile->LawyerExchangeIds, std::vector<std::string>{lawyers.hired[0].exchangeId});
    EXPECT_EQ(save.forcedSaves, 1);
    EXPECT_EQ(menus.trace, (std::vector<std::string>{"loading shown", "currencies", "loading hidden"}));
    auto spent = calls->analytics.EventsOf<Tamsel::Analytics::SpendHardCoinEvent>();
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0]->Type, Tamsel::Analytics::eSpendHardCoinType::GACHA);
    EXPECT_EQ(spent[0]->Name, "FROM_NOW");
    EXPECT_EQ(spent[0]->Value, 50.0f);
    EXPECT_EQ(spent[0]->Categories, (std::vector<std::string>{"SpendHC", "GACHA"}));
    EXPECT_TRUE(popups.shown.empty());
}

// Covers both ends of the free timer: a free launch at once when the profile names no time, then a
// wait of 5 minutes set by the server.
TEST_F(SpinsTest, AFreeSpinSpendsNothingAndItsNextFreeLaunchFollowsTheServerClock) {
    EXPECT_EQ(spins->RemainingTimeToFreeLaunch("FREE"), 0);
    // The largest 32-bit value, NEVER, stands both for a row without a free launch and for an
    // unknown spin.
    EXPECT_EQ(spins->RemainingTimeToFreeLaunch("EPIC"), 2'147'483'647);
    EXPECT_EQ(spins->RemainingTimeToFreeLaunch("NONE"), 2'147'483'647);
    adapter->FreeVideoSpin(*adapter->GetSpinStaticModel("FREE"));
    ASSERT_TRUE(WaitForLoadingHidden());
    EXPECT_EQ(SpinRoutes(), std::vector<std::string>{"Spin/LaunchForFree"});
    EXPECT_TRUE(resultMenu->IsVisible());
    EXPECT_EQ(lawyers.prefixes, std::vector<std::string>{"SPIN_COMMON"});
    EXPECT_TRUE(calls->analytics.EventsOf<Tamsel::Analytics::SpendHardCoinEvent>().empty());
    EXPECT_EQ(profile->resources().find("gems")->second.Value(), 50);
    EXPECT_EQ(save.forcedSaves, 1);

    // The server set the next free time to NOW + 300, so 120 seconds later 180 remain.
    SetClock(NOW + 120);
    EXPECT_EQ(adapter->GetRemainingTimeToFreeLaunch("FREE"), 180);
    menus.trace.clear();
    adapter->FreeVideoSpin(*adapter->GetSpinStaticModel("FREE"));
    // The refusal comes without a server call, so the trace is complete as soon as FreeVideoSpin
    // returns, and it has no "currencies" entry because nothing changed.
    EXPECT_EQ(menus.trace, (std::vector<std::string>{"loading shown", "loading hidden"}));
    ASSERT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(popups.shown[0].title, Text("UI_CONNECTION_ERROR_TITLE"));
    // One second past the free time the difference is -1, which must read as 0 and not as a
    // negative wait.
    SetClock(NOW + 301);
    EXPECT_EQ(spins->RemainingTimeToFreeLaunch("FREE"), 0);
    EXPECT_TRUE(SpinRoutes().empty());
}

TEST_F(SpinsTest, ADeclinedLawyerIsExchangedForTheTokensOfItsRarityOnceTheServerConfirms) {
    adapter->PurchaseSpin(*adapter->GetSpinStaticModel("EPIC"));
    ASSERT_TRUE(WaitForLoadingHidden());
    ASSERT_TRUE(resultMenu->IsVisible());
    const std::string exchangeId = lawyers.hired.at(0).exchangeId;
    // Called only to empty the server log, so that the exchange is the single entry read below.
    SpinRoutes();
    menus.trace.clear();

    // The confirmation is accepted at once, so this call already shows the loading popup and sends
    // the exchange.
    resultMenu->Decline();
    ASSERT_TRUE(calls->RunUntil([&] { return lawyers.hired.empty(); }));
    // The epic entry of fire_teacher_tokens, shown in the confirmation and credited by the server
    // further down.
    EXPECT_EQ(lawyers.confirmedTokens, std::vector<int>{10});
    const auto log = server->TakeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["route"], "Teacher/Exchange");
    EXPECT_EQ(log[0]["params"]["id"], exchangeId);
    EXPECT_EQ(log[0]["params"]["rarity"], "epic");
    EXPECT_EQ(log[0]["param_names"][0], "session");
    // The result menu had closed before the lawyer went.
    EXPECT_EQ(lawyers.resultMenuOpenAtRemoval, std::vector<bool>{false});
    EXPECT_FALSE(resultMenu->IsVisible());
    EXPECT_EQ(profile->resources().find("teachertoken")->second.Value(), 10);
    EXPECT_EQ(menus.trace, (std::vector<std::string>{"loading shown", "currencies", "loading hidden"}));
    // One save follows the spin and one the exchange.
    EXPECT_EQ(save.forcedSaves, 2);
    EXPECT_TRUE(popups.shown.empty());
}

// After a refusal the error must reach the result menu through the listener: the loading popup
// goes first, then the error popup comes, and the lawyer stays hired.
TEST_F(SpinsTest, ARefusedExchangeKeepsTheLawyerAndShowsTheError) {
    adapter->PurchaseSpin(*adapter->GetSpinStaticModel("EPIC"));
    ASSERT_TRUE(WaitForLoadingHidden());
    // Makes the server answer the exchange with error 613 in place of carrying it out.
    ASSERT_TRUE(server->Fault({{"route", "Teacher/Exchange"}, {"mode", "json"}, {"result", 2}, {"errorCode", 613}}));
    resultMenu->Decline();
    ASSERT_TRUE(calls->RunUntil([&] { return !popups.shown.empty(); }));
    EXPECT_EQ(lawyers.hired.size(), 1u);
    EXPECT_FALSE(menus.loadingVisible);
    EXPECT_EQ(popups.shown[0].title, Text("UI_CONNECTION_ERROR_TITLE"));
    EXPECT_EQ(popups.shown[0].message, Text("UI_PURCHASE_ERROR_DESCRIPTION"));
    EXPECT_EQ(popups.shown[0].confirm, Text("UI_RETURN"));
    // Only the spin's own save; a refused exchange forces none.
    EXPECT_EQ(save.forcedSaves, 1);
    EXPECT_EQ(profile->resources().find("teachertoken")->second.Value(), 0);
}

// Two different endings look the same to the player: a call that fails, and one that succeeds but
// brings no lawyer to show.
TEST_F(SpinsTest, ARefusedLaunchOrOneWithoutPrizesShowsTheGenericPopup) {
    struct Case {
        const char* name;
        nlohmann::json fault;
        // 0 for the refused call, since Launch saves only on success. 1 for the empty prize list,
        // because that reply still counts as a success and Launch saves without looking at the
        // prizes.
        int forcedSaves;
    } cases[] = {
        {"refused", {{"route", "Spin/Launch"}, {"mode", "json"}, {"result", 2}, {"errorCode", 704}}, 0},
        {"no prize",
         {{"route", "Spin/Launch"},
          {"mode", "json"},
          {"result", 1},
          {"errorCode", 99},
          {"members", {{"prizes", nlohmann::json::array()}}}},
         1},
    };
    for (const Case& c : cases) {
        // Both cases share one fixture, so what the first recorded is cleared before the second is
        // judged.
        popups.shown.clear();
        menus.trace.clear();
        save.forcedSaves = 0;
        ASSERT_TRUE(server->Fault(c.fault));
        adapter->PurchaseSpin(*adapter->GetSpinStaticModel("EPIC"));
        // Waits up to 15 seconds, well beyond the 5 second request timeout set in SetUp.
        ASSERT_TRUE(calls->RunUntil([&] { return !popups.shown.empty(); }, std::chrono::seconds(15))) << c.name;
        EXPECT_EQ(popups.shown[0].title, Text("UI_CONNECTION_ERROR_TITLE")) << c.name;
        EXPECT_EQ(menus.trace.back(), "loading hidden") << c.name;
        EXPECT_FALSE(resultMenu->IsVisible()) << c.name;
        EXPECT_TRUE(lawyers.hired.empty()) << c.name;
        EXPECT_EQ(save.forcedSaves, c.forcedSaves) << c.name;
    }
}

TEST_F(SpinsTest, TheFacadeNamesEachRaritysTextsColoursSpritesAndTokens) {
    // Only these two names are known, so the epic glow asked for below has to fall back to the
    // default colour.
    colors.colors = {{"spin_bg_epic", Platform::Engine::Color{1, 0, 0, 1}},
                     {"spin_glow_rare", Platform::Engine::Color{0, 1, 0, 1}}};
    auto epic = adapter->GetSpinStaticModel("EPIC");
    ASSERT_NE(epic, nullptr);
    EXPECT_EQ(adapter->GetSpinStaticModel("NONE"), nullptr);
    EXPECT_TRUE(adapter->CanSpinBeLaunchedForFree("FREE"));
    EXPECT_FALSE(adapter->CanSpinBeLaunchedForFree("EPIC"));
    EXPECT_EQ(adapter->GetGachaSpinTitle(*epic), Text("UI_GACHA_TITLE_EPIC"));
    EXPECT_EQ(adapter->GetGachaMenuTitle(eRarity::RARE), Text("UI_LAWYER_GACHA_MENU_TITLE_RARE"));
    EXPECT_EQ(adapter->GetSpinBackgroundColor(*epic), (Platform::Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(adapter->GetSpinGlowColor(eRarity::RARE), (Platform::Engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(adapter->GetSpinGlowColor(*epic), colors.defaultColor);
    // The sprites themselves are empty; calling these two only records the names, which are
    // compared below.
    adapter->GetGachaIconSprite(*epic);
    adapter->GetGachaBackgroundSprite(eRarity::COMMON);
    EXPECT_EQ(sprites.asked, (std::vector<std::string>{"icon_gacha_epic", "bg_gacha_common"}));
    EXPECT_EQ(adapter->GetTokensForFiringLawyer(eRarity::COMMON), 2);
    EXPECT_EQ(adapter->GetTokensForFiringLawyer(eRarity::EPIC), 10);
    EXPECT_EQ(adapter->GetTokensForFiringLawyer(eRarity::RARE), 0) << "a rarity the configuration lacks";
}

TEST_F(SpinsTest, TheResultMenuClosesQuietlyOnAPrizeWithoutItsLawyer) {
    lawyers.hired = {{"EX7", eRarity::RARE}};
    LawyerGachaPrizeModel prize;
    // The two ids take different paths: the empty one is never looked up, while "EX8" is looked up
    // and matches no hired lawyer.
    for (const char* id : {"", "EX8"}) {
        prize.exchangeId = id;
        resultMenu->ShowMenu(prize);
        EXPECT_FALSE(resultMenu->IsVisible()) << id;
        // With nothing shown this must do nothing; the empty confirmedTokens at the end proves
        // that no confirmation was opened.
        resultMenu->Decline();
    }
    prize.exchangeId = "EX7";
    resultMenu->ShowMenu(prize);
    EXPECT_TRUE(resultMenu->IsVisible());
    // Keeping closes the menu and leaves the lawyer hired, with no request sent.
    resultMenu->Keep();
    EXPECT_FALSE(resultMenu->IsVisible());
    EXPECT_EQ(lawyers.hired.size(), 1u);
    EXPECT_TRUE(lawyers.confirmedTokens.empty());
    calls->RunFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(SpinRoutes().empty());
}

} // namespace

namespace {

// The framework's launch, which the game binds to its own system but never uses, checks the price too and
// hands over the reply's prizes.
TEST_F(SpinsTest, TheFrameworksLaunchChecksThePriceAndHandsOverThePrizes) {
    auto& framework = calls->container.Resolve<Tamsel::Core::Gachas::GachaSpinSystem>();
    // Both types must lead to one object; a second instance would mean that the installer's
    // FromResolve binding was lost.
    EXPECT_EQ(&framework, static_cast<Tamsel::Core::Gachas::GachaSpinSystem*>(spins));
    std::vector<int> errors;
    std::vector<std::string> prefixes;
    auto ok = [&](const std::vector<Tamsel::Core::Gachas::GachaPrizesModel>& prizes, const std::string&) {
        for (const auto& prize : prizes) prefixes.push_back(prize.json);
    };
    // One gem below the price of 50, so the framework's launch refuses with 704 before it calls
    // the server.
    SetGems(49);
    framework.LaunchSpin("EPIC", ok, [&](int code) { errors.push_back(code); });
    EXPECT_EQ(errors, std::vector<int>{704});
    SetGems(50);
    framework.LaunchSpin("EPIC", ok, [&](int code) { errors.push_back(code); });
    // The errors list still holds the single 704 from before; success is told by the prizes
    // arriving.
    ASSERT_TRUE(calls->RunUntil([&] { return !prefixes.empty(); }));
    EXPECT_EQ(prefixes, std::vector<std::string>{"SPIN_EPIC"});
    EXPECT_EQ(SpinRoutes(), std::vector<std::string>{"Spin/Launch"});
    EXPECT_TRUE(lawyers.hired.empty()) << "the framework's launch hires nobody";
}

} // namespace

namespace {

// The listener hears of a refused exchange only after the caller's own fail action has run.
TEST_F(SpinsTest, TheExchangeCallTellsItsListenerOfAFailureAfterTheCallersFailAction) {
    auto call = calls->Make<Tamsel::Brovan::LawyerToken::CallLawyerExchange>();
    ASSERT_NE(call, nullptr);
    // The profile holds no lawyer with this id, so the server refuses the exchange with error 613.
    call->SetId("EX404");
    call->SetRarity(eRarity::RARE);
    EXPECT_EQ(call->Id(), "EX404");
    bool done = false;
    call->Call([&](Tamsel::Core::CallBase&) { done = true; },
               [&](Tamsel::Core::CallBase& failed) {
                   menus.trace.push_back("fail action " + std::to_string(failed.errorCode));
               });
    // Waits for the popup, the last step of a failure, so both trace entries are already there
    // when they are compared.
    ASSERT_TRUE(calls->RunUntil([&] { return !popups.shown.empty(); }));
    EXPECT_FALSE(done);
    // The fail action is recorded before the loading popup is hidden, and hiding is the first
    // thing the listener's error path does.
    EXPECT_EQ(menus.trace, (std::vector<std::string>{"fail action 613", "loading hidden"}));
    const auto log = server->TakeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["params"]["rarity"], "rare");
}

} // namespace
