// The game's quests against the local game server, whose new player gets the fixture's groups in the order
// "MAIN_GROUP", "G1" (no quest), "G2", "G3": the active group, the quest texts, and claims through the UI adapter
// with what the player sees (the loading popup, the reward's flight, the error popup), the money, the analytics
// and the saves in one trace.
#include "Core/Game/Analytics/RecordingAnalyticsProvider.h"
#include "Core/Game/Analytics/ResourceEvent.h"
#include "Core/Game/Server/Testing/CatalogueTestContext.h"
#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Game/Purchases/Ports/IPurchasesMenus.h"
#include "Game/Quests/QuestsGameInstaller.h"
#include "Game/Quests/UIQuestsAdapter.h"
#include "Game/Root/Testing/RecordingCurrency.h"
#include "Game/Root/Testing/RecordingSaveService.h"
#include "Game/Root/Testing/RecordingSession.h"
#include "Game/UI/DefaultGenericPopupController.h"
#include "Game/UI/DefaultMainMenuController.h"
#include "Modules/Quests/Runtime/Primary/BrovanQuestSystem.h"
#include "Modules/Quests/Runtime/Primary/QuestClaimedEvent.h"
#include "Modules/Quests/Runtime/Primary/QuestsModuleInstaller.h"
#include "Modules/Quests/Runtime/Secondary/IBrovanUIQuestListener.h"
#include "Modules/Zones/Runtime/Primary/IResourcesEffectsService.h"
#include "packages/quests/Runtime/Primary/QuestGroupController.h"
#include "packages/quests/Testing/QuestTestData.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan;
using Game::Testing::CallTrace;
using Game::Testing::TracePart;
using Quests::BrovanQuestSystem;
using Tamsel::Quests::Testing::Counters;
using Tamsel::Quests::Testing::Row;
using ::testing::ElementsAre;
using Strings = std::vector<std::string>;

// The loading popup, the reward's effects and the claim's listener in one trace. The popup's animations end
// when the test says; a flight lands when the test says.
struct Screens : TracePart,
                 Game::Purchases::IPurchasesMenus,
                 Zones::IResourcesEffectsService,
                 Quests::IBrovanUIQuestListener {
    explicit Screens(CallTrace& calls) : TracePart(calls, "screen") {}
    void ShowLoadingPopup(std::function<void()> onShown) override {
        Record("show loading popup");
        shown = std::move(onShown);
    }
    void HideLoadingPopup(std::function<void()> onHidden) override {
        Record("hide loading popup");
        hidden = std::move(onHidden);
    }
    void Initialize() override {}
    void Dispose() override {}
    void AddCurrencyAnimatedFromUiPoint(Zones::eResourceType type, double amount, const glm::vec2& from,
                                        const std::string& itemType, std::function<void()> onLanded) override {
        Record("fly " + Name(type) + " " + std::to_string(static_cast<long long>(amount)) + " " + itemType + " from " +
               std::to_string(static_cast<int>(from.x)) + "," + std::to_string(static_cast<int>(from.y)));
        landing = [this, type, amount, itemType, onLanded] {
            if (type == Zones::eResourceType::MONEY && money) money->AddAmount(amount, itemType, itemType, "");
            if (onLanded) onLanded();
        };
    }
    void AddCurrencyAnimatedFromWorldPosition(Zones::eResourceType, double, const glm::vec3&,
                                              const std::string&) override {}
    void ShowCurrencyExplosion(Zones::eResourceType type) override { Record("burst " + Name(type)); }
    Platform::Tween::Tween AddMembershipExpAnimated(const glm::vec2&) override { return {}; }
    Platform::Tween::Tween AddPrestigeExpAnimated(const glm::vec2&) override { return {}; }
    void OnQuestClaimedSuccess() override { Record("menu success, active " + (active ? active() : "")); }
    void OnQuestClaimedError() override { Record("menu error"); }

    static std::string Name(Zones::eResourceType type) {
        return type == Zones::eResourceType::MONEY ? "money" : type == Zones::eResourceType::GEMS ? "gems" : "tokens";
    }
    static void Run(std::function<void()>& step) {
        auto done = std::exchange(step, nullptr);
        if (done) done();
    }

    std::function<void()> shown, hidden, landing;
    Tamsel::Currency::ICurrencyController* money = nullptr;
    std::function<std::string()> active;
};

// A data folder with the quest texts and the error popup's.
class Texts {
public:
    Texts() {
        previous = Platform::Engine::Application::dataPath();
        Platform::Engine::WriteFileAtomic(folder / "Localization" / "EN.json", R"({
            "UI": {"UI_CLAIM_QUEST_ERROR_TITLE": "Not claimed", "UI_CLAIM_QUEST_ERROR": "Try later",
                   "UI_CONTINUE": "Continue"},
            "QUEST": {"Q_ONE": "Win {0} cases", "Q_ONE_SINGLE": "Win a case", "Q_PLAIN": "Reach {0} in {1}",
                      "Q_TEN": "Serve {0} clients"}})");
        Platform::Engine::Application::SetDataPath(folder.path());
        Platform::Localization::Localization::Reset();
    }
    ~Texts() {
        Platform::Engine::Application::SetDataPath(previous);
        Platform::Localization::Localization::Reset();
    }

private:
    Platform::Testing::TemporaryFolder folder{"brovan_quest_texts"};
    std::filesystem::path previous;
};

nlohmann::ordered_json QuestRow(const std::string& id, const Strings& resources, const std::vector<int>& amounts,
                                bool resolvedAtServer = false) {
    return {{"id", id},
            {"resolved_at_server", resolvedAtServer},
            {"reward_resource", resources},
            {"reward_amount", amounts}};
}

class QuestsGame : public ::testing::Test {
protected:
    static constexpr const char* Secret = "quests-game-secret";
    static void SetUpTestSuite() {
        // Ordered: the server hands out the groups in the order of the sheet.
        nlohmann::ordered_json groups = nlohmann::ordered_json::object();
        for (const auto& [id, quests] : std::vector<std::pair<std::string, Strings>>{{"MAIN_GROUP", {"Q_MAIN"}},
                                                                                     {"G1", {}},
                                                                                     {"G2", {"Q_MONEY", "Q_GEMS"}},
                                                                                     {"G3", {"Q_MIXED", "Q_SERVER"}}})
            groups[id] = {{"id", id},
                          {"start_date", 0},
                          {"end_date", 2147483647},
                          {"active_on_register", true},
                          {"quests", quests}};
        nlohmann::ordered_json quests = nlohmann::ordered_json::object();
        for (const auto& row : {QuestRow("Q_MAIN", {"gems"}, {1}), QuestRow("Q_MONEY", {"money"}, {500}),
                                QuestRow("Q_GEMS", {"gems"}, {7}),
                                QuestRow("Q_MIXED", {"money", "gems", "money", "money"}, {100, 2, 50, 25}),
                                QuestRow("Q_SERVER", {"gems"}, {3}, true)})
            quests[row["id"].get<std::string>()] = row;
        const nlohmann::ordered_json bundle = {{"gameData",
                                                {{"resources", {{"gems", {{"id", "gems"}, {"premium", true}}}}},
                                                 {"questGroups", groups},
                                                 {"quests", quests}}}};
        server = std::make_unique<Tamsel::Core::Tests::LocalGameServer>(Secret, bundle.dump());
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        ASSERT_TRUE(server->started());
        server->Reset();
        context = std::make_unique<Tamsel::Core::Tests::CatalogueTestContext>(
            *server, Secret, [this](Platform::DI::DiContainer& c) {
                c.Bind<Tamsel::Statistics::IStatisticsSystem>().FromInstance(counters);
                c.Bind<Session::ISessionService>().FromInstance(session);
                c.Bind<Tamsel::Save::ISaveService>().FromInstance(save);
                c.Bind<Currency::ICurrencyService>().FromInstance(currency);
                c.Bind<Game::Purchases::IPurchasesMenus>().FromInstance(screens);
                c.Bind<Zones::IResourcesEffectsService>().FromInstance(screens);
                c.Bind<Game::UI::IGenericPopupController>().FromInstance(popups);
                c.Bind<Game::UI::IMainMenuController>().To<Game::UI::DefaultMainMenuController>().AsSingle();
                Quests::QuestsModuleInstaller().InstallBindings(c);
                Game::Quests::QuestsGameInstaller().InstallBindings(c);
            });
        for (const char* id : {"Q_MAIN", "Q_MONEY", "Q_GEMS", "Q_MIXED"})
            context->gameData->SetQuest(id, Row(id, {{"GLOBAL", "A", 1}}));
        context->gameData->SetQuest("Q_SERVER", Row("Q_SERVER", {{"GLOBAL", "A", 1}}, true));
        // The rewards as the server's bundle holds them.
        Reward("Q_MAIN", {"gems"}, {1});
        Reward("Q_MONEY", {"money"}, {500});
        Reward("Q_GEMS", {"gems"}, {7});
        Reward("Q_MIXED", {"money", "gems", "money", "money"}, {100, 2, 50, 25});
        Reward("Q_SERVER", {"gems"}, {3});
        ASSERT_TRUE(context->RegisterPlayer());
        screens.money = &currency.money;
        screens.active = [this] {
            auto* group = System().ActiveQuestGroup();
            return group ? group->Id() : std::string("none");
        };
        counters.SetInt("A", 1);
        System().Initialize(Strings{});
        calls.trace.clear();
        context->calls->analytics.Clear();
        server->TakeLog();
    }

    void Reward(const std::string& id, const Strings& resources, const std::vector<std::int32_t>& amounts) {
        auto row = context->gameData->GetQuest(id);
        row->reward_resource = resources;
        row->reward_amount = amounts;
    }

    BrovanQuestSystem& System() { return context->calls->container.Resolve<BrovanQuestSystem>(); }
    Game::Quests::UIQuestsAdapter& Adapter() {
        return context->calls->container.Resolve<Game::Quests::UIQuestsAdapter>();
    }

    // Claims as the quests menu does and steps frames until the server has answered (the popup starts hiding).
    void ClaimAndAwaitAnswer(const std::string& groupId, const std::string& questId) {
        Tamsel::Quests::QuestController* quest = System().GetQuestGroup(groupId)->Find(questId);
        ASSERT_NE(quest, nullptr) << questId;
        server->TakeLog();
        Adapter().ClaimQuest(*quest, &screens);
        EXPECT_TRUE(server->TakeLog().empty()) << "nothing is sent before the popup is shown";
        Screens::Run(screens.shown);
        ASSERT_TRUE(context->calls->RunUntil([this] { return static_cast<bool>(screens.hidden); }));
    }
    Strings Analytics() const {
        Strings seen;
        for (const auto& e : context->calls->analytics.Events()) {
            if (const auto* claimed = dynamic_cast<const Quests::QuestClaimedEvent*>(e.get()))
                seen.push_back("claimed " + claimed->Name);
            else if (const auto* resource = dynamic_cast<const Tamsel::Analytics::ResourceEvent*>(e.get()))
                seen.push_back("resource " + resource->ItemType + " " + resource->ItemId + " " +
                               std::to_string(resource->ResourceAmount) + " " + resource->ResourceType);
            else if (const auto* design = dynamic_cast<const Tamsel::Analytics::DesignEvent*>(e.get());
                     design && design->Categories.size() == 2 && design->Categories[0] == "GainHC")
                seen.push_back("design " + design->Name + " " + design->Categories.at(0) + "/" +
                               design->Categories.at(1) + " " + std::to_string(static_cast<int>(*design->Value)));
        }
        return seen;
    }
    int Gems() const { return context->player->resources().at("gems").Value(); }

    CallTrace calls;
    Counters counters;
    Game::Testing::RecordingSession session{calls, "session"};
    Game::Testing::RecordingSaveService save{calls, "save"};
    Game::Testing::RecordingCurrency currency{calls, "currency"};
    Screens screens{calls};
    Game::UI::DefaultGenericPopupController popups;
    std::unique_ptr<Tamsel::Core::Tests::CatalogueTestContext> context;
    static std::unique_ptr<Tamsel::Core::Tests::LocalGameServer> server;
};

std::unique_ptr<Tamsel::Core::Tests::LocalGameServer> QuestsGame::server;

TEST_F(QuestsGame, TheActiveGroupIsTheFirstInTheServersOrderThatHoldsAQuestLeavingOutTheMainGroups) {
    EXPECT_EQ(context->dynamicData->QuestsGroups(), (Strings{"MAIN_GROUP", "G1", "G2", "G3"}));
    ASSERT_NE(System().ActiveQuestGroup(), nullptr);
    EXPECT_EQ(System().ActiveQuestGroup()->Id(), "G2");
    EXPECT_EQ(System().ActiveMainQuestGroup(), nullptr) << "the player has no \"BROVAN2_MAIN_GROUP\"";
    EXPECT_EQ(System().IsAnyQuestCompleted(), System().ActiveQuestGroup()->Find("Q_MONEY")) << "the first in order";
    EXPECT_TRUE(System().IsQuestActive(*System().ActiveQuestGroup()->Find("Q_GEMS")));
    EXPECT_FALSE(System().IsQuestActive(*System().GetQuestGroup("G3")->Find("Q_MIXED")));

    auto& mainMenu = dynamic_cast<Game::UI::DefaultMainMenuController&>(
        context->calls->container.Resolve<Game::UI::IMainMenuController>());
    mainMenu.RefreshQuestButton();
    EXPECT_TRUE(mainMenu.questCompleted);
    counters.SetInt("A", 0);
    System().RefreshActiveQuestGroup();
    mainMenu.RefreshQuestButton();
    EXPECT_FALSE(mainMenu.questCompleted);
    EXPECT_EQ(System().IsAnyQuestCompleted(), nullptr);

    // A quest of the active group completing chooses the active group again and refreshes the button.
    counters.SetInt("A", 1);
    const int refreshes = mainMenu.questButtonRefreshes;
    System().RefreshAllGroups();
    EXPECT_TRUE(mainMenu.questCompleted);
    EXPECT_GT(mainMenu.questButtonRefreshes, refreshes);
}

TEST_F(QuestsGame, AQuestTextTakesItsTargetAndItsSingleFormForATargetOfOne) {
    Texts texts;
    struct Case {
        const char* description;
        std::int32_t target;
        const char* text;
    };
    const Case cases[] = {
        {"Q_ONE", 1, "Win a case"},        {"Q_ONE", 3, "Win 3 cases"},
        {"Q_PLAIN", 1, "Reach 1 in {1}"}, // no "_SINGLE" form; only "{0}" is filled
        {"Q_TEN", 10, "Serve 10 clients"}, {"Q_MISSING", 2, "Q_MISSING"},
    };
    auto row = context->gameData->GetQuest("Q_GEMS");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.description) + " " + std::to_string(c.target));
        row->description = c.description;
        row->goal_value = {c.target};
        EXPECT_EQ(System().GetQuestDescription("Q_GEMS"), c.text);
    }
    EXPECT_EQ(System().GetQuestDescription("NO_SUCH_ROW"), "");
}

TEST_F(QuestsGame, AMoneyQuestFliesFromTheCentreAndIsCreditedAsQuestsWithTheGameSavedAgainOnceItLands) {
    ClaimAndAwaitAnswer("G2", "Q_MONEY");
    EXPECT_THAT(calls.trace, ElementsAre("screen show loading popup", "save Save", "screen hide loading popup"));
    EXPECT_EQ(Analytics(), (Strings{"claimed Q_MONEY", "resource Quest Q_MONEY 500 money"}));
    EXPECT_TRUE(context->dynamicData->GetQuest("Q_MONEY")->is_claimed.Value());
    Screens::Run(screens.hidden);
    Screens::Run(screens.landing);
    EXPECT_THAT(calls.trace, ElementsAre("screen show loading popup", "save Save", "screen hide loading popup",
                                         "screen burst money", "screen fly money 500 Quests from 0,0",
                                         "screen menu success, active G2", "money 500 Quests Quests", "save Save"));
    EXPECT_EQ(System().ActiveQuestGroup()->Find("Q_MONEY"), nullptr);
}

TEST_F(QuestsGame, AGemsQuestOnlyFliesTheGemsTheServerGranted) {
    ClaimAndAwaitAnswer("G2", "Q_GEMS");
    EXPECT_EQ(Gems(), 57) << "the new player's 50 and the reward, from the reply";
    Screens::Run(screens.hidden);
    Screens::Run(screens.landing);
    EXPECT_EQ(calls.Only({"screen burst", "screen fly", "money", "save"}),
              (Strings{"save Save", "screen burst gems", "screen fly gems 7 Quests from 0,0"}))
        << "no money, and nothing more to save";
    EXPECT_EQ(Analytics(), (Strings{"claimed Q_GEMS", "resource Quest Q_GEMS 7 gems", "design Q_GEMS GainHC/QUEST 7"}));
}

TEST_F(QuestsGame, EveryMoneyRewardOfARowIsCreditedAndTheFirstFlies) {
    ClaimAndAwaitAnswer("G3", "Q_MIXED");
    Screens::Run(screens.hidden);
    EXPECT_EQ(calls.Only({"screen fly", "money"}),
              (Strings{"money 50 Quests Quests", "money 25 Quests Quests", "screen fly money 100 Quests from 0,0"}));
    Screens::Run(screens.landing);
    EXPECT_EQ(calls.Only({"money", "save"}), (Strings{"save Save", "money 50 Quests Quests", "money 25 Quests Quests",
                                                      "money 100 Quests Quests", "save Save"}));
    EXPECT_EQ(Gems(), 52);
}

TEST_F(QuestsGame, ClaimingTheActiveGroupsLastQuestMakesTheNextGroupActiveBeforeTheMenuHears) {
    for (const char* quest : {"Q_MONEY", "Q_GEMS"}) {
        SCOPED_TRACE(quest);
        ClaimAndAwaitAnswer("G2", quest);
        Screens::Run(screens.hidden);
        Screens::Run(screens.landing);
    }
    EXPECT_EQ(calls.Only({"screen menu"}),
              (Strings{"screen menu success, active G2", "screen menu success, active G3"}));
    EXPECT_EQ(System().GetQuestGroup("G2")->TotalQuests(), 0);
    EXPECT_EQ(System().ActiveQuestGroup()->Id(), "G3");
}

TEST_F(QuestsGame, AFailedClaimHidesTheLoadingPopupThenShowsTheErrorAndKeepsTheQuest) {
    Texts texts;
    ClaimAndAwaitAnswer("G3", "Q_SERVER"); // the server has not completed it
    EXPECT_TRUE(popups.shown.empty()) << "the popup waits for the loading popup to hide";
    Screens::Run(screens.hidden);
    ASSERT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(popups.shown[0].title, "Not claimed");
    EXPECT_EQ(popups.shown[0].message, "Try later");
    EXPECT_EQ(popups.shown[0].confirm, "Continue");
    EXPECT_FALSE(popups.shown[0].hasCallback);
    EXPECT_FALSE(popups.shown[0].showCloseButton);
    EXPECT_TRUE(popups.shown[0].showIcon);
    EXPECT_THAT(calls.trace,
                ElementsAre("screen show loading popup", "screen hide loading popup", "screen menu error"));
    EXPECT_NE(System().GetQuestGroup("G3")->Find("Q_SERVER"), nullptr);
    EXPECT_TRUE(Analytics().empty());

    // Completed on the server, it is claimed like any other.
    ASSERT_FALSE(
        server->Control({{"action", "complete_quest"}, {"id_user", context->player->Id()}, {"quest_id", "Q_SERVER"}})
            .is_null());
    ClaimAndAwaitAnswer("G3", "Q_MIXED"); // a reply that brings the completion
    Screens::Run(screens.hidden);
    ClaimAndAwaitAnswer("G3", "Q_SERVER");
    Screens::Run(screens.hidden);
    EXPECT_EQ(calls.Only({"screen menu"}),
              (Strings{"screen menu error", "screen menu success, active G2", "screen menu success, active G2"}));
}

TEST_F(QuestsGame, AClaimNoGroupCanSendIsAnErrorAtOnce) {
    Tamsel::Quests::QuestController* quest = System().GetQuestGroup("G2")->Find("Q_MONEY");
    Adapter().ClaimQuest(*quest, &screens);
    System().ClaimQuest("NOT_HELD");
    EXPECT_THAT(calls.trace, ElementsAre("screen show loading popup", "screen hide loading popup"))
        << "a claim no group can send is an error at once, so nobody waits on it";
    Screens::Run(screens.hidden);
    EXPECT_EQ(calls.Only({"screen menu"}), Strings{"screen menu error"});
}

} // namespace
