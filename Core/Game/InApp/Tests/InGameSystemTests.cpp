// In-game purchases against the local game server, whose new player holds 50 gems and no tokens: "tokens" buys 5
// tokens for 30 gems, "dear" a builder for 80 gems, "free" nothing for nothing.
#include "Core/Game/Analytics/DesignEvent.h"
#include "Core/Game/Analytics/ResourceEvent.h"
#include "Core/Game/Base/Model/Static/InGameStaticModel.h"
#include "Core/Game/InApp/InGameSystem.h"
#include "Core/Game/Server/Calls/CallInGame.h"
#include "Core/Game/Server/Testing/CatalogueTestContext.h"
#include "Core/Game/Server/Testing/LocalGameServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Core::InApp;
using Tamsel::Core::Game::Base::Model::InGameStaticModel;
using Lines = std::vector<std::string>;

// Builds a row whose price is always in gems. A row made here and not listed in Offers is unknown
// to the server, which is how the "ghost" case is made.
std::shared_ptr<InGameStaticModel> Offer(const std::string& id, int price, const std::string& granted, int amount) {
    auto row = std::make_shared<InGameStaticModel>();
    row->id = id;
    row->code = "OFFERS";
    row->resource = "gems";
    row->amount = price;
    row->result_resource = granted;
    row->amount_result = amount;
    return row;
}

// Both the server's game data and the purchases are taken from this list, so the two sides can't
// drift apart. Against 50 gems, 30 is affordable and 80 is not.
const std::vector<std::shared_ptr<InGameStaticModel>> Offers = {
    Offer("tokens", 30, "teachertoken", 5), Offer("dear", 80, "builder", 1), Offer("free", 0, "teachertoken", 0)};

std::string Bundle() {
    nlohmann::json rows = nlohmann::json::object();
    for (const auto& row : Offers)
        rows[row->id] = {{"id", row->id},
                         {"code", row->code},
                         {"resource", row->resource},
                         {"amount", row->amount},
                         {"result_resource", row->result_resource},
                         {"amount_result", row->amount_result}};
    return nlohmann::json{{"gameData", {{"inGames", rows}}}}.dump();
}

// Each test gets a new player and a new purchase system on the suite's shared server. Purchases go
// out through the context's call factory, and the answers come in only while the context runs.
class InGamePurchases : public ::testing::Test {
protected:
    static constexpr const char* Secret = "ingame-test-secret";
    static void SetUpTestSuite() { server = std::make_unique<Tamsel::Core::Tests::LocalGameServer>(Secret, Bundle()); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        ASSERT_TRUE(server->started());
        server->Reset();
        context = std::make_unique<Tamsel::Core::Tests::CatalogueTestContext>(*server, Secret);
        ASSERT_TRUE(context->RegisterPlayer());
        system = std::make_unique<InGameSystem>(context->calls->factory, &context->calls->analytics);
        system->Initialize();
        // Registration and start-up leave events and requests behind; both are dropped so that a
        // test counts only its own.
        context->calls->analytics.Clear();
        server->TakeLog();
    }

    // Gives null for an id that is not in the list.
    std::shared_ptr<const InGameStaticModel> Row(const std::string& id) const {
        for (const auto& row : Offers)
            if (row->id == id) return row;
        return nullptr;
    }
    // A missing entry counts as 0, so a player who never held a token and one who holds none look
    // the same.
    long long Held(const std::string& resource) const {
        const auto& held = context->player->resources();
        auto found = held.find(resource);
        return found == held.end() ? 0 : found->second.Value();
    }
    // The purchase's own analytics, one line each.
    Lines Heard() const {
        using namespace Tamsel::Analytics;
        Lines lines;
        for (const auto& e : context->calls->analytics.Events()) {
            if (const auto* resource = dynamic_cast<const ResourceEvent*>(e.get())) {
                // The sign comes from the operation type: "-" for the price taken and "+" for what
                // is granted, with the amount itself written as reported.
                lines.push_back(std::string(resource->OperationType == ResourceEvent::EType::Addition ? "+" : "-") +
                                " " + resource->ItemType + " " + resource->ItemId + " " +
                                std::to_string(resource->ResourceAmount) + " " + resource->ResourceType);
            } else if (const auto* design = dynamic_cast<const DesignEvent*>(e.get())) {
                // Reports of the call engine carry "Server" as their first category and are no
                // part of the purchase.
                if (!design->Categories.empty() && design->Categories.front() == "Server") continue;
                std::string line = "design " + design->Name;
                for (const auto& category : design->Categories) line += " " + category;
                lines.push_back(line);
            }
        }
        return lines;
    }
    // Empties the server's log, so each call counts only the requests since the one before.
    std::size_t Requests() const {
        std::size_t count = 0;
        for (const auto& entry : server->TakeLog())
            if (entry.value("route", "") == "Buy/InGame") ++count;
        return count;
    }
    // Buys through the variant that hands back the finished call; its result and error code.
    std::optional<std::pair<int, int>> Buy(std::shared_ptr<const InGameStaticModel> row) {
        std::optional<std::pair<int, int>> ended;
        system->Purchase(std::move(row), "Shop", OnInGamePurchaseEnds([&](Tamsel::Core::CallInGame& call) {
                             ended = std::make_pair(call.result, call.errorCode);
                         }));
        // The outcome of the wait is not looked at here: if the purchase does not end in time the
        // optional stays empty, and the caller checks that.
        context->calls->RunUntil([&] { return ended.has_value(); });
        return ended;
    }

    std::unique_ptr<Tamsel::Core::Tests::CatalogueTestContext> context;
    // Declared after the context, so it is destroyed first, while the call factory and the
    // analytics it was given still exist.
    std::unique_ptr<InGameSystem> system;
    static std::unique_ptr<Tamsel::Core::Tests::LocalGameServer> server;
};

std::unique_ptr<Tamsel::Core::Tests::LocalGameServer> InGamePurchases::server;

// Buys each row with a new player and compares the answer, the state, the requests, the holdings
// and the reports.
TEST_F(InGamePurchases, EachPurchaseEndsWithTheServersAnswerAndOnlyAGrantIsReported) {
    const struct {
        const char* name;
        std::shared_ptr<const InGameStaticModel> row;
        nlohmann::json fault; // on "Buy/InGame"; null for none
        // 1 is a grant, 2 a refusal and 0 a call that got no reply. The system's state is ERROR
        // for both of the last two, so only this value tells them apart.
        int result;
        PURCHASE_RESULT state;
        // A dropped call is sent three times before it ends. A null row is refused without asking
        // the server, while a row the server lacks does cost a request.
        std::size_t requests;
        // "tokens" leaves 50 - 30 = 20 gems and gives 0 + 5 = 5 tokens; the other cases stay at 50
        // and 0.
        long long gems, tokens;
        // A grant reports the design event, then the price, then the goods, also when both amounts
        // are 0. A purchase that fails reports nothing.
        Lines heard;
    } cases[] = {
        {"granted",
         Row("tokens"),
         nullptr,
         1,
         PURCHASE_RESULT::SUCCESS,
         1,
         20,
         5,
         {"design tokens Shop InGame", "- Shop tokens 30 gems", "+ Shop tokens 5 teachertoken"}},
        {"granted with amounts 0",
         Row("free"),
         nullptr,
         1,
         PURCHASE_RESULT::SUCCESS,
         1,
         50,
         0,
         {"design free Shop InGame", "- Shop free 0 gems", "+ Shop free 0 teachertoken"}},
        {"not enough gems", Row("dear"), nullptr, 2, PURCHASE_RESULT::ERROR, 1, 50, 0, {}},
        {"a row the server lacks", Offer("ghost", 1, "gems", 1), nullptr, 2, PURCHASE_RESULT::ERROR, 1, 50, 0, {}},
        {"no reply past the call's tries",
         Row("tokens"),
         {{"route", "Buy/InGame"}, {"mode", "drop"}, {"count", 3}},
         0,
         PURCHASE_RESULT::ERROR,
         3,
         50,
         0,
         {}},
        {"no row", nullptr, nullptr, 2, PURCHASE_RESULT::ERROR, 0, 50, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->Reset();
        ASSERT_TRUE(context->RegisterPlayer());
        if (!c.fault.is_null()) {
            ASSERT_TRUE(server->Fault(c.fault));
        }
        // Registering the player above made requests and events of its own, which would otherwise
        // be counted with the purchase.
        server->TakeLog();
        context->calls->analytics.Clear();
        const auto ended = Buy(c.row);
        ASSERT_TRUE(ended.has_value());
        EXPECT_EQ(ended->first, c.result);
        EXPECT_EQ(system->LastPurchaseResult(), c.state);
        EXPECT_EQ(Requests(), c.requests);
        EXPECT_EQ(Held("gems"), c.gems);
        EXPECT_EQ(Held("teachertoken"), c.tokens);
        EXPECT_EQ(Heard(), c.heard);
    }
}

// Both early purchases are made before any frame runs, so the first can't have been answered when
// the second comes.
TEST_F(InGamePurchases, ASecondPurchaseWhileOneIsUnansweredIsIgnoredAndOneAfterARefusalIsAccepted) {
    Lines ends;
    system->Purchase(Row("dear"), "Shop",
                     [&](PURCHASE_RESULT r) { ends.push_back("dear " + std::string(ToString(r))); });
    // The state changes within the call to Purchase, not when the request goes out.
    EXPECT_EQ(system->LastPurchaseResult(), PURCHASE_RESULT::IN_PROCESS);
    system->Purchase(Row("tokens"), "Shop",
                     [&](PURCHASE_RESULT r) { ends.push_back("tokens " + std::string(ToString(r))); });
    // The ignored purchase must not replace the row of the one under way.
    EXPECT_EQ(system->InGame()->id, "dear");
    ASSERT_TRUE(context->calls->RunUntil([&] { return !ends.empty(); }));
    // Runs on for a while, so that a late callback of the second purchase would be seen.
    context->calls->RunFor(std::chrono::milliseconds(100));
    EXPECT_EQ(ends, Lines{"dear ERROR"}) << "the second never runs";
    EXPECT_EQ(Requests(), 1u);

    // A refusal frees the system for the next purchase just as a grant does.
    system->Purchase(Row("tokens"), "Shop",
                     [&](PURCHASE_RESULT r) { ends.push_back("tokens " + std::string(ToString(r))); });
    ASSERT_TRUE(context->calls->RunUntil([&] { return ends.size() == 2; }));
    EXPECT_EQ(ends.back(), "tokens SUCCESS");
    EXPECT_EQ(Held("teachertoken"), 5);
}

// The system is destroyed between the request and its answer; the answer must then reach neither
// the destroyed system nor the buyer's callback.
TEST_F(InGamePurchases, AnAnswerAfterTheSystemIsGoneTellsNobody) {
    bool told = false;
    system->Purchase(Row("tokens"), "Shop", [&](PURCHASE_RESULT) { told = true; });
    system.reset();
    // Waits on the call engine, since no callback will tell when the answer is in.
    ASSERT_TRUE(context->calls->RunUntil([&] { return !context->calls->engine->HasCallsInProgress(); }));
    EXPECT_FALSE(told);
    EXPECT_EQ(Held("teachertoken"), 5) << "the server granted it all the same";
}

} // namespace
