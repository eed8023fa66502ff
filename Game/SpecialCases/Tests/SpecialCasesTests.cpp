/*
 * Checks the two halves of special-case prizes: reading the claims that JSON data put into the
 * dynamic model, and building the claim call with its session and parameters. The first test needs
 * only a JSON system, while the second sets up a local server and a registered player before it
 * makes the call.
 */
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Core/Game/Server/Testing/CatalogueTestContext.h"
#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Game/Model/BrovanGameDynamicModel.h"
#include "Game/SpecialCases/CallSpecialCaseClaimPrize.h"
#include "Game/SpecialCases/SpecialCasePrizesService.h"
#include "Game/SpecialCases/SpecialCasesCallsInstaller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::SpecialCases;

TEST(SpecialCasePrizesServiceTest, ReadsTheClaimedPositionsTheServerSent) {
    Tamsel::Json::Testing::JsonTestSystem system;
    Tamsel::Brovan::Game::BrovanGameDynamicModel dynamicModel(system.json);
    // Positions 0 and 2 are claimed, so position 1 between them must read as unclaimed: the list
    // holds positions, not a count of prizes.
    ASSERT_TRUE(system.json.PopulateObject(R"({"special_cases":{"SPC_01_A":[0,2]}})", dynamicModel));
    SpecialCasePrizesService prizes(dynamicModel);
    EXPECT_TRUE(prizes.IsPrizeClaimed("SPC_01_A", 0));
    EXPECT_FALSE(prizes.IsPrizeClaimed("SPC_01_A", 1));
    EXPECT_TRUE(prizes.IsPrizeClaimed("SPC_01_A", 2));
    // A case id absent from the data answers false.
    EXPECT_FALSE(prizes.IsPrizeClaimed("SPC_02_A", 0));
}

TEST(CallSpecialCaseClaimPrizeTest, IsMadeWithTheSessionOfItsCreationAndItsTwoParameters) {
    const std::string secret = "special-cases-test-secret";
    Tamsel::Core::Tests::LocalGameServer server(secret);
    ASSERT_TRUE(server.started());
    Tamsel::Core::Tests::CatalogueTestContext context(
        server, secret, [](Platform::DI::DiContainer& c) { SpecialCasesCallsInstaller().InstallBindings(c); });
    // The call takes its session when it is created, so the player has to be registered before
    // Make.
    ASSERT_TRUE(context.RegisterPlayer());

    std::shared_ptr<CallSpecialCaseClaimPrize> call = context.Make<CallSpecialCaseClaimPrize>();
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->command(), "/SpecialCase/ClaimPrize");
    call->SetSpecialCaseId("SPC_01_A");
    call->SetPosition(2);

    std::vector<std::string> names;
    for (const auto& [name, value] : call->callParameters) names.push_back(name);
    // Comparing whole vectors also checks the order: the session comes first because it is added
    // at creation, ahead of both setters.
    EXPECT_EQ(names, (std::vector<std::string>{"session", "special_case_id", "position"}));
    const std::string* session = call->callParameters.find("session")->second.Text();
    ASSERT_NE(session, nullptr);
    EXPECT_FALSE(session->empty());
    EXPECT_EQ(*call->callParameters.find("special_case_id")->second.Text(), "SPC_01_A");
    EXPECT_EQ((std::pair{CallSpecialCaseClaimPrize::ERROR_CLAIM_NOT_POSSIBLE,
                         CallSpecialCaseClaimPrize::ERROR_PRIZE_NOT_FOUND}),
              (std::pair{50001, 50002}));
}

} // namespace
