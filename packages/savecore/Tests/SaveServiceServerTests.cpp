/*
 * Runs the save service end to end against a local game server and its bucket. SetUp builds a new
 * context, registers a player and takes the session and id from the reply. The tests then save and
 * load through recording listeners, run the context until the expected events are in, and compare
 * them with the server's request log, its stored save time and the local file. The server is
 * shared by the suite and reset for each test. Reading the log also empties it, so a bare
 * Requests() marks where the next look begins.
 */
#include "Core/Game/Server/SecretSettings.h"
#include "Core/Game/Server/ServerTimeController.h"
#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Core/Game/Server/Testing/ServerCallsContext.h"
#include "Core/Game/Server/Tests/TestCalls.h"
#include "Core/Game/User/UserModel.h"
#include "packages/save/Runtime/Secondary/AESDataEncoder.h"
#include "packages/save/Tests/OpensslSaveKey.h"
#include "packages/savecore/Runtime/Primary/SaveCoreInstaller.h"
#include "packages/savecore/Runtime/Primary/SaveSettings.h"
#include "packages/savecore/Tests/SaveTestRoot.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Http/HttpClient.h"
#include "Platform/Testing/Shell.h"
#include "Platform/Testing/TemporaryFolder.h"
#include "Platform/Testing/WallClockWait.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Save;
using namespace std::chrono_literals;
using Tamsel::Core::Tests::LocalGameServer;
using Tamsel::Core::Tests::ServerCallsContext;
using Tests::RootJson;
using Tests::TestRoot;
using Strings = std::vector<std::string>;

constexpr std::string_view PassPhrase = "TestPassPhrase000001";
constexpr std::string_view Salt = "testsaltx";

// The save core wired as the game wires it, against the local game server, for a newly registered player.
class SaveServiceServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = std::make_unique<LocalGameServer>(""); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        ASSERT_TRUE(server->started()) << "the local game server did not start";
        server->Reset();
        Platform::Engine::Application::SetPersistentDataPath(folder.path());
        secrets.saveEncodeKey = PassPhrase;
        secrets.saveSalt = Salt;
        context = std::make_unique<ServerCallsContext>(server->baseUrl(), "", [this](Platform::DI::DiContainer& c) {
            Tamsel::Core::Tests::BindTestCalls(c);
            c.Bind<SaveSettings>().FromInstance(settings);
            c.Bind<Tamsel::Core::SecretSettings>().FromInstance(secrets);
            c.Bind<Platform::Engine::Preferences>().FromInstance(preferences);
            c.Bind<IPersistentModelGeneratorService<TestRoot>>().To<Tests::TestGenerator>().AsSingle();
            SaveCoreInstaller<TestRoot>().InstallBindings(c);
        });
        // Bucket downloads go to the local server as well, so its log shows them beside the calls.
        context->settings._S3BucketURL = server->baseUrl() + "bucket/";
        context->engine->requestTimeoutSeconds = 10.0f; // a loaded machine can keep the local server a few seconds
        service = &context->container.Resolve<SaveService<TestRoot>>();
        user = &context->container.Resolve<Tamsel::Core::User::UserModel>();
        clock = &context->container.Resolve<Tamsel::Core::ServerTimeController>();

        auto registration = context->Make<Tamsel::Core::Tests::CallTestRegister>();
        Tamsel::Core::Tests::Outcome outcome;
        registration->Call(outcome.Ok(), outcome.Fail());
        ASSERT_TRUE(context->RunUntil([&] { return outcome.done(); }));
        ASSERT_EQ(outcome.ok, 1);
        // Must be set before a save is sent: CallSaveData reads the session once, when it is
        // injected. The id set below goes into the bucket address instead.
        context->settings.SetSession(registration->session);
        user->id_user = registration->player.id_user;
        // Drops the registration from the log, so that a test's first Requests() shows its own
        // traffic.
        server->TakeLog();
    }

    // `context` is declared before `loads` and `saves`, so without this reset it would be
    // destroyed after the listeners its service was given.
    void TearDown() override { context.reset(); }

    // Saves at the given server time and waits for `outcomes` listener calls.
    void SaveAt(std::int32_t time, bool force, std::size_t outcomes) {
        clock->SetServerReferenceTime(time);
        saves.events.clear();
        if (force)
            service->ForceSaveInRemote(&saves);
        else
            service->Save(&saves);
        // The local write reports once and the remote copy once more: wait for 2 when a copy is
        // due or forced, for 1 when the save stays local.
        ASSERT_TRUE(context->RunUntil([&] { return saves.events.size() >= outcomes; })) << time;
    }
    void LoadAndWait() {
        loads.events.clear();
        service->Load(&loads);
        ASSERT_TRUE(context->RunUntil([&] { return !loads.events.empty(); }));
    }
    // The routes of the requests since the last look, e.g. "Save/SaveData 100000" (with its data_time).
    Strings Requests() {
        Strings routes;
        for (const auto& entry : server->TakeLog()) {
            std::string route = entry["route"].is_string() ? entry["route"].get<std::string>() : "?";
            if (entry.contains("params") && entry["params"].is_object() && entry["params"].contains("data_time"))
                route += " " + entry["params"]["data_time"].get<std::string>();
            // A fault set by the test shows in the entry, e.g. "bucket (http500)" or
            // "Save/SaveData 200000 (drop)".
            if (!entry["fault"].is_null()) route += " (" + entry["fault"].get<std::string>() + ")";
            routes.push_back(route);
        }
        return routes;
    }
    std::optional<std::string> Get(const std::string& url) {
        Platform::Http::HttpClient http;
        std::optional<Platform::Http::Response> response;
        http.Send(Platform::Http::Request::Get(url), [&](const Platform::Http::Response& r) { response = r; });
        // This client is attached to no world, so nothing polls it but this wait. No reply within
        // five seconds and a status that is no success both give nullopt.
        Platform::Testing::WaitOnWallClock([&] { return response.has_value(); }, [&] { http.Poll(); }, 5s);
        if (!response || !response->IsSuccessStatus()) return std::nullopt;
        return response->body;
    }
    std::string BucketUrl() const {
        // Dereferenced without a check, which holds for an id with at least four plain characters
        // after "index".
        return *SaveRemoteServiceCore::BucketUrl(context->settings.S3URL(), "index", user->id_user, "Save",
                                                 Platform::Engine::Application::isDevelopmentBuild());
    }
    std::int32_t ServerSaveTime() {
        // Taken from the server's own record, not from the client's UserModel, which a test has to
        // bring up to date itself.
        return server->Control({{"action", "user"}, {"id_user", user->id_user}})["player"]["data_save_time"];
    }
    std::string LocalPath() const { return (folder / "Save/LocalSave.json").string(); }
    void WriteLocal(const std::string& json) {
        // The same pass phrase and salt as in `secrets`, so the service can decrypt what is
        // written here.
        auto bytes = AESDataEncoder(PassPhrase, Salt).EncodeData(json);
        ASSERT_TRUE(Platform::Engine::WriteFileAtomic(LocalPath(), Platform::Crypto::AsChars(*bytes)));
    }

    static inline std::unique_ptr<LocalGameServer> server;
    Platform::Testing::TemporaryFolder folder{"brovan_saveserver"};
    // Must stay below `folder`, whose path its initializer uses.
    Platform::Engine::Preferences preferences{folder / "prefs.json"};
    SaveSettings settings;
    Tamsel::Core::SecretSettings secrets;
    std::unique_ptr<ServerCallsContext> context;
    // This and the next two pointers belong to the context's container and dangle once TearDown
    // has run.
    SaveService<TestRoot>* service = nullptr;
    Tamsel::Core::User::UserModel* user = nullptr;
    Tamsel::Core::ServerTimeController* clock = nullptr;
    Tests::RecordingDataListener loads;
    Tests::RecordingDataListener saves;
};

TEST_F(SaveServiceServerTest, AForcedCopyGoesAtOnceAndAnUnforcedOneOnlyAfterTheMinimumTime) {
    clock->SetServerReferenceTime(100000);
    service->Initialize();
    LoadAndWait();
    ASSERT_EQ(loads.events, Strings{"load-failed"}); // a new player: nothing anywhere

    SaveAt(100000, false, 2); // never sent before: due
    EXPECT_EQ(saves.events, (Strings{"save-finished", "save-finished"}));
    EXPECT_EQ(Requests(), Strings{"Save/SaveData 100000"});
    EXPECT_EQ(ServerSaveTime(), 100000);

    // 100 seconds after the last remote copy the next is not yet due, so one event is expected:
    // the local write.
    SaveAt(100100, false, 1);
    // A copy sent by mistake would reach the log only after the local event, so the context runs
    // on a little before the log is read.
    context->RunFor(300ms);
    EXPECT_EQ(saves.events, Strings{"save-finished"});
    EXPECT_EQ(Requests(), Strings{});

    // Just 105 seconds after the first copy, but forced, so it does not wait.
    SaveAt(100105, true, 2);
    EXPECT_EQ(saves.events, (Strings{"save-finished", "save-finished"}));
    // 195 seconds after the forced copy an unforced one is due again.
    SaveAt(100300, false, 2);
    EXPECT_EQ(Requests(), (Strings{"Save/SaveData 100105", "Save/SaveData 100300"}));
    EXPECT_EQ(ServerSaveTime(), 100300);
}

// The local file decrypts with the openssl command line and the bucket's copy unpacks with Python's zlib,
// each to the text the serializer wrote.
TEST_F(SaveServiceServerTest, StandardToolsReadBothCopies) {
    service->Initialize();
    LoadAndWait();
    SaveAt(100000, true, 2);
    // Serializing the last saved model once more gives the text that both copies must hold.
    const std::string json = *context->container.Resolve<GameSaveSerializerService<TestRoot>>().Serialize(
        *service->GetLastSerializedModel<TestRoot>());
    EXPECT_EQ(json, RootJson(100000, "played"));

    if (const auto keyAndIv = Tests::OpensslSaveKey(PassPhrase, Salt)) {
        EXPECT_EQ(Platform::Testing::Shell::Run(Tests::OpensslSaveCommand(*keyAndIv, true, LocalPath())), json);
    } else {
        // A missing tool fails the test rather than letting it pass with a copy unchecked.
        ADD_FAILURE() << "no openssl here: the local file was not checked";
    }

    const std::optional<std::string> body = Get(BucketUrl());
    ASSERT_TRUE(body.has_value());
    if (Platform::Testing::Shell::Succeeds("python3 -c 'import zlib'")) {
        // The -15 tells zlib to expect raw DEFLATE without a header, which is what the save's body
        // holds beneath its Base64.
        const std::string program =
            "import sys,base64,zlib; sys.stdout.write(zlib.decompress(base64.b64decode(sys.stdin.read()), -15).decode())";
        EXPECT_EQ(Platform::Testing::Shell::Run("python3 -c \"" + program + "\" < '" +
                                                folder.Write("body.txt", *body).string() + "'"),
                  json);
    } else {
        ADD_FAILURE() << "no python3 here: the remote copy was not checked";
    }
}

TEST_F(SaveServiceServerTest, LoadTakesTheNewerOfTheLocalFileAndTheServerCopyTheBucketFirst) {
    service->Initialize();
    LoadAndWait();
    SaveAt(100000, true, 2);
    Requests();

    struct Case {
        const char* name;
        int local;
        std::optional<nlohmann::json> fault;
        std::string outcome;
        Strings requests;
    };
    // The server's copy stays at 100000 throughout, while the local file is rewritten 50 seconds
    // newer or older. A newer local file needs no request; an older one asks the bucket and, when
    // that fails, the server call.
    const Case cases[] = {
        {"local newer", 100050, std::nullopt, "load-finished 100050 local", {}},
        {"server newer, from the bucket", 99950, std::nullopt, "load-finished 100000 played", {"bucket"}},
        {"server newer, bucket down",
         99950,
         nlohmann::json{{"route", "bucket"}, {"mode", "http500"}},
         "load-finished 100000 played",
         {"bucket (http500)", "Save/LoadData"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteLocal(RootJson(c.local, "local"));
        if (c.fault) {
            ASSERT_TRUE(server->Fault(*c.fault));
        }
        // The service compares the local stamp with this profile field, so it must hold the
        // server's 100000 before the load.
        user->data_save_time = ServerSaveTime();
        Requests();
        // Starts over as a new launch would, so that the load begins from the file just written.
        service->Initialize();
        LoadAndWait();
        EXPECT_EQ(loads.events, Strings{c.outcome});
        EXPECT_EQ(Requests(), c.requests);
    }

    // A user id too short for the bucket's folders is not asked for there at all.
    WriteLocal(RootJson(99950, "local"));
    // Seven characters where "index" and four more make nine: BucketUrl gives nullopt and
    // LoadWebRequest reports the failure without a request.
    user->id_user = "index12";
    service->Initialize();
    LoadAndWait();
    EXPECT_EQ(loads.events, Strings{"load-finished 100000 played"}); // the server goes by the session
    EXPECT_EQ(Requests(), Strings{"Save/LoadData"});
}

// A copy that waits behind one on its way (a slow reply, a retry after a dropped connection) is replaced by
// a newer one, so the server never gets an older copy after a newer one.
TEST_F(SaveServiceServerTest, OnlyTheNewestWaitingCopyIsSentAndInOrder) {
    service->Initialize();
    LoadAndWait();
    // One request is dropped: the log below shows 200000 dropped and then accepted on the second
    // try.
    ASSERT_TRUE(server->Fault({{"route", "Save/SaveData"}, {"mode", "drop"}}));
    clock->SetServerReferenceTime(200000);
    saves.events.clear();
    service->ForceSaveInRemote(&saves); // sent, dropped, tried again
    // All three are asked for while 200000 is still on its way. 200001 is parked, 200002 replaces
    // it and 200003 replaces that one.
    for (std::int32_t time : {200001, 200002, 200003}) {
        clock->SetServerReferenceTime(time);
        service->ForceSaveInRemote(&saves);
    }
    ASSERT_TRUE(context->RunUntil([&] { return saves.events.size() >= 6; })) << saves.events.size();
    // The callbacks of 200001 and 200002 went with their copies, so no seventh event may come;
    // running on would show one.
    context->RunFor(200ms);
    EXPECT_EQ(saves.Count("save-finished"), 6u); // four local writes and two accepted copies
    EXPECT_EQ(saves.Count("save-failed"), 0u);
    EXPECT_EQ(Requests(), (Strings{"Save/SaveData 200000 (drop)", "Save/SaveData 200000", "Save/SaveData 200003"}));
    EXPECT_EQ(ServerSaveTime(), 200003);
}

TEST_F(SaveServiceServerTest, TheServerRefusesACopyOlderThanTheOneItHolds) {
    service->Initialize();
    LoadAndWait();
    SaveAt(300000, true, 2);
    // A new root in place of the saved one: nothing dates it, so its copy is older than the one the server holds.
    service->ResetPersistentModel();
    // With the old root the save would keep the stamp 300000, since a save is never dated before
    // the copy it replaces. The reset above is what lets 299000 reach the server.
    SaveAt(299000, true, 2);
    // The local write still succeeds; the refusal concerns the remote copy alone.
    EXPECT_EQ(saves.events, (Strings{"save-finished", "save-failed"}));
    EXPECT_EQ(ServerSaveTime(), 300000);
    // The accepted copy's time stays (the clock moved on a little while it was on its way).
    EXPECT_GE(preferences.GetInt("LAST_SERVER_SAVE_TIME"), 300000);
    // Five seconds of drift are allowed for. Had the refused copy's 299000 been stored, the lower
    // bound above would fail.
    EXPECT_LE(preferences.GetInt("LAST_SERVER_SAVE_TIME"), 300005);
}

} // namespace
