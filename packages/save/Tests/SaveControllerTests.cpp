/*
 * Drives a save controller against a temporary folder, a fake remote, a clock set by hand and a
 * listener that writes outcomes down as lines. A typical test sets the clock, calls the
 * controller, runs the callbacks the remote has kept, and compares the lines, the files or the
 * stored time of the last remote copy. Preferences, clock, remote and listener belong to the
 * fixture, so they outlive a controller and carry state into the next one made in the same test.
 * The last test instead kills a separate writer process over and over and reads back what it left
 * on disk.
 */
#include "packages/compression/Runtime/Primary/ZipWrapper.h"
#include "packages/save/Runtime/Primary/SaveController.h"
#include "packages/save/Runtime/Secondary/AESDataEncoder.h"
#include "packages/save/Runtime/Secondary/ISaveEventListener.h"
#include "packages/save/Runtime/Secondary/ISaveRemoteService.h"
#include "packages/save/Runtime/Secondary/ISaveTimeReader.h"
#include "packages/save/Runtime/Secondary/PlainDataEncoder.h"
#include "packages/save/Tests/CrashWriter/CrashWriterSaves.h"
#include "packages/save/Tests/SaveTestFakes.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/Random.h"
#include "Platform/Testing/ChildProcess.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <utility>
#include <vector>

namespace {

using namespace Tamsel::Save;
using Platform::Engine::Preferences;
using Tamsel::Compression::ZipWrapper;
using Tests::FakeClock;
using Tests::FakeRemote;
using Tests::RecordingListener;

// 27 bytes long; the cipher text size checked further down follows from that.
constexpr std::string_view Root = "{\"timestamp\":5,\"version\":2}";

class SaveControllerTest : public ::testing::Test {
protected:
    // With no encoder given, the key comes from the same pass phrase and salt as the crash
    // writer's, so files the writer process leaves can be read here. The remote delay is 120,
    // which the clock values in the tests are chosen around.
    std::shared_ptr<SaveController> Make(std::unique_ptr<ISaveDataEncoder> encoder = nullptr) {
        if (!encoder) encoder = std::make_unique<AESDataEncoder>(Tests::CrashPassPhrase, Tests::CrashSalt);
        return std::make_shared<SaveController>(std::move(encoder), listener, remote, clock, preferences, 120);
    }

    // Declared first because preferences and path are built from it, and so that it is destroyed
    // last, after the members that use files inside it.
    Platform::Testing::TemporaryFolder folder{"brovan_savecontroller"};
    Preferences preferences{folder / "prefs.json"};
    RecordingListener listener;
    FakeRemote remote;
    FakeClock clock;
    // No test makes the Save subfolder itself, so the first write has to create it.
    std::string path = (folder / "Save/LocalSave.json").string();
};

TEST_F(SaveControllerTest, TheRemoteCopyGoesWhenMoreThanTheDelayHasPassedOrWhenForced) {
    struct Case {
        std::int32_t now;
        bool force;
        bool sent;
    };
    // A last copy dated after now (a clock set back, a damaged preference) never stops the copies.
    const Case cases[] = {{1120, false, false}, {1121, false, true}, {1001, true, true},
                          {999, true, true},    {999, false, true},  {200, false, true}};
    // With the last copy at 1000 and a delay of 120, 1120 is exactly 120 later and not yet due,
    // while 1121 is. At 999 and 200 the last copy lies in the future, and the copy goes without
    // force.
    for (const Case& c : cases) {
        preferences.SetInt(SaveController::LastServerSaveTimeKey, 1000);
        remote.sent.clear();
        clock.now = c.now;
        auto controller = Make();
        controller->Save(Root, path, "Save", c.force);
        ASSERT_EQ(remote.sent.size(), c.sent ? 1u : 0u) << c.now << (c.force ? " forced" : "");
        // Without a copy there is no sent[0] to look at.
        if (!c.sent) continue;
        EXPECT_EQ(remote.sent[0].dataName, "Save");
        EXPECT_EQ(remote.sent[0].dataTime, c.now);
        // The remote content is packed, unlike the local file, so it has to be inflated before it
        // can be compared.
        EXPECT_EQ(ZipWrapper::DecompressToString(remote.sent[0].content), Root);
    }
}

TEST_F(SaveControllerTest, OnlyAnAcceptedCopyMovesTheLastServerSaveTime) {
    auto controller = Make();
    clock.now = 5000;
    // Nothing is stored yet, so the last time reads 0 and 5000 is far past the delay: the copy
    // goes without force.
    controller->Save(SaveRequest{Root, path, "Save", false, 4990});
    ASSERT_EQ(remote.sent.size(), 1u);
    EXPECT_EQ(remote.sent[0].dataTime, 4990); // the root's own stamp when one is given
    clock.now = 5003;
    // A refusal leaves the last time at 0, so the next unforced save is due again at once. Had the
    // time moved when the copy was sent, that save would stay local and the count below would
    // remain 1.
    remote.sent[0].onError("4");
    EXPECT_EQ(controller->LastServerSaveTime(), 0);
    controller->Save(Root, path, "Save", false);
    ASSERT_EQ(remote.sent.size(), 2u);
    clock.now = 5007;
    // The time stored is the clock's when the acceptance arrives, 5007, not 5003 when the copy was
    // sent.
    remote.sent[1].onOk();
    EXPECT_EQ(controller->LastServerSaveTime(), 5007);
    // A second Preferences over the same file shows that the time reached the disk. The key is
    // spelled out because a changed name would lose the times already stored.
    EXPECT_EQ(Preferences(folder / "prefs.json").GetInt("LAST_SERVER_SAVE_TIME"), 5007);
    EXPECT_EQ(listener.events,
              (std::vector<std::string>{"local-save", "remote-save-error #Save# SAVE CALL ERROR CODE: 4", "local-save",
                                        "remote-save"}));
}

TEST_F(SaveControllerTest, AHeldBackCopyIsNotSentEvenWhenForced) {
    auto controller = Make();
    clock.now = 5000;
    // The last argument holds the copy back. The local file is still written, and the held copy is
    // reported as a remote error rather than dropped in silence.
    controller->Save(SaveRequest{Root, path, "Save", true, 0, false});
    EXPECT_TRUE(remote.sent.empty());
    EXPECT_EQ(listener.events,
              (std::vector<std::string>{"local-save", "remote-save-error #Save# REMOTE SAVE HELD BACK"}));
    // Not due, not forced: nothing to hold back, nothing reported.
    preferences.SetInt(SaveController::LastServerSaveTimeKey, 4990);
    listener.events.clear();
    // Only 10 have passed since 4990. That time was stored after the controller was made, so the
    // controller must read it at each save; a value remembered from the start would make this copy
    // due and add an error line.
    controller->Save(SaveRequest{Root, path, "Save", false, 0, false});
    EXPECT_EQ(listener.events, std::vector<std::string>{"local-save"});
}

TEST_F(SaveControllerTest, TheLocalFileIsTheCipherTextAndReadsBack) {
    auto controller = Make();
    controller->Save(Root, path, "Save", false);
    auto bytes = Platform::Engine::ReadFile(path);
    ASSERT_TRUE(bytes.has_value());
    // AES works in blocks of 16 bytes, so the 27 bytes of the root are padded to 32. That leaves
    // no room for a salt or IV in the file: both sides must derive them.
    EXPECT_EQ(bytes->size(), 32u);
    // A fresh encoder decodes the bytes, so nothing but the pass phrase and salt is needed to read
    // a save back.
    EXPECT_EQ(*AESDataEncoder(Tests::CrashPassPhrase, Tests::CrashSalt).DecodeData(Platform::Crypto::AsBytes(*bytes)),
              Root);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all, std::filesystem::perms(0600))
        << "the player's alone";

    listener.events.clear();
    controller->LoadLocal(path);
    // A plain JSON file does not decrypt and is read as it is.
    const std::string plain = (folder / "plain.json").string();
    ASSERT_TRUE(Platform::Engine::WriteFileAtomic(plain, Root));
    controller->LoadLocal(plain);
    EXPECT_EQ(listener.events,
              (std::vector<std::string>{"local-load " + std::string(Root), "local-load " + std::string(Root)}));
    // Despite its name, this gives the file's bytes as stored, still encrypted.
    EXPECT_EQ(controller->ReadLocalPlain(path), bytes);
}

TEST_F(SaveControllerTest, LocalFailuresAreReportedAndTheRemoteCopyStillGoes) {
    auto controller = Make();
    const std::string blocked = folder.Write("afile", "x").string() + "/LocalSave.json"; // its folder is a file
    clock.now = 5000;
    controller->Save(Root, blocked, "Save", false);
    ASSERT_EQ(listener.events.size(), 1u);
    EXPECT_EQ(listener.events[0], "local-save-error #Save# Exception thrown while trying to save. Exception Message: "
                                  "the file " +
                                      blocked + " could not be written.");
    // At 5000 the copy is due, and a failed local write must not keep it back: it may be the only
    // place this save survives.
    EXPECT_EQ(remote.sent.size(), 1u);

    listener.events.clear();
    controller->LoadLocal((folder / "missing.json").string());
    EXPECT_EQ(listener.events,
              std::vector<std::string>{"local-load-error #Save# Exception thrown while trying to load. "
                                       "Exception Message: no file at " +
                                       (folder / "missing.json").string() + "."});
}

TEST_F(SaveControllerTest, AnUnreadableFileIsKeptAsideOrNothingReplacesIt) {
    auto controller = Make();
    clock.now = 777;
    // Both rounds happen at 777, so the second file needs the suffix "-2"; without it, it would
    // take the name of the first and destroy it.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Platform::Engine::WriteFileAtomic(path, "broken " + std::to_string(i)));
        EXPECT_TRUE(controller->SetAsideLocal(path, SetAsideReason::Unreadable));
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(Platform::Engine::ReadFile(path + ".unreadable-777"), "broken 0");
    EXPECT_EQ(Platform::Engine::ReadFile(path + ".unreadable-777-2"), "broken 1");
    EXPECT_FALSE(controller->LocalWritesStopped());
    ASSERT_TRUE(Platform::Engine::WriteFileAtomic(path, "readable"));
    EXPECT_TRUE(controller->SetAsideLocal(path, SetAsideReason::Replaced));
    EXPECT_EQ(Platform::Engine::ReadFile(path + ".replaced-777"), "readable") << "named for why it was moved";

    // A file that cannot be moved stops every later local write of this controller.
    EXPECT_FALSE(controller->SetAsideLocal((folder / "gone.json").string(), SetAsideReason::Unreadable));
    // There was no file to move, which counts as a failure like any other. From here on the
    // controller refuses local writes, so that it can't overwrite something it failed to keep.
    EXPECT_TRUE(controller->LocalWritesStopped());
    listener.events.clear();
    controller->Save(Root, path, "Save", false);
    // A remote copy would add no line here, since the fake remote reports nothing until a test
    // runs its callback.
    ASSERT_EQ(listener.events.size(), 1u);
    EXPECT_TRUE(listener.events[0].starts_with("local-save-error ")) << listener.events[0];
    // The earlier file was moved away above, so a file here could only come from the refused save.
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SaveControllerTest, OnlyTheNewestKeptAsideFilesRemain) {
    auto controller = Make();
    const std::string other = (folder / "Save/Other.json.unreadable-1").string();
    // Lies in the same folder with the oldest stamp, 1, yet must survive: only files kept aside
    // for the same save may be cleared away.
    ASSERT_TRUE(Platform::Engine::WriteFileAtomic(other, "another save's"));
    // Each start keeps one aside: at 100 and 900 (twice), then a replaced one at 1000 and an unreadable at 2000.
    for (const auto& [now, reason] : std::vector<std::pair<int, SetAsideReason>>{{900, SetAsideReason::Unreadable},
                                                                                 {100, SetAsideReason::Unreadable},
                                                                                 {900, SetAsideReason::Unreadable},
                                                                                 {1000, SetAsideReason::Replaced},
                                                                                 {2000, SetAsideReason::Unreadable}}) {
        clock.now = now;
        // Setting aside moves the file away, so there must be a new one for each round.
        ASSERT_TRUE(Platform::Engine::WriteFileAtomic(path, "at " + std::to_string(now)));
        ASSERT_TRUE(controller->SetAsideLocal(path, reason));
    }
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "Save"))
        left.push_back(entry.path().filename().string());
    // Directory order is unspecified. This sort is by text, which puts 2000 before 900; the choice
    // of what to keep must compare the times as numbers, or the two files from 900 would outlast
    // the newer ones.
    std::sort(left.begin(), left.end());
    // The file from 100 and the first from 900 are gone. Of two files with the same time, the one
    // with the suffix "-2" counts as the newer.
    EXPECT_EQ(left, (std::vector<std::string>{"LocalSave.json.replaced-1000", "LocalSave.json.unreadable-2000",
                                              "LocalSave.json.unreadable-900-2", "Other.json.unreadable-1"}));
}

TEST_F(SaveControllerTest, ASavePastTheReadCapIsNeitherWrittenNorSentNorTakenFromAfar) {
    // The plain encoder leaves the file equal to the JSON, so it can be compared directly.
    auto controller = Make(std::make_unique<PlainDataEncoder>());
    clock.now = 5000;
    controller->Save(Root, path, "Save", true);
    ASSERT_EQ(remote.sent.size(), 1u);
    listener.events.clear();
    // The filler alone is as long as the cap, so the JSON around it takes the text past it.
    const std::string huge = "{\"timestamp\":6,\"note\":\"" + std::string(SaveController::MaxFileBytes, 'a') + "\"}";
    controller->Save(huge, path, "Save", true);
    EXPECT_EQ(remote.sent.size(), 1u) << "nothing sent";
    EXPECT_EQ(Platform::Engine::ReadFile(path), std::string(Root)) << "the last save stays";
    // The refused save reports both its local and its remote half, though force was set.
    ASSERT_EQ(listener.events.size(), 2u);
    EXPECT_TRUE(listener.events[0].starts_with("local-save-error ")) << listener.events[0];
    // The number is spelled out, so a change of the cap shows up here.
    EXPECT_NE(listener.events[0].find("past the cap of 33554432 bytes"), std::string::npos) << listener.events[0];
    EXPECT_TRUE(listener.events[1].starts_with("remote-save-error ")) << listener.events[1];

    // A copy from afar that inflates past the cap, or is as large unpacked, is refused before it becomes the root.
    listener.events.clear();
    // A run of one letter packs very small, so the size of the packed copy gives no warning; the
    // limit has to hold while inflating.
    const std::string packed = ZipWrapper::CompressString(huge);
    controller->LoadS3("Save");
    remote.loadOk(packed);
    controller->LoadRemote("Save");
    remote.loadOk(huge);
    ASSERT_EQ(listener.events.size(), 2u);
    EXPECT_TRUE(listener.events[0].starts_with("s3-load-error #Save# The copy inflates to more than 33554432 bytes"))
        << listener.events[0];
    EXPECT_TRUE(listener.events[1].starts_with("remote-load-error #Save# The copy holds ")) << listener.events[1];
}

TEST_F(SaveControllerTest, RemoteLoadsAreInflatedAndTheirErrorsNamed) {
    auto controller = Make(std::make_unique<PlainDataEncoder>());
    controller->LoadS3("Save");
    remote.loadOk(ZipWrapper::CompressString(Root));
    controller->LoadS3("Save");
    // Errors from the bucket pass through unchanged, while the server's code 11 below gets the
    // save's name and a text around it.
    remote.loadError("HTTP 404");
    controller->LoadRemote("Save");
    remote.loadOk("{\"not\":\"packed\"}"); // comes as it is
    controller->LoadRemote("Save");
    remote.loadError("11");
    EXPECT_EQ(remote.loads, (std::vector<std::string>{"bucket Save", "bucket Save", "server Save", "server Save"}));
    EXPECT_EQ(listener.events, (std::vector<std::string>{"s3-load " + std::string(Root), "s3-load-error HTTP 404",
                                                         "remote-load {\"not\":\"packed\"}",
                                                         "remote-load-error #Save# LOAD CALL ERROR CODE: 11"}));
}

TEST_F(SaveControllerTest, OutcomesAfterTheControllerWentAreDropped) {
    auto controller = Make();
    clock.now = 5000;
    controller->Save(Root, path, "Save", true);
    controller->LoadRemote("Save");
    // This drops the only reference the test holds, while the remote still keeps the callbacks.
    // Callbacks that kept the controller alive would still report below, and ones with a bare
    // pointer would touch freed memory.
    controller.reset();
    listener.events.clear();
    remote.sent[0].onOk();
    remote.loadOk("x");
    EXPECT_TRUE(listener.events.empty());
    EXPECT_EQ(preferences.GetInt("LAST_SERVER_SAVE_TIME"), 0);
}

// A writer process killed again and again, after a random number of its saves, in the middle of the next:
// the file always holds one whole save, never older than the last one the writer reported.
TEST_F(SaveControllerTest, AKillInTheMiddleOfAWriteLeavesAWholeSave) {
    {
        // Save 0 gives the file a whole save to fall back on if the first kill comes before the
        // writer finishes one. It also matches newest starting at 0.
        auto controller = Make();
        controller->Save(Tests::CrashWriterSave(0), path, "Save", false);
    }
    // The fixed seed repeats the same save counts on each run; where in a write the kill lands
    // still varies.
    Platform::Engine::Random random(20260101);
    long newest = 0;
    for (int round = 0; round < 40; ++round) {
        // Starting one past the newest save keeps the numbers rising across rounds, so an older
        // save in the file can be told from a newer one.
        auto writer = Platform::Testing::ChildProcess::Start({SAVE_CRASH_WRITER, path, std::to_string(newest + 1)});
        ASSERT_NE(writer, nullptr);
        // Waits until the writer has finished its setup, so that a round with no saves to wait for
        // still kills it around its first write.
        ASSERT_EQ(writer->ReadLine(std::chrono::seconds(10)), "writing");
        const int saves = random.Range(0, 4);
        for (int i = 1; i <= saves; ++i)
            ASSERT_EQ(writer->ReadLine(std::chrono::seconds(10)), "saved " + std::to_string(newest + i));
        // SIGKILL can't be caught, so the writer gets no chance to finish or tidy up.
        ASSERT_EQ(::kill(writer->pid(), SIGKILL), 0);
        writer->Stop();

        auto controller = Make();
        listener.events.clear();
        controller->LoadLocal(path);
        ASSERT_EQ(listener.events.size(), 1u);
        ASSERT_TRUE(listener.events[0].starts_with("local-load ")) << listener.events[0].substr(0, 200);
        // "local-load " is 11 characters long. The rest is rebuilt from its number and compared
        // whole, so a cut or mixed text gives nullopt.
        const std::optional<long> n = Tests::CrashWriterSaveNumber(std::string_view(listener.events[0]).substr(11));
        ASSERT_TRUE(n.has_value()) << "round " << round << ": not a whole save";
        // With newest 7 and 2 saves awaited, the writer reported 8 and 9, so the file must hold at
        // least 9. It may hold more, since the writer runs on until the signal lands.
        ASSERT_GE(*n, newest + saves) << "round " << round;
        // Taken from the file, not from the count, because a save can be complete without having
        // been reported.
        newest = *n;
    }
}

} // namespace
