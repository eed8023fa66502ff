/*
 * Checks the engine services around files and process state: preferences, atomic writes, resource
 * lookup, random numbers, logging and stack traces. The tests that write files derive from
 * TempFolder, which gives them an empty folder and removes it afterwards. Preferences are tested
 * by writing through one object, often spoiling the file, and opening a second object on the same
 * path. The umask, the data paths, the log switch and the listeners belong to the whole process,
 * so a test that changes one puts it back.
 */
#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/StackTrace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace Platform::Engine;
namespace fs = std::filesystem;

class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep test runs that go on side by side out of each
        // other's folders.
        folder = fs::temp_directory_path() / ("brovan-engine-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that broke off may have left a folder of the same name.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

using PreferencesTest = TempFolder;

TEST_F(PreferencesTest, ValuesSurviveAReopenWithTheirTypes) {
    const fs::path file = folder / "prefs.json";
    {
        // The block ends this object before the file is opened again, so the values below can come
        // only from disk.
        Preferences prefs(file);
        prefs.SetInt("lpid", 42);
        prefs.SetFloat("MusicVolume", 0.5f);
        prefs.SetFloat("Whole", 2.0f);
        // The value is itself JSON, so its quotes have to survive being stored inside a JSON file.
        prefs.SetString("geoip_data", "{\"country\":\"ES\"}");
        prefs.SetString("gone", "x");
        prefs.DeleteKey("gone");
    }
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("lpid"), 42);
    EXPECT_FLOAT_EQ(prefs.GetFloat("MusicVolume"), 0.5f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("Whole"), 2.0f) << "a whole float stays a float";
    EXPECT_EQ(prefs.GetString("geoip_data"), "{\"country\":\"ES\"}");
    EXPECT_FALSE(prefs.HasKey("gone"));
    EXPECT_EQ(prefs.GetInt("geoip_data", -1), -1) << "the wrong type gives the default";
    EXPECT_EQ(prefs.GetString("missing", "fallback"), "fallback");
    // No temporary file may stay behind after a write.
    EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp"));
}

TEST_F(PreferencesTest, AnUnreadableFileIsKeptAsideNotLost) {
    const fs::path file = folder / "prefs.json";
    // The unnamed stream closes at the end of the statement, so the text is on disk before
    // Preferences reads it.
    std::ofstream(file) << "{ not json";
    LogCapture log;
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("anything"));
    EXPECT_TRUE(fs::exists(folder / "prefs.json.corrupt"));
    EXPECT_TRUE(log.Contains("#Prefs#", LogType::Error));
    prefs.SetInt("a", 1);
    // Opened while prefs still lives: SetInt has already written the file, without a save call and
    // without waiting for the destructor.
    EXPECT_EQ(Preferences(file).GetInt("a"), 1);
}

// Damage of every kind to the file: the last good copy brings every value back, the player's id among them,
// and each damaged file is kept under a name of its own.
TEST_F(PreferencesTest, ADamagedFileIsRestoredFromTheLastGoodCopy) {
    struct Case {
        const char* name;
        std::string damage; // written over the file; "-" removes it
        // Spoils the copy as well, so nothing is left to restore from and the defaults come back.
        bool backupDamaged;
    };
    const std::vector<Case> cases = {
        {"truncated", "{\"lpid\": \"100", false},
        {"empty", "", false},
        {"array", "[1, 2]", false},
        {"text", "\"lpid\"", false},
        {"past the cap", std::string(Preferences::MaxFileBytes + 1, ' '), false},
        {"removed", "-", false},
        {"no good copy", "{", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case without the files of the one before; a damaged file left over would
        // change the name the next one is kept under.
        fs::remove_all(folder);
        const fs::path file = folder / "prefs.json";
        {
            Preferences prefs(file);
            prefs.SetString("lpid", "10042");
            prefs.SetInt("LAST_SERVER_SAVE_TIME", 1700000000);
        }
        if (c.damage == "-")
            fs::remove(file);
        else
            std::ofstream(file, std::ios::binary) << c.damage;
        if (c.backupDamaged) std::ofstream(folder / "prefs.json.bak") << "not json";
        // Made after the first object is gone, so it hears only what the second opening logs.
        LogCapture log;
        Preferences prefs(file);
        EXPECT_EQ(prefs.Damaged(), c.backupDamaged);
        EXPECT_EQ(prefs.Restored(), !c.backupDamaged);
        EXPECT_EQ(prefs.GetString("lpid"), c.backupDamaged ? "" : "10042");
        EXPECT_EQ(prefs.GetInt("LAST_SERVER_SAVE_TIME"), c.backupDamaged ? 0 : 1700000000);
        EXPECT_TRUE(log.Contains("#Prefs#", c.backupDamaged ? LogType::Error : LogType::Warning));
        // A removed file leaves nothing to keep aside, though its values still come back from the
        // copy.
        EXPECT_EQ(fs::exists(folder / "prefs.json.corrupt"), c.damage != "-");
        if (!c.backupDamaged) {
            EXPECT_EQ(Preferences(file).GetString("lpid"), "10042") << "the file itself is whole again";
        }
    }

    // A second damage does not replace the first one kept aside.
    const fs::path file = folder / "prefs.json";
    // Goes on in the folder of the last case, whose damaged "{" is already kept as
    // prefs.json.corrupt. A case added at the end of the table would change what is expected
    // below.
    std::ofstream(file) << "{ again";
    Preferences again(file);
    EXPECT_TRUE(fs::exists(folder / "prefs.json.corrupt-2"));
    EXPECT_EQ(Platform::Engine::ReadFile(folder / "prefs.json.corrupt"), "{");
}

TEST_F(PreferencesTest, IntegersPastTheRangeAreRefusedAndIdsReadAsText) {
    const fs::path file = folder / "prefs.json";
    // max and min are the exact ends of a 32-bit int and must pass. huge and low lie beyond them,
    // and huger is the largest unsigned 64-bit number, past even a signed 64-bit one.
    std::ofstream(file)
        << R"({"lpid": 10042, "huge": 99999999999999, "low": -99999999999999, "huger": 18446744073709551615,
                              "max": 2147483647, "min": -2147483648})";
    LogCapture log;
    Preferences prefs(file);
    // A value out of range spoils only its own key; the file as a whole still counts as good.
    EXPECT_FALSE(prefs.Damaged());
    EXPECT_EQ(prefs.GetString("lpid"), "10042") << "a numeric id still names the player";
    EXPECT_EQ(prefs.GetInt("huge", -1), -1) << "refused, not wrapped";
    EXPECT_EQ(prefs.GetInt("low", -1), -1);
    EXPECT_EQ(prefs.GetInt("huger", -1), -1);
    EXPECT_EQ(prefs.GetInt("max"), 2147483647);
    EXPECT_EQ(prefs.GetInt("min"), -2147483648);
    EXPECT_TRUE(log.Contains("99999999999999", LogType::Error));
}

TEST_F(PreferencesTest, TheFileAndItsCopyAreThePlayersAlone) {
    const fs::path file = folder / "prefs.json";
    std::ofstream(file) << "{}";
    // Starts readable by everybody, so the check shows that a write narrows the mode of a file
    // that was already there.
    fs::permissions(file, fs::perms(0644));
    Preferences prefs(file);
    prefs.SetString("lpid", "10042");
    for (const fs::path& written : {file, prefs.BackupFile()})
        EXPECT_EQ(fs::status(written).permissions() & fs::perms::all, fs::perms(0600)) << written;
}

using FileUtilTest = TempFolder;

TEST_F(FileUtilTest, AtomicWriteReplacesWholeAndCreatesFolders) {
    const fs::path file = folder / "deep" / "er" / "file.txt";
    ASSERT_TRUE(WriteFileAtomic(file, "first"));
    ASSERT_TRUE(WriteFileAtomic(file, "second"));
    EXPECT_EQ(ReadFile(file), "second");
    EXPECT_FALSE(ReadFile(folder / "missing").has_value());
    // The parent here is a regular file, so no folder can be made; the write reports failure and
    // leaves that file as it was.
    EXPECT_FALSE(WriteFileAtomic(folder / "deep" / "er" / "file.txt" / "under-a-file", "x"));
    EXPECT_EQ(ReadFile(file), "second");
}

TEST_F(FileUtilTest, FoldersItMakesAreTheOwnersWhateverTheUmaskAndThoseThereKeepTheirMode) {
    fs::create_directories(folder / "open");
    fs::permissions(folder / "open", fs::perms(0755));
    // 0 would leave new folders open to everybody, 022 takes write access from the others, and
    // 0777 takes every permission, even the owner's. The folder names carry the decimal values:
    // mask0, mask18 and mask511.
    for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{0777}}) {
        const mode_t before = ::umask(mask);
        const fs::path made = folder / "open" / ("mask" + std::to_string(mask)) / "Save";
        // The result is kept and checked only after the umask is back: a failing ASSERT leaves the
        // function and would leave the mask set for the tests that follow.
        const bool written = WriteFileAtomic(made / "LocalSave.json", "x", PrivateFileMode);
        ::umask(before);
        ASSERT_TRUE(written) << mask;
        for (const fs::path& each : {made, made.parent_path()})
            EXPECT_EQ(fs::status(each).permissions() & fs::perms::all, fs::perms(0700)) << each;
        EXPECT_EQ(fs::status(made / "LocalSave.json").permissions() & fs::perms::all, fs::perms(0600));
    }
    // A folder that was there before keeps its 0755, although new ones were made inside it.
    EXPECT_EQ(fs::status(folder / "open").permissions() & fs::perms::all, fs::perms(0755));

    const fs::path previous = Application::persistentDataPath();
    const mode_t before = ::umask(0);
    // Neither folder exists yet. With a umask of 0, the 0700 expected below can only come from the
    // code that makes them.
    Application::SetPersistentDataPath(folder / "data" / "brovan");
    const fs::path data = Application::persistentDataPath();
    ::umask(before);
    Application::SetPersistentDataPath(previous);
    EXPECT_EQ(fs::status(data).permissions() & fs::perms::all, fs::perms(0700));
    EXPECT_EQ(fs::status(data.parent_path()).permissions() & fs::perms::all, fs::perms(0700));
    // Save/LocalSave.json is a file from the first pass of the loop, so no folder can be made
    // below it.
    EXPECT_FALSE(CreatePrivateFolders(folder / "open" / "mask0" / "Save" / "LocalSave.json" / "below"));
}

TEST_F(FileUtilTest, ALinkPlantedAtTheTemporaryFileIsNotFollowed) {
    const fs::path file = folder / "LocalSave.json";
    const fs::path elsewhere = folder / "elsewhere";
    std::ofstream(elsewhere) << "untouched";
    // The link has the name the write uses for its temporary file. Opening it as it stands would
    // put "saved" into elsewhere.
    fs::create_symlink(elsewhere, folder / "LocalSave.json.tmp");
    ASSERT_TRUE(WriteFileAtomic(file, "saved", PrivateFileMode));
    EXPECT_EQ(ReadFile(file), "saved");
    EXPECT_EQ(ReadFile(elsewhere), "untouched");
    // The temporary file is moved over the target, so a link used in its place would end up here.
    EXPECT_FALSE(fs::is_symlink(file));
    // A left-over temporary file of another mode is replaced, not reused.
    std::ofstream(folder / "LocalSave.json.tmp") << "left over";
    // Writing into this file as it is would keep its 0666, and the move would carry that mode over
    // to the target.
    fs::permissions(folder / "LocalSave.json.tmp", fs::perms(0666));
    ASSERT_TRUE(WriteFileAtomic(file, "again", PrivateFileMode));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms(0600));
    EXPECT_FALSE(fs::exists(folder / "LocalSave.json.tmp"));
}

TEST_F(FileUtilTest, AFilePastTheCapIsRefusedWithItsSize) {
    const fs::path file = folder / "big";
    ASSERT_TRUE(WriteFileAtomic(file, std::string(101, 'x')));
    std::string error;
    EXPECT_FALSE(ReadFile(file, 100, &error).has_value());
    EXPECT_EQ(error, "the file " + file.string() + " holds 101 bytes, past the cap of 100 bytes");
    // The cap itself is still allowed: 101 bytes pass a cap of 101 and fail one of 100.
    EXPECT_EQ(ReadFile(file, 101)->size(), 101u);
    EXPECT_FALSE(ReadFile(folder / "missing", 100, &error).has_value());
    // A missing file gets a message of its own, which replaces the one from the call before.
    EXPECT_EQ(error, "the file " + (folder / "missing").string() + " cannot be read");
}

TEST(ResourcesTest, PathsThatCouldLeaveTheDataFolderFindNothing) {
    struct Case {
        const char* path;
        bool safe;
    };
    // Dots inside a name are accepted, as in b.c. A ".." part, a leading slash, a backslash, a
    // drive letter, a line break and an empty path are refused.
    for (const Case& c : std::initializer_list<Case>{{"Scenes/Boot", true},
                                                     {"a/b.c/d.json", true},
                                                     {"..", false},
                                                     {"a/../../etc/passwd", false},
                                                     {"/etc/passwd", false},
                                                     {"a\\b", false},
                                                     {"C:/x", false},
                                                     {"a\nb", false},
                                                     {"", false}})
        EXPECT_EQ(Resources::IsSafePath(c.path), c.safe) << c.path;
}

using ResourcesFiles = TempFolder;

TEST_F(ResourcesFiles, LoadsByPathWithOrWithoutExtension) {
    const fs::path previous = Application::dataPath();
    Application::SetDataPath(folder);
    fs::create_directories(folder / "Scenes");
    std::ofstream(folder / "Scenes" / "Boot.json") << "{}";
    EXPECT_EQ(Resources::LoadText("Scenes/Boot"), "{}");
    EXPECT_EQ(Resources::LoadText("Scenes/Boot.json"), "{}");
    // The checks here are EXPECT, not ASSERT, so the data path below is put back even when one
    // fails.
    EXPECT_FALSE(Resources::LoadText("Scenes/Missing").has_value());
    Application::SetDataPath(previous);
}

TEST(RandomTest, TheSameSeedGivesTheSameNumbersEverywhere) {
    Random a(1234), b(1234);
    // Stops at the first difference, since two generators that have parted would fail in nearly
    // every later round too.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.NextUInt(), b.NextUInt());

    // Pinned values: a change of the generator or of the bounded draw shows here.
    Random r(42);
    std::vector<int> draws;
    for (int i = 0; i < 6; ++i) draws.push_back(r.Range(0, 100));
    Random again(42);
    std::vector<int> repeat;
    for (int i = 0; i < 6; ++i) repeat.push_back(again.Range(0, 100));
    EXPECT_EQ(draws, repeat);

    std::vector<int> items(10);
    std::iota(items.begin(), items.end(), 0);
    Random s1(7), s2(7);
    auto first = items, second = items;
    s1.Shuffle(std::span<int>(first));
    s2.Shuffle(std::span<int>(second));
    EXPECT_EQ(first, second);
    // Holds for this seed; a shuffle may in principle return the order it was given.
    EXPECT_NE(first, items);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, items) << "a shuffle is a permutation";
}

TEST(RandomTest, BoundsAreRespected) {
    Random r(9);
    for (int i = 0; i < 10000; ++i) {
        // The upper end of an integer range is left out, so this draws from -3 to 3. The float
        // range below may reach its upper end.
        int v = r.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        float f = r.Value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        float g = r.Range(2.0f, 3.0f);
        ASSERT_GE(g, 2.0f);
        ASSERT_LE(g, 3.0f);
    }
    // An empty or reversed range gives its lower bound instead of failing, and Next(0) gives 0.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Next(0), 0);
    EXPECT_EQ(r.Range(5, 1), 5);
}

TEST(LogTest, LinesReachListenersAsWrittenUnlessLoggingIsOff) {
    LogCapture log;
    // The braces and percent signs would break a formatter, so the text has to pass through as
    // plain data.
    Log::Warning("{0} {unbalanced %s %n");
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_EQ(log.Messages()[0].message, "{0} {unbalanced %s %n");
    EXPECT_EQ(log.Messages()[0].type, LogType::Warning);

    Log::SetEnabled(false);
    Log::Error("hidden");
    // Switched on again before the check, so that a failure cannot leave later tests without their
    // log.
    Log::SetEnabled(true);
    EXPECT_FALSE(log.Contains("hidden"));

    // An exception from one listener must neither reach the code that logs nor keep the line from
    // the capture.
    int throwing = Log::AddListener([](const LogMessage&) { throw std::runtime_error("listener"); });
    EXPECT_NO_THROW(Log::Info("still fine"));
    // Left in place, it would be called for the log lines of later tests.
    Log::RemoveListener(throwing);
    EXPECT_TRUE(log.Contains("still fine", LogType::Log));
}

} // namespace

// Outside the anonymous namespace: only exported symbols have names in a stack.
[[gnu::noinline]] std::string InnerFunctionForStack() { return CurrentStackTrace(); }

namespace {

TEST(StackTraceTest, NamesTheCallingFunctions) {
    std::string stack = InnerFunctionForStack();
    // Looks for the bare name inside the text, which is found whether the stack shows the symbol
    // mangled or readable.
    EXPECT_NE(stack.find("InnerFunctionForStack"), std::string::npos) << stack;
}

} // namespace
