/*
 * Checks the save service's rules without a network: which copy a load picks, when saves are
 * allowed, when remote copies are held back and what becomes of unusable local files. The fixture
 * runs the real service over real files in a temporary folder, with a fake remote side and a fake
 * clock. An answer set on the remote is given at once; without one, a load stays open until the
 * test calls the stored callback. Initialize followed by Load stands for a new launch. Settings
 * rules and bucket addresses are tested without the fixture.
 */
#include "BrovanPaths.h"
#include "Core/Frameworks/Clans/DiClanSystemInstaller.h"
#include "Core/Game/Json/DIJsonInstaller.h"
#include "Core/Game/Server/SecretSettings.h"
#include "Core/Game/User/UserModel.h"
#include "packages/compression/Runtime/Primary/ZipWrapper.h"
#include "packages/save/Runtime/Primary/SaveController.h"
#include "packages/save/Runtime/Secondary/AESDataEncoder.h"
#include "packages/save/Tests/SaveTestFakes.h"
#include "packages/savecore/Runtime/Primary/SaveCoreAdapter.h"
#include "packages/savecore/Runtime/Primary/SaveService.h"
#include "packages/savecore/Runtime/Primary/SaveSettings.h"
#include "packages/savecore/Runtime/Secondary/SaveRemoteServiceCore.h"
#include "packages/savecore/Tests/SaveTestRoot.h"
#include "Platform/Crypto/Aes256Cbc.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Settings/SettingsFile.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

using namespace Tamsel::Save;
using Tamsel::Compression::ZipWrapper;
using Tests::FakeRemote;
using Tests::RecordingDataListener;
using Tests::RootJson;
using Tests::TestRoot;
using Answer = FakeRemote::Answer;
namespace fs = std::filesystem;

constexpr std::string_view PassPhrase = "TestPassPhrase000001";
constexpr std::string_view Salt = "testsaltx";

// The save service over fakes of the remote side and the clock, wired as SaveCoreInstaller wires it.
class SaveServiceTest : public ::testing::Test {
protected:
    SaveServiceTest() {
        Platform::Engine::Application::SetPersistentDataPath(folder.path());
        secrets.saveEncodeKey = PassPhrase;
        secrets.saveSalt = Salt;
        Tamsel::Frameworks::Clans::DiClanSystemInstaller().InstallBindings(container);
        Tamsel::Json::DIJsonInstaller().InstallBindings(container);
        container.Bind<Tamsel::Core::User::UserModel>().AsSingle();
        container.Bind<SaveSettings>().FromInstance(settings);
        container.Bind<Tamsel::Core::SecretSettings>().FromInstance(secrets);
        container.Bind<Platform::Engine::Preferences>().FromInstance(preferences);
        container.Bind<ISaveRemoteService>().FromInstance(remote);
        container.Bind<ISaveTimeReader>().FromInstance(clock);
        container.Bind<SaveService<TestRoot>, ISaveService, ISaveEventListener>()
            .To<SaveService<TestRoot>>()
            .AsSingle();
        container.Bind<GameSaveSerializerService<TestRoot>>().AsSingle();
        container.Bind<SaveCoreAdapter>().AsSingle();
        // Bound under its own type as well, so that a test can fetch the instance the service uses
        // and change what it generates.
        container.Bind<IPersistentModelGeneratorService<TestRoot>, Tests::TestGenerator>()
            .To<Tests::TestGenerator>()
            .AsSingle();
        container.Build();
        service = &container.Resolve<SaveService<TestRoot>>();
        user = &container.Resolve<Tamsel::Core::User::UserModel>();
        generator = &container.Resolve<Tests::TestGenerator>();
        // Tests start initialized but not loaded. Saves fail until a load has ended, which is why
        // many tests call LoadFresh first.
        service->Initialize();
    }

    std::string LocalPath() const { return (folder / "Save/LocalSave.json").string(); }
    void WriteLocal(const std::string& json) {
        auto bytes = AESDataEncoder(PassPhrase, Salt).EncodeData(json);
        ASSERT_TRUE(Platform::Engine::WriteFileAtomic(LocalPath(), Platform::Crypto::AsChars(*bytes)));
    }
    std::optional<std::string> ReadLocal() const {
        auto bytes = Platform::Engine::ReadFile(LocalPath());
        // No file gives nullopt; otherwise the decrypted text is returned, to be compared with
        // RootJson.
        if (!bytes) return std::nullopt;
        return AESDataEncoder(PassPhrase, Salt).DecodeData(Platform::Crypto::AsBytes(*bytes));
    }
    // Names look like "LocalSave.json.unreadable-4242": the reason, then the clock's time when the
    // file was set aside. `why` picks the reason, "unreadable" or "replaced". The Save folder must
    // exist, as directory_iterator throws without it.
    std::vector<fs::path> KeptAside(std::string_view why = "unreadable") const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder / "Save"))
            if (entry.path().filename().string().starts_with("LocalSave.json." + std::string(why) + "-"))
                found.push_back(entry.path());
        return found;
    }
    std::shared_ptr<TestRoot> Root() const { return service->GetPersistentModel<TestRoot>(); }
    // Loaded with nothing on the server, so that saves are allowed.
    void LoadFresh() {
        // With no save time in the profile and no hold left over, the load asks the remote side
        // for nothing and ends at once. Its event is of no interest and is cleared.
        user->data_save_time = 0;
        service->Load(&loads);
        loads.events.clear();
    }

    Platform::Testing::TemporaryFolder folder{"brovan_saveservice"};
    // Its initializer uses `folder`, so it must be declared after it.
    Platform::Engine::Preferences preferences{folder / "prefs.json"};
    // Bound by instance: a test may change it here and call Initialize for the service to see the
    // new value.
    SaveSettings settings;
    Tamsel::Core::SecretSettings secrets;
    FakeRemote remote;
    Tests::FakeClock clock;
    // Declared after the instances bound into it, so that it and the service it owns are destroyed
    // before them.
    Platform::DI::DiContainer container;
    SaveService<TestRoot>* service = nullptr;
    Tamsel::Core::User::UserModel* user = nullptr;
    Tests::TestGenerator* generator = nullptr;
    RecordingDataListener loads;
    RecordingDataListener saves;
};

TEST_F(SaveServiceTest, LoadTakesTheNewestCopyTheBucketFirst) {
    struct Case {
        const char* name;
        std::optional<int> local;
        int dataSaveTime;
        // What the fake replies on each route; left empty where the case expects no request there.
        std::optional<Answer> bucket, server;
        std::string outcome;
        // The requests expected, in order.
        std::vector<std::string> asked;
        // Whether remote saves are held back after the load, because the server's newer copy could
        // not be had.
        bool held;
    };
    const auto packed = [](int ts, const char* note) {
        return Answer{true, ZipWrapper::CompressString(RootJson(ts, note))};
    };
    const Answer missing{false, "HTTP 404"};
    const Answer refused{false, "11"};
    const std::vector<std::string> bucketOnly{"bucket Save"}, both{"bucket Save", "server Save"};
    // The profile's 1200 is compared with the local stamp: 1300 and 1200 ask for nothing, 1000
    // asks the bucket. The server call follows when the bucket's copy is missing, holds no root or
    // is stamped below 1200, such as 1100.
    const Case cases[] = {
        {"fresh install", std::nullopt, 0, {}, {}, "load-failed", {}, false},
        {"nothing newer on the server", 1300, 1200, {}, {}, "load-finished 1300 local", {}, false},
        {"equal to the server's", 1200, 1200, {}, {}, "load-finished 1200 local", {}, false},
        {"newer bucket copy", 1000, 1200, packed(1200, "bucket"), {}, "load-finished 1200 bucket", bucketOnly, false},
        {"no local file",
         std::nullopt,
         1200,
         packed(1200, "bucket"),
         {},
         "load-finished 1200 bucket",
         bucketOnly,
         false},
        {"bucket missing, server copy", 1000, 1200, missing, packed(1200, "server"), "load-finished 1200 server", both,
         false},
        {"bucket missing, server refuses", 1000, 1200, missing, refused, "load-failed", both, true},
        {"bucket copy no root", 1000, 1200, Answer{true, "<html>"}, packed(1200, "server"), "load-finished 1200 server",
         both, false},
        {"stale bucket, newer server copy", 1000, 1200, packed(1100, "bucket"), packed(1200, "server"),
         "load-finished 1200 server", both, false},
        {"stale bucket, server refuses", 1000, 1200, packed(1100, "bucket"), refused, "load-failed", both, true},
        {"stale bucket older than local", 1000, 1200, packed(900, "bucket"), refused, "load-failed", both, true},
        // The server's newest copy whose root is stamped below its time: nothing newer exists, saves may go.
        {"server copy stamped a second early", 1100, 1200, missing, packed(1199, "server"), "load-finished 1199 server",
         both, false},
        {"a tie keeps the root held", 1100, 1200, missing, packed(1100, "server"), "load-finished 1100 local", both,
         false},
    };
    // The order of the cases matters: a hold outlives Initialize and makes even a newer local root
    // ask the server. The cases that expect no request therefore come before those that end held,
    // and a case that fetches the server's copy ends the hold again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ignored;
        // There may be no file yet, which is no error here.
        fs::remove(LocalPath(), ignored);
        if (c.local) WriteLocal(RootJson(*c.local, "local"));
        user->data_save_time = c.dataSaveTime;
        remote.loads.clear();
        remote.bucketAnswer = c.bucket;
        remote.serverAnswer = c.server;
        loads.events.clear();
        service->Initialize();
        service->Load(&loads);

        ASSERT_EQ(loads.events.size(), 1u);
        EXPECT_EQ(loads.events[0], c.outcome);
        EXPECT_EQ(remote.loads, c.asked);
        EXPECT_EQ(service->RemoteSavesHeld(), c.held);
        if (c.outcome == "load-failed") {
            // The root to play with is still the best one there was.
            const std::string expected = c.local ? "local" : "new";
            // In the named case the bucket's 1100 is newer than the local 1000 and is played,
            // though the load counts as failed. A bucket copy of 900 loses to the local root.
            EXPECT_EQ(Root()->note, c.name == std::string("stale bucket, server refuses") ? "bucket" : expected);
        }
    }
}

TEST_F(SaveServiceTest, LocalFilesThatAreNoSaveAreKeptAsideAndNeverOverwritten) {
    // A plain file of a whole number of blocks that happens to decrypt with a valid padding.
    std::string lucky;
    const auto key = AESDataEncoder::DeriveKey(PassPhrase, Salt);
    // A wrong decryption ends in valid padding about once in 256 tries, so 100000 tries are
    // practically certain to find one. The number at the end changes the last block from one try
    // to the next.
    for (int n = 0; lucky.empty() && n < 100000; ++n) {
        // The padding is in the last block, which only the last two blocks' bytes decide.
        std::string json =
            "{\"timestamp\":700,\"version\":2,\"note\":\"plain\",\"when\":0,\"pad\":" + std::to_string(n);
        // Brings the text to a multiple of 16 bytes: at 70 bytes, 70 % 16 = 6, so 9 spaces and the
        // brace make 80. Blanks before the brace leave the JSON valid.
        json += std::string(15 - json.size() % 16, ' ') + "}";
        if (Platform::Crypto::Aes256Cbc::Decrypt(key->key, key->iv, Platform::Crypto::AsBytes(json))) lucky = json;
    }
    ASSERT_FALSE(lucky.empty());

    struct Case {
        const char* name;
        std::optional<std::string> bytes;
        std::string outcome;
        bool keptAside;
    };
    const auto encrypted = [](const std::string& json) {
        return std::string(Platform::Crypto::AsChars(*AESDataEncoder(PassPhrase, Salt).EncodeData(json)));
    };
    std::string corrupted = encrypted(RootJson(700, "local"));
    // In CBC mode a flipped bit garbles its own block of text and one bit of the next, so the
    // padding at the end can still be valid. The load must then refuse the file by its content.
    corrupted[3] ^= 0x40;
    // With the clock at 4242 the latest stamp accepted is 90642, one day ahead; 90643 is refused.
    // Version 2 loads, while 3, 0 and -1 are set aside.
    const Case cases[] = {
        {"encrypted", encrypted(RootJson(700, "local")), "load-finished 700 local", false},
        {"plain JSON", RootJson(700, "plain"), "load-finished 700 plain", false},
        {"plain JSON that decrypts", lucky, "load-finished 700 plain", false},
        {"corrupted", corrupted, "load-failed", true},
        {"empty", std::string(), "load-failed", true},
        {"another key",
         std::string(
             Platform::Crypto::AsChars(*AESDataEncoder("OtherPassPhrase00001", Salt).EncodeData(RootJson(700, "x")))),
         "load-failed", true},
        {"encrypted, no root inside", encrypted("[1,2]"), "load-failed", true},
        {"a newer game's", encrypted("{\"timestamp\":700,\"version\":3,\"note\":\"newer\",\"when\":0}"), "load-failed",
         true},
        {"an older game's", encrypted("{\"timestamp\":700,\"version\":0,\"note\":\"older\",\"when\":0}"), "load-failed",
         true},
        {"of a version below 0", encrypted("{\"timestamp\":700,\"version\":-1,\"note\":\"older\",\"when\":0}"),
         "load-failed", true},
        {"dated more than a day ahead", encrypted(RootJson(4242 + 86401, "future")), "load-failed", true},
        {"dated a day ahead", encrypted(RootJson(4242 + 86400, "ahead")), "load-finished 90642 ahead", false},
        {"past the cap", std::string(SaveController::MaxFileBytes + 1, ' '), "load-failed", true},
    };
    user->data_save_time = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the whole folder, so that a file set aside by an earlier case is not counted in
        // this one.
        fs::remove_all(folder / "Save");
        ASSERT_TRUE(Platform::Engine::WriteFileAtomic(LocalPath(), *c.bytes));
        // An earlier case may have moved the clock to 5000. The time matters for the day-ahead
        // limit and for the name of the file set aside.
        clock.now = 4242;
        loads.events.clear();
        service->Initialize();
        service->Load(&loads);
        EXPECT_EQ(loads.events, std::vector<std::string>{c.outcome});
        // The new game begun in place of an older game's save is marked so (for the game's new-version popup).
        const bool older =
            std::string_view(c.name) == "an older game's" || std::string_view(c.name) == "of a version below 0";
        // Compared as a whole, so the other cases also check that their root does not carry this
        // mark.
        EXPECT_EQ(Root()->note == "begun over an older game's", older);
        const auto aside = KeptAside();
        ASSERT_EQ(aside.size(), c.keptAside ? 1u : 0u);
        if (!c.keptAside) continue;
        EXPECT_EQ(aside[0].filename(), "LocalSave.json.unreadable-4242");
        EXPECT_EQ(Platform::Engine::ReadFile(aside[0]), c.bytes);
        // The next save writes a new file and leaves the unreadable one as it was.
        clock.now = 5000;
        service->Save(&saves);
        // The first 17 characters reach just to the end of the stamp; the rest depends on the root
        // begun in this case.
        EXPECT_EQ(ReadLocal()->substr(0, 17), "{\"timestamp\":5000");
        EXPECT_EQ(Platform::Engine::ReadFile(aside[0]), c.bytes);
    }
}

TEST_F(SaveServiceTest, NoSaveBeforeTheLoadHasEndedAndEachListenerHearsItsOwn) {
    WriteLocal(RootJson(1000, "local"));
    // Initialized but not loaded: the save must fail instead of writing a new root over the local
    // file.
    service->Save(&saves);
    EXPECT_EQ(saves.events, std::vector<std::string>{"save-failed"});

    user->data_save_time = 1200;
    // No answer is set on the remote, so this load stays open until remote.loadOk is called below.
    service->Load(&loads);
    ASSERT_EQ(remote.loads, std::vector<std::string>{"bucket Save"});
    // Waiting for the bucket: a save now would write the root before the newer copy arrives.
    clock.now = 1300;
    service->ForceSaveInRemote(&saves);
    // Asked with the `saves` listener to show that a second load during the first fails at once,
    // answers its own caller and leaves `loads` alone.
    service->Load(&saves);
    EXPECT_EQ(saves.events, (std::vector<std::string>{"save-failed", "save-failed", "load-failed"}));
    EXPECT_EQ(ReadLocal(), RootJson(1000, "local"));
    EXPECT_TRUE(remote.sent.empty());

    remote.loadOk(ZipWrapper::CompressString(RootJson(1200, "bucket")));
    EXPECT_EQ(loads.events, std::vector<std::string>{"load-finished 1200 bucket"});
    saves.events.clear();
    service->ForceSaveInRemote(&saves);
    // One event so far: the local file is written, but the remote copy has no answer until onOk is
    // called.
    EXPECT_EQ(saves.events, std::vector<std::string>{"save-finished"});
    ASSERT_EQ(remote.sent.size(), 1u);
    remote.sent[0].onOk();
    EXPECT_EQ(saves.events, (std::vector<std::string>{"save-finished", "save-finished"}));
    EXPECT_EQ(loads.events.size(), 1u);
}

TEST_F(SaveServiceTest, NoRemoteCopyWhileTheServerHoldsANewerSaveThanTheGameStartedFrom) {
    WriteLocal(RootJson(1000, "local"));
    user->data_save_time = 1200;
    remote.bucketAnswer = Answer{false, "HTTP 404"};
    remote.serverAnswer = Answer{false, "4"};
    // The profile names a save of 1200 and neither route delivers it, so the local root of 1000 is
    // played under a hold.
    service->Load(&loads);
    ASSERT_EQ(loads.events, std::vector<std::string>{"load-failed"});

    clock.now = 5000;
    service->ForceSaveInRemote(&saves);
    // The local write goes on as usual. The remote half fails without reaching the fake, so the
    // server's save is not overwritten.
    EXPECT_EQ(saves.events, (std::vector<std::string>{"save-finished", "save-failed"}));
    EXPECT_TRUE(remote.sent.empty());
    EXPECT_EQ(ReadLocal(), RootJson(5000, "played"));
}

TEST_F(SaveServiceTest, TheHoldLastsUntilALoadHasFetchedTheServersCopy) {
    user->data_save_time = 1200;
    remote.bucketAnswer = Answer{false, "HTTP 404"};
    remote.serverAnswer = Answer{false, "4"};
    clock.now = 1200;
    // Each launch loads, moves the clock on by 100 seconds and forces a save, so the three
    // launches stamp the local file 1300, 1400 and 1500. remote.sent is cleared each time,
    // remote.loads is not.
    const auto launch = [&](const char* expected) {
        loads.events.clear();
        remote.sent.clear();
        service->Initialize();
        service->Load(&loads);
        EXPECT_EQ(loads.events, std::vector<std::string>{expected});
        clock.now += 100;
        service->ForceSaveInRemote(&saves);
    };
    // A fresh install that could not fetch the server's save plays a new root; its local save is stamped later.
    launch("load-failed");
    EXPECT_EQ(ReadLocal(), RootJson(1300, "played"));
    // Next launch: a local root newer than the profile's save time, yet not descended from the server's copy.
    launch("load-failed");
    // Four requests for two launches: the second asked again although its local 1300 is later than
    // the profile's 1200, because the hold was still on.
    EXPECT_EQ(remote.loads, (std::vector<std::string>{"bucket Save", "server Save", "bucket Save", "server Save"}));
    EXPECT_TRUE(remote.sent.empty()) << "the server's copy stays";
    EXPECT_EQ(Root()->timestamp, 1400) << "meanwhile the local root is played";

    remote.serverAnswer = Answer{true, ZipWrapper::CompressString(RootJson(1200, "server"))};
    // The server's 1200 is taken over the local 1400: under a hold a later stamp does not count,
    // as that root never came from the server's copy.
    launch("load-finished 1200 server");
    ASSERT_EQ(KeptAside("replaced").size(), 1u) << "the local save is kept, not lost";
    EXPECT_TRUE(KeptAside().empty()) << "it was readable: it is kept as replaced";
    ASSERT_EQ(remote.sent.size(), 1u) << "the hold ends once the server's copy is played";
    // The hold is kept in the preferences to outlast a launch, so its end must remove the key
    // there.
    EXPECT_FALSE(preferences.HasKey("SAVE_REMOTE_HOLD"));
}

TEST_F(SaveServiceTest, ACopyTheServerAcceptedDoesNotHoldTheNextOnes) {
    LoadFresh();
    clock.now = 5000;
    service->ForceSaveInRemote(&saves);
    ASSERT_EQ(remote.sent.size(), 1u);
    EXPECT_EQ(remote.sent[0].dataTime, 5000);
    EXPECT_EQ(ZipWrapper::DecompressToString(remote.sent[0].content), RootJson(5000, "played"));
    // Once this copy is accepted, a profile time of 5000 counts as this game's own save and no
    // longer as a newer one.
    remote.sent[0].onOk();
    // A reply refreshes the profile with the time of that copy.
    user->data_save_time = 5000;
    clock.now = 5001;
    service->ForceSaveInRemote(&saves);
    EXPECT_EQ(remote.sent.size(), 2u);
    // Another device saved meanwhile: this game's copies wait.
    user->data_save_time = 6000;
    service->ForceSaveInRemote(&saves);
    // Still two: 6000 is later than both copies sent from here, 5000 and 5001, so the third is
    // held back.
    EXPECT_EQ(remote.sent.size(), 2u);
}

// A save takes the later of the clock and the root's own stamp: 5000 against 9000 gives 9000, and
// 9500 against 9000 gives 9500. The remote copy carries the same time as the local file.
TEST_F(SaveServiceTest, ASaveIsNeverDatedBeforeTheCopyItReplaces) {
    WriteLocal(RootJson(9000, "local"));
    user->data_save_time = 0;
    service->Load(&loads);
    ASSERT_EQ(loads.events, std::vector<std::string>{"load-finished 9000 local"});
    clock.now = 5000; // behind the loaded copy
    service->ForceSaveInRemote(&saves);
    EXPECT_EQ(ReadLocal(), RootJson(9000, "played")) << "the stamp holds";
    ASSERT_EQ(remote.sent.size(), 1u);
    EXPECT_EQ(remote.sent[0].dataTime, 9000);
    clock.now = 9500;
    service->Save(&saves);
    EXPECT_EQ(ReadLocal(), RootJson(9500, "played")) << "and moves on with the clock";
}

TEST_F(SaveServiceTest, ASaveOfThisDeviceAheadOfTheServerClockIsItsOwnAndAForgedOneIsRefused) {
    LoadFresh();
    // A run faster than the wall clock: 25 hours of game time pass in minutes.
    clock.now = 1000 + 25 * 3600;
    service->Save(&saves);
    ASSERT_EQ(saves.events, std::vector<std::string>{"save-finished"});

    // The next launch, back on the server's clock.
    clock.now = 1300;
    service->Initialize();
    loads.events.clear();
    service->Load(&loads);
    // At 1300 the day-ahead limit is 87700, so 91000 would be refused by that alone. It loads
    // because this device wrote that stamp itself.
    EXPECT_EQ(loads.events, std::vector<std::string>{"load-finished 91000 played"}) << "the firm goes on";
    EXPECT_TRUE(KeptAside().empty());
    clock.now = 1400;
    service->Save(&saves);
    EXPECT_EQ(ReadLocal(), RootJson(91000, "played")) << "never dated before the copy it replaces";

    // A stamp later than any this device wrote is still refused.
    WriteLocal(RootJson(91001, "forged"));
    service->Initialize();
    loads.events.clear();
    service->Load(&loads);
    EXPECT_EQ(loads.events, std::vector<std::string>{"load-failed"});
    EXPECT_EQ(KeptAside().size(), 1u);
}

TEST_F(SaveServiceTest, ARootWithNoJsonFormWritesNothing) {
    LoadFresh();
    clock.now = 5000;
    service->Save(&saves);
    ASSERT_EQ(ReadLocal(), RootJson(5000, "played"));
    remote.sent.clear();
    // Five seconds before 1970: with this time in the root the serializer gives no text.
    generator->when = std::chrono::sys_seconds(std::chrono::seconds(-5));
    clock.now = 6000;
    saves.events.clear();
    Platform::Engine::LogCapture log;
    service->ForceSaveInRemote(&saves);
    // A single event, although the save was forced: it fails before the local write, so the remote
    // copy is never tried.
    EXPECT_EQ(saves.events, std::vector<std::string>{"save-failed"});
    EXPECT_TRUE(log.Contains("Failed to serialize save model.", Platform::Engine::LogType::Error));
    EXPECT_EQ(ReadLocal(), RootJson(5000, "played"));
    EXPECT_TRUE(remote.sent.empty());
}

TEST_F(SaveServiceTest, TheRootInUseIsTheOneSavedAndReset) {
    LoadFresh();
    const std::shared_ptr<TestRoot> held = Root();
    clock.now = 5000;
    // A null listener is accepted; the save runs and reports to nobody.
    service->Save(nullptr);
    EXPECT_EQ(Root(), held) << "filled in place";
    EXPECT_EQ(service->GetLastSerializedModel<TestRoot>(), held);
    EXPECT_EQ(held->timestamp, 5000);
    // Asking for a type other than the root's gives null.
    EXPECT_EQ(service->GetPersistentModel<RecordingDataListener>(), nullptr);
    service->ResetPersistentModel();
    EXPECT_NE(Root(), held);
    EXPECT_EQ(Root()->note, "new");
    // The reset replaces the root in use, but the last serialized model is still the one that was
    // saved.
    EXPECT_EQ(service->GetLastSerializedModel<TestRoot>(), held);
}

TEST_F(SaveServiceTest, ACopyThatInflatesBeyondTheCapCountsAsMissing) {
    // The note alone is as long as the cap, so the JSON around it takes the text past the limit.
    // One repeated letter keeps the packed form small.
    const std::string huge = "{\"timestamp\":1200,\"note\":\"" + std::string(ZipWrapper::MaxInflatedSize, 'a') + "\"}";
    user->data_save_time = 1200;
    remote.bucketAnswer = Answer{true, ZipWrapper::CompressString(huge)};
    remote.serverAnswer = Answer{true, ZipWrapper::CompressString(RootJson(1200, "server"))};
    service->Load(&loads);
    EXPECT_EQ(loads.events, std::vector<std::string>{"load-finished 1200 server"});
    EXPECT_EQ(remote.loads, (std::vector<std::string>{"bucket Save", "server Save"}));
}

TEST_F(SaveServiceTest, WithoutThePassPhraseNothingIsLoadedOrSaved) {
    // A second container wired like the fixture's, but with no SecretSettings bound, so the
    // service has no pass phrase to work with.
    Platform::DI::DiContainer bare;
    Platform::Engine::Application::SetDataPath(folder.path()); // no secrets file here
    Tamsel::Frameworks::Clans::DiClanSystemInstaller().InstallBindings(bare);
    Tamsel::Json::DIJsonInstaller().InstallBindings(bare);
    bare.Bind<Tamsel::Core::User::UserModel>().AsSingle();
    bare.Bind<SaveSettings>().FromInstance(settings);
    bare.Bind<Platform::Engine::Preferences>().FromInstance(preferences);
    bare.Bind<ISaveRemoteService>().FromInstance(remote);
    bare.Bind<ISaveTimeReader>().FromInstance(clock);
    bare.Bind<SaveService<TestRoot>, ISaveService, ISaveEventListener>().To<SaveService<TestRoot>>().AsSingle();
    bare.Bind<GameSaveSerializerService<TestRoot>>().AsSingle();
    bare.Bind<SaveCoreAdapter>().AsSingle();
    bare.Bind<IPersistentModelGeneratorService<TestRoot>>().To<Tests::TestGenerator>().AsSingle();
    bare.Build();
    auto& other = bare.Resolve<ISaveService>();
    other.Initialize();
    // The data path is static and outlives this test, so it is put back before the checks for
    // whatever runs next.
    Platform::Engine::Application::SetDataPath(BROVAN_DATA_DIR);
    WriteLocal(RootJson(1000, "local"));
    other.Load(&loads);
    other.Save(&saves);
    EXPECT_EQ(loads.events, std::vector<std::string>{"load-failed"});
    EXPECT_EQ(saves.events, std::vector<std::string>{"save-failed"});
    // The file written above with the proper key is neither replaced nor set aside.
    EXPECT_EQ(ReadLocal(), RootJson(1000, "local"));
}

TEST(SaveSettingsTest, TheShippedFileAndItsRules) {
    const std::optional<SaveSettings> shipped = Platform::Settings::SettingsFile::Load<SaveSettings>("SaveSettings");
    ASSERT_TRUE(shipped.has_value());
    EXPECT_EQ(shipped->minSecondsBetweenRemoteSaves, 120);
    EXPECT_EQ(shipped->localSaveFilePath, "/Save/LocalSave.json");
    EXPECT_EQ(shipped->remoteSaveFilePath, "Save");
    struct Case {
        const char* path;
        const char* refusal; // null when accepted
    };
    // It is ".." as a whole path step that is refused: "..x" and "x..json" hold the same two dots
    // inside a name and pass, and so does a "." step.
    const Case cases[] = {
        {"Save/x.json", "starts with"}, {"/../x.json", "\"..\""},       {"/Save/../../../home/x.json", "\"..\""},
        {"/Save/..", "\"..\""},         {"/Save/..x/x..json", nullptr}, {"/Save/./x.json", nullptr},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::string text = std::string(R"({"localSaveFilePath":")") + c.path + "\"}";
        // A null refusal means the text must parse; otherwise the parse must fail and the error
        // must contain the given words.
        EXPECT_EQ(Platform::Settings::SettingsFile::Parse<SaveSettings>(text, "t", error).has_value(), !c.refusal)
            << c.path;
        if (c.refusal) {
            EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
        }
    }
}

TEST_F(SaveServiceTest, APathOutOfTheDataFolderWritesNothing) {
    // Set on the object directly, past the check that parsing a settings file makes, so the
    // service itself has to refuse the path.
    settings.localSaveFilePath = "/../escaped.json";
    Platform::Engine::LogCapture log;
    service->Initialize();
    service->Load(&loads);
    EXPECT_EQ(loads.events, std::vector<std::string>{"load-failed"});
    EXPECT_TRUE(log.Contains("is refused", Platform::Engine::LogType::Error));
    // Joined to the data folder, the path would land right beside it, in the parent folder.
    EXPECT_FALSE(fs::exists(folder.path().parent_path() / "escaped.json"));
}

TEST(SaveBucketUrlTest, FoldersComeFromTheIdAfterTheEntryPoint) {
    const std::string base = "http://127.0.0.1:1/bucket/";
    // "index" has five characters, so the folders are cut from "12345". The fifth digit appears
    // only in the full id.
    EXPECT_EQ(SaveRemoteServiceCore::BucketUrl(base, "index", "index12345", "Save", false),
              "http://127.0.0.1:1/bucket/index/user_data/1/12/123/1234/index12345/Save");
    // The shortest id accepted: exactly four characters after the entry point.
    EXPECT_EQ(SaveRemoteServiceCore::BucketUrl(base, "index", "index1234", "Save", true),
              "http://127.0.0.1:1/bucket/index/test_user_data/1/12/123/1234/index1234/Save");
    // "index123" leaves three characters for four folders. The others are empty, a path step, or
    // contain a slash, a blank or bytes outside ASCII.
    for (const char* refused : {"index123", "", "index12/34", "..", "index 12345", "ind\xC3\xA9x12345"})
        EXPECT_EQ(SaveRemoteServiceCore::BucketUrl(base, "index", refused, "Save", false), std::nullopt) << refused;
}

} // namespace
