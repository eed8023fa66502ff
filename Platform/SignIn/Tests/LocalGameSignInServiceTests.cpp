/*
 * Checks the local sign-in service against an account file in a temporary folder and a world
 * stepped by hand. A test writes the file or leaves it out, asks for a sign-in and then advances
 * the world, because the callback runs in a later frame. The fixture's `answer` holds the latest
 * result, and the next one overwrites it. The cases cover the file's content, the delay, signing
 * out, the server's proof and a service destroyed before it could answer.
 */
#include "Platform/SignIn/LocalGameSignInService.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using Platform::SignIn::LocalGameSignInService;
using Platform::SignIn::SignInResult;
using Platform::SignIn::SignInStatus;

class LocalSignIn : public ::testing::Test {
protected:
    Platform::Testing::TemporaryFolder folder{"brovan-signin"};
    Platform::Engine::World world;
    // Declared after the folder and the world it is built from; members are destroyed in reverse
    // order, so the world outlives the service as its constructor asks.
    LocalGameSignInService service{world, folder / "Account.json"};
    std::optional<SignInResult> answer;

    LocalGameSignInService::Callback Record() {
        return [this](const SignInResult& r) { answer = r; };
    }
    void WriteAccount(std::string_view text) { folder.Write("Account.json", text); }
};

TEST_F(LocalSignIn, TheAccountFileDecidesBothSignIns) {
    const struct {
        const char* file; // null: no file
        bool interactive;
        SignInStatus status;
        const char* id;
    } cases[] = {
        {nullptr, false, SignInStatus::SignInRequired, ""},
        {nullptr, true, SignInStatus::Canceled, ""},
        {R"({"userId":"player-7"})", false, SignInStatus::Success, "player-7"},
        {R"({"userId":"player-7"})", true, SignInStatus::Success, "player-7"},
        {R"({"userId":""})", false, SignInStatus::Failed, ""},
        {R"({"userId":"two words"})", true, SignInStatus::Failed, ""},
        {R"(["player-7"])", false, SignInStatus::Failed, ""},
        {"not json", false, SignInStatus::Failed, ""},
    };
    for (const auto& c : cases) {
        // Rows share one folder, so the previous row's file has to go; removing a file that is not
        // there is no error.
        std::filesystem::remove(folder / "Account.json");
        if (c.file) WriteAccount(c.file);
        // A fresh service for each row, so that a success in an earlier row cannot colour the
        // signed-in checks below.
        LocalGameSignInService local(world, folder / "Account.json");
        answer.reset();
        Platform::Engine::LogCapture capture;
        if (c.interactive)
            local.SignInInteractively(Record());
        else
            local.SignInSilently(Record());
        ASSERT_FALSE(answer) << "answers in a later frame";
        world.Step();
        ASSERT_TRUE(answer) << (c.file ? c.file : "no file");
        EXPECT_EQ(answer->status, c.status) << (c.file ? c.file : "no file") << " " << c.interactive;
        EXPECT_EQ(answer->userId, c.id);
        EXPECT_EQ(local.IsSignedIn(), c.status == SignInStatus::Success);
        EXPECT_EQ(local.UserId(), c.id);
    }
}

TEST_F(LocalSignIn, AnswersAfterTheDelayOfGameTime) {
    WriteAccount(R"({"userId":"player-7"})");
    service.delaySeconds = 2.0;
    service.SignInSilently(Record());
    world.RunUntil([&] { return world.time().time() >= 1.9; }, 600);
    EXPECT_FALSE(answer);
    world.RunUntil([&] { return answer.has_value(); }, 600);
    ASSERT_TRUE(answer);
    EXPECT_NEAR(world.time().time(), 2.0, 0.02);
}

TEST_F(LocalSignIn, SigningOutHoldsUntilTheNextInteractiveSignIn) {
    WriteAccount(R"({"userId":"player-7"})");
    service.SignOut();
    // The file names a valid account, so SignInRequired can come from the earlier SignOut alone.
    service.SignInSilently(Record());
    world.Step();
    EXPECT_EQ(answer->status, SignInStatus::SignInRequired);
    service.SignInInteractively(Record());
    world.Step();
    EXPECT_EQ(answer->status, SignInStatus::Success);
    service.SignInSilently(Record());
    world.Step();
    EXPECT_EQ(answer->status, SignInStatus::Success);
}

TEST_F(LocalSignIn, TheServersProofIsAKeyedDigestOfTheAccountAndTheTimeGivenOnlyWhileSignedIn) {
    // The same digest as the local server computes (Python's hmac over SHA-256).
    EXPECT_EQ(LocalGameSignInService::AuthCodeFor("proof-key", "player-7", 1767225600),
              "1767225600:d690fc5d168d1e1ad50a6b5a517da4e07796863dece6836dd42ce1064e950d0b");
    LocalGameSignInService keyed{world, folder / "Account.json", "proof-key"};
    WriteAccount(R"({"userId":"player-7"})");
    EXPECT_EQ(keyed.ServerAuthCode(), "") << "nobody signed in yet";
    keyed.SignInInteractively(Record());
    // Signed in as well, so the empty code it gives below comes from its missing key and not from
    // being signed out.
    service.SignInInteractively(Record());
    world.Step();
    const std::string code = keyed.ServerAuthCode();
    const auto colon = code.find(':');
    ASSERT_NE(colon, std::string::npos);
    // The wall clock's time is not known in advance, so it is taken from the code itself, ahead of
    // the colon, and the digest is made again from it.
    EXPECT_EQ(code, LocalGameSignInService::AuthCodeFor("proof-key", "player-7", std::stoll(code.substr(0, colon))));
    EXPECT_EQ(service.ServerAuthCode(), "") << "no key, no proof";
    keyed.SignOut();
    EXPECT_EQ(keyed.ServerAuthCode(), "");
}

TEST(LocalSignInLifetime, AServiceThatGoesAnswersNothing) {
    Platform::Testing::TemporaryFolder folder("brovan-signin");
    Platform::Engine::World world;
    bool called = false;
    auto service = std::make_unique<LocalGameSignInService>(world, folder / "Account.json");
    // Without an account file a live service would answer SignInRequired after one step, so three
    // silent steps show that the answer was dropped.
    service->SignInSilently([&](const SignInResult&) { called = true; });
    service.reset();
    world.Run(3);
    EXPECT_FALSE(called);
}

} // namespace
