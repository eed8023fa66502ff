/*
 * Runs quest claims from the UI adapter through the quest system to a local server and back, with
 * recording doubles in place of the screens, the currency and the saves. The server is built once
 * for the suite and reset for each test, while the client context and its player are made anew.
 * Screens keeps the callback of each popup and flight until the test runs it, so a test can check
 * the state between two steps. SetUp fills the client's quest rows, registers the player and only
 * then initializes the quests, and last clears what all this recorded.
 */
#pragma once

// The game's quests against the local game server, whose new player gets the fixture's groups in the order
// "MAIN_GROUP", "G1" (no quest), "G2", "G3", with what the player sees of a claim (the loading popup, the
// reward's flight, the error popup), the money, the analytics and the saves recorded in one trace.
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

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::QuestsTesting {

using Game::Testing::CallTrace;
using Game::Testing::TracePart;
using Quests::BrovanQuestSystem;
using Tamsel::Quests::Testing::Counters;
using Tamsel::Quests::Testing::Row;
using Strings = std::vector<std::string>;

// The loading popup, the reward's effects and the claim's listener in one trace. The popup's animations end
// when the test says; a flight lands when the test says.
struct Screens : TracePart,
                 Game::Purchases::IPurchasesMenus,
                 Zones::IResourcesEffectsService,
                 Quests::IBrovanUIQuestListener {
    explicit Screens(CallTrace& calls) : TracePart(calls, "screen") {}
    // Nothing goes on until the test runs the kept callback; the adapter sends the claim from it.
    void ShowLoadingPopup(std::function<void()> onShown) override {
        Record("show loading popup");
        shown = std::move(onShown);
    }
    // Both outcomes of a claim end here, so a filled callback also tells that the answer has come.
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
        // The arguments are copied into the step, since it runs long after this call has returned.
        landing = [this, type, amount, itemType, onLanded] {
            // The money is added before the callback runs, so a save made by the callback already
            // holds it. Gems are not added here: they come with the server's reply.
            if (type == Zones::eResourceType::MONEY && money) money->AddAmount(amount, itemType, itemType, "");
            if (onLanded) onLanded();
        };
    }
    void AddCurrencyAnimatedFromWorldPosition(Zones::eResourceType, double, const glm::vec3&,
                                              const std::string&) override {}
    void ShowCurrencyExplosion(Zones::eResourceType type) override { Record("burst " + Name(type)); }
    Platform::Tween::Tween AddMembershipExpAnimated(const glm::vec2&) override { return {}; }
    Platform::Tween::Tween AddPrestigeExpAnimated(const glm::vec2&) override { return {}; }
    // Asks for the active group at the moment the menu is told, which lets a test prove that the
    // group changed before the menu heard.
    void OnQuestClaimedSuccess() override { Record("menu success, active " + (active ? active() : "")); }
    void OnQuestClaimedError() override { Record("menu error"); }

    static std::string Name(Zones::eResourceType type) {
        return type == Zones::eResourceType::MONEY ? "money" : type == Zones::eResourceType::GEMS ? "gems" : "tokens";
    }
    // The step is emptied before it runs, so a step that asks for the same popup again keeps its
    // new callback, and running a step twice does nothing the second time.
    static void Run(std::function<void()>& step) {
        auto done = std::exchange(step, nullptr);
        if (done) done();
    }

    // Steps waiting for the test; an empty one means that nothing waits. A second call of the same
    // kind replaces the first one's callback.
    std::function<void()> shown, hidden, landing;
    // Not owned. While it is null, a money flight lands without crediting anything.
    Tamsel::Currency::ICurrencyController* money = nullptr;
    std::function<std::string()> active;
};

// A data folder with the quest texts and the error popup's.
class Texts {
public:
    // The file is written and the path set before the localization is reset, so texts loaded
    // afterwards come from this folder. "Q_ONE" has a "_SINGLE" form and "Q_PLAIN" has none, which
    // gives the tests both ways to handle a target of 1.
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
    // The body runs before the members are destroyed, so the old path is back before the temporary
    // folder goes.
    ~Texts() {
        Platform::Engine::Application::SetDataPath(previous);
        Platform::Localization::Localization::Reset();
    }

private:
    Platform::Testing::TemporaryFolder folder{"brovan_quest_texts"};
    std::filesystem::path previous;
};

// Resources and amounts pair up by position: {"money", "gems"} with {100, 2} means 100 money and 2
// gems.
nlohmann::ordered_json QuestRow(const std::string& id, const Strings& resources, const std::vector<int>& amounts,
                                bool resolvedAtServer = false) {
    return {{"id", id},
            {"resolved_at_server", resolvedAtServer},
            {"reward_resource", resources},
            {"reward_amount", amounts}};
}

class QuestsGameFixture : public ::testing::Test {
protected:
    static constexpr const char* Secret = "quests-game-secret";
    // Builds the server's bundle once; its groups and quests stay the same for the whole suite.
    static void SetUpTestSuite() {
        // Ordered: the server hands out the groups in the order of the sheet.
        nlohmann::ordered_json groups = nlohmann::ordered_json::object();
        // "G1" is empty so that the choice of the active group has something to pass over, and
        // "G2" holds two quests so that claiming one does not yet empty it.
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
        // "Q_MIXED" has money at positions 0, 2 and 3 with gems between them, to tell the reward
        // that flies from those credited directly. "Q_SERVER" is the one quest resolved at the
        // server, so the client's counters are not enough to claim it.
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
    // Ends the server with the suite instead of leaving it to the destruction of statics at
    // program exit.
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        ASSERT_TRUE(server->started());
        // The server is shared, so what an earlier test claimed must be wiped before a new player
        // registers.
        server->Reset();
        context = std::make_unique<Tamsel::Core::Tests::CatalogueTestContext>(
            *server, Secret, [this](Platform::DI::DiContainer& c) {
                c.Bind<Tamsel::Statistics::IStatisticsSystem>().FromInstance(counters);
                c.Bind<Session::ISessionService>().FromInstance(session);
                c.Bind<Tamsel::Save::ISaveService>().FromInstance(save);
                c.Bind<Currency::ICurrencyService>().FromInstance(currency);
                // One object serves both interfaces, which puts popups and flights in the same
                // trace in the order they happen.
                c.Bind<Game::Purchases::IPurchasesMenus>().FromInstance(screens);
                c.Bind<Zones::IResourcesEffectsService>().FromInstance(screens);
                BindPopups(c);
                c.Bind<Game::UI::IMainMenuController>().To<Game::UI::DefaultMainMenuController>().AsSingle();
                Quests::QuestsModuleInstaller().InstallBindings(c);
                Game::Quests::QuestsGameInstaller().InstallBindings(c);
            });
        // Each quest has a single goal on counter "A" with a target of 1, so setting "A" to 1
        // completes them and 0 leaves them open.
        for (const char* id : {"Q_MAIN", "Q_MONEY", "Q_GEMS", "Q_MIXED"})
            context->gameData->SetQuest(id, Row(id, {{"GLOBAL", "A", 1}}));
        context->gameData->SetQuest("Q_SERVER", Row("Q_SERVER", {{"GLOBAL", "A", 1}}, true));
        // The rewards as the server's bundle holds them.
        Reward("Q_MAIN", {"gems"}, {1});
        // These amounts must match the server's bundle: the adapter shows and credits money from
        // the client's row, while gems come from the server.
        Reward("Q_MONEY", {"money"}, {500});
        Reward("Q_GEMS", {"gems"}, {7});
        Reward("Q_MIXED", {"money", "gems", "money", "money"}, {100, 2, 50, 25});
        Reward("Q_SERVER", {"gems"}, {3});
        // Registration comes before the quests are initialized, because the new player's groups
        // come from the server.
        ASSERT_TRUE(context->RegisterPlayer());
        screens.money = &currency.money;
        // Read through a callback, not stored, since the active group changes as claims empty it.
        // With no active group the trace says "none".
        screens.active = [this] {
            auto* group = System().ActiveQuestGroup();
            return group ? group->Id() : std::string("none");
        };
        // Set before the quests are made, so they already count as completed when a test begins.
        counters.SetInt("A", 1);
        System().Initialize(Strings{});
        // Drops the records of the setup, so that a test's expected trace starts with its own
        // first step.
        calls.trace.clear();
        context->calls->analytics.Clear();
        server->TakeLog();
    }

    // Changes the client's row in place, so the row must have been set beforehand.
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
        // The player must hold the group; only the quest is checked. A failed assertion here
        // leaves this helper, not the calling test.
        Tamsel::Quests::QuestController* quest = System().GetQuestGroup(groupId)->Find(questId);
        ASSERT_NE(quest, nullptr) << questId;
        // Empties the log, so the check after the claim sees only what the claim itself sent.
        server->TakeLog();
        Adapter().ClaimQuest(*quest, &screens);
        EXPECT_TRUE(server->TakeLog().empty()) << "nothing is sent before the popup is shown";
        // Stands for the end of the popup's opening animation and lets the claim go to the server.
        Screens::Run(screens.shown);
        // The hide callback is left for the caller to run. It must be run before the next claim,
        // since one still waiting would end that claim's wait before its answer came.
        ASSERT_TRUE(context->calls->RunUntil([this] { return static_cast<bool>(screens.hidden); }));
    }
    // Flattens the events to strings in the order they were sent, such as "claimed Q_GEMS", then
    // "resource Quest Q_GEMS 7 gems", then "design Q_GEMS GainHC/QUEST 7". Events of other kinds,
    // and design events outside "GainHC", are left out so they cannot upset an exact comparison.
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

    // Declared before the doubles, which take a reference to it as they are constructed.
    CallTrace calls;
    Counters counters;
    Game::Testing::RecordingSession session{calls, "session"};
    Game::Testing::RecordingSaveService save{calls, "save"};
    Game::Testing::RecordingCurrency currency{calls, "currency"};
    Screens screens{calls};
    Game::UI::DefaultGenericPopupController popups;
    // Declared after the doubles, so it is destroyed before them and its container never outlives
    // the instances bound in it.
    std::unique_ptr<Tamsel::Core::Tests::CatalogueTestContext> context;
    // Static because the suite's tests share it; SetUp resets it for each one.
    static inline std::unique_ptr<Tamsel::Core::Tests::LocalGameServer> server;

protected:
    // The generic popup the adapter's error shows on: the recording one, unless a test puts a real one there.
    virtual void BindPopups(Platform::DI::DiContainer& c) {
        // Called for SetUp and not from a constructor, so an override in a derived fixture takes
        // effect.
        c.Bind<Game::UI::IGenericPopupController>().FromInstance(popups);
    }
};

} // namespace Tamsel::Brovan::QuestsTesting
