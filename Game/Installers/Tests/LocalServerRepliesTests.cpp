#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Game/Model/BrovanGameDynamicModel.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Modules/User/Runtime/Primary/BrovanUserModel.h"
#include "Platform/Http/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Tamsel::Brovan;
using namespace std::chrono_literals;

// The members of a registration or login reply that these models take: a call object holds the long-lived
// profile and dynamic model under "player" and "dynamicData", so that reading the reply fills them in place.
struct AccountReply {
    struct Bundle {
        std::string bundleName;
        std::string crc;
        static void Describe(Tamsel::Json::Members<Bundle>& m) {
            m("bundleName", &Bundle::bundleName);
            m("crc", &Bundle::crc);
        }
    };

    int result = 0;
    std::string session;
    Bundle gameDataBundle;
    User::BrovanUserModel* player = nullptr;
    Game::BrovanGameDynamicModel* dynamicData = nullptr;

    static void Describe(Tamsel::Json::Members<AccountReply>& m) {
        m("result", &AccountReply::result);
        m("session", &AccountReply::session);
        m("gameDataBundle", &AccountReply::gameDataBundle);
        m.Property(
            "player", [](const AccountReply& r) -> const User::BrovanUserModel& { return *r.player; },
            [](AccountReply& r) -> User::BrovanUserModel& { return *r.player; });
        m.Property(
            "dynamicData", [](const AccountReply& r) -> const Game::BrovanGameDynamicModel& { return *r.dynamicData; },
            [](AccountReply& r) -> Game::BrovanGameDynamicModel& { return *r.dynamicData; });
    }
};

class LocalServerReplies : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.started());
        // The first login is answered by a scripted reply that changes the player's gems.
        ASSERT_TRUE(server.Fault({{"route", "User/Login"},
                                  {"mode", "json"},
                                  {"result", 1},
                                  {"errorCode", 99},
                                  {"members", {{"player", {{"resources", {{"gems", 75}}}}}}}}));
        base = server.baseUrl();
    }

    std::optional<Platform::Http::Response> Exchange(Platform::Http::Request request) {
        std::optional<Platform::Http::Response> response;
        http.Send(std::move(request), [&response](const Platform::Http::Response& r) { response = r; });
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!response && std::chrono::steady_clock::now() < deadline) {
            http.Poll();
            std::this_thread::sleep_for(1ms);
        }
        return response;
    }

    // A signed call as the client posts it, with the common members and these; the text of the reply.
    std::string Call(const std::string& route, const std::string& members) {
        const std::string data = R"({"version":0.1,"protocol_version":2,"os":"ANDROID","time_zone_diff":0)" +
                                 (members.empty() ? "" : "," + members) + "}";
        auto response = Exchange(Platform::Http::Request::PostForm(
            base + "index.php/" + route, {{"data", data}, {"data2", services.signer.Sign(data)}}));
        EXPECT_TRUE(response && response->IsSuccessStatus());
        return response ? response->body : std::string();
    }

    void Read(const std::string& reply) {
        auto status = services.json.json.PopulateObject(reply, call);
        ASSERT_TRUE(status) << status.Error().ToString();
        ASSERT_EQ(call.result, 1) << reply;
    }

    Tamsel::Core::Game::Base::Model::Testing::ModelTestServices services;
    Game::BrovanGameStaticModel gameData{services.Services()};
    Game::BrovanGameDynamicModel dynamicData{services.json.json};
    User::BrovanUserModel player{services.json.json};
    AccountReply call{0, {}, {}, &player, &dynamicData};
    Tamsel::Core::Tests::LocalGameServer server{"", Tamsel::Core::Tests::LocalGameServer::DemoBundleText()};
    std::string base;
    Platform::Http::HttpClient http;
};

TEST_F(LocalServerReplies, ARegistrationAndALoginFillTheProfileTheDynamicModelAndTheGameData) {
    const std::string device = R"("lang":"EN","country":"US","IDFA":"","IDFV":"")";
    auto main = dynamicData.GetMainCharacter();
    Read(Call("User/Register", R"("device":"test",)" + device));
    const std::string id = player.id_user;
    ASSERT_FALSE(id.empty());
    gameData.SetLocalUserId(id);

    // The main character under "MAIN_PLAYER" was filled in place, and its template is in the game data.
    EXPECT_EQ(dynamicData.GetMainCharacter(), main);
    EXPECT_EQ(main->id, "MAIN_PLAYER-" + id);
    EXPECT_TRUE(dynamicData.Characters().empty());

    // First launch: nothing cached, so the bundle the reply names comes from the bucket.
    const auto bundle = call.gameDataBundle;
    EXPECT_FALSE(gameData.UseBundleInCache(bundle.bundleName, bundle.crc));
    auto download = Exchange(Platform::Http::Request::Get(base + "bucket/" + bundle.bundleName));
    ASSERT_TRUE(download && download->IsSuccessStatus());
    ASSERT_TRUE(gameData.SetAndSave(bundle.bundleName, bundle.crc, download->body));
    EXPECT_NE(gameData.GetCharacter(main->templateId), nullptr);

    // Each change of a resource is heard once, however many replies carry it.
    std::vector<int> gems;
    auto subscription = player.resources().at("gems").Subscribe([&gems](const int& amount) { gems.push_back(amount); });
    const std::string login = R"("id_user":")" + id + R"(",)" + device;
    Read(Call("User/Login", login)); // the scripted reply: gems 75
    Read(Call("Test/Echo", ""));     // no "player": the profile stays as it is
    Read(Call("User/Login", login)); // gems 50 again
    Read(Call("User/Login", login)); // gems 50: no change, nothing heard
    EXPECT_EQ(gems, (std::vector<int>{50, 75, 50}));
    EXPECT_EQ(dynamicData.GetMainCharacter(), main);

    // The next launch finds the bundle in the cache by the reply's checksum and downloads nothing.
    services.Reopen();
    Game::BrovanGameStaticModel next(services.Services());
    EXPECT_EQ(next.LocalUserId(), id);
    EXPECT_TRUE(next.UseBundleInCache(bundle.bundleName, bundle.crc));
    EXPECT_NE(next.GetVip("VIP_MONEY"), nullptr);
}

} // namespace
