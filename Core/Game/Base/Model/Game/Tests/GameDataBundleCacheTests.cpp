/*
 * Runs the bundle cache against real files, with the preferences and the packaged bundles both
 * inside one temporary folder. The callback from Recording notes each text the cache hands over,
 * so a test can tell a bundle that was offered and refused from one stopped earlier by its name or
 * checksum. The tests then check that list together with the returned bool, the log lines and the
 * preference keys. A new launch is played by reopening the preferences and building a second cache
 * on them.
 */
#include "Core/Game/Base/Model/Game/GameDataBundleCache.h"
#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Core::Game::Base::Model;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;

constexpr const char* Bundle = R"({"gameData":{}})";

// The data path is shared by the whole process, so the constructor saves the old one and the
// destructor puts it back for later tests.
class GameDataBundleCacheTest : public ::testing::Test {
protected:
    GameDataBundleCacheTest() {
        previousDataPath = Platform::Engine::Application::dataPath();
        Platform::Engine::Application::SetDataPath(services.folder / "data");
    }
    ~GameDataBundleCacheTest() override { Platform::Engine::Application::SetDataPath(previousDataPath); }

    std::string Md5(std::string_view text) const { return services.signer.Md5(text); }
    // Nothing here compares text with crc, so a test can ship a mismatched copy. Shipping the same
    // name and crc again targets the same file.
    void Ship(const std::string& name, const std::string& crc, const std::string& text) const {
        std::filesystem::create_directories(services.folder / "data" / "data_bundles");
        services.folder.Write("data/data_bundles/" + name + "-" + crc, text);
    }
    // The text is noted before the result is returned, so a refused bundle still counts in
    // `applied`. The callback holds this fixture by pointer and must not outlive it.
    GameDataBundleCache::Apply Recording(bool result = true) {
        return [this, result](std::string_view content) {
            applied.emplace_back(content);
            return result;
        };
    }

    // Must stay above `cache`, whose initializer takes the signer and the preferences from it.
    Testing::ModelTestServices services;
    GameDataBundleCache cache{services.signer, *services.preferences};
    std::vector<std::string> applied;
    std::filesystem::path previousDataPath;
};

TEST_F(GameDataBundleCacheTest, ADownloadIsCachedUnderItsChecksumAndUsedOnTheNextLaunch) {
    LogCapture log;
    ASSERT_TRUE(cache.SetAndSave("gamedata-1.json", Md5(Bundle), Bundle, Recording()));
    EXPECT_TRUE(log.Contains("New game data used and saved for next boot ups gamedata-1.json", LogType::Log));

    services.Reopen();
    // Reopen destroyed the store that `cache` was built on, so the new launch needs a cache of its
    // own.
    GameDataBundleCache next(services.signer, *services.preferences);
    applied.clear();
    EXPECT_TRUE(next.UseBundleInCache("gamedata-1.json", Md5(Bundle), Recording()));
    EXPECT_EQ(applied, std::vector<std::string>{Bundle});
    EXPECT_TRUE(log.Contains("Using GameData from cache! gamedata-1.json", LogType::Log));

    // Another name is a miss even with the same checksum, and so is another checksum.
    EXPECT_FALSE(next.UseBundleInCache("gamedata-2.json", Md5(Bundle), Recording()));
    EXPECT_FALSE(next.UseBundleInCache("gamedata-1.json", Md5("other"), Recording()));
    EXPECT_EQ(applied.size(), 1u);
}

TEST_F(GameDataBundleCacheTest, ACachedTextThatNoLongerMatchesItsChecksumIsNotApplied) {
    ASSERT_TRUE(cache.SetAndSave("gamedata-1.json", Md5(Bundle), Bundle, Recording()));
    // Only the text changes while the stored name and checksum still fit the request, so the miss
    // can come only from hashing the text again.
    services.preferences->SetString("gdf", R"({"gameData":{"x":{}}})");
    applied.clear();
    LogCapture log;
    EXPECT_FALSE(cache.UseBundleInCache("gamedata-1.json", Md5(Bundle), Recording()));
    EXPECT_TRUE(applied.empty());
    EXPECT_TRUE(log.Contains("GameData cache file wrong CRC. Local=" + Md5(R"({"gameData":{"x":{}}})") +
                                 " Remote=" + Md5(Bundle) + " Requesting a new file.",
                             LogType::Error));
}

TEST_F(GameDataBundleCacheTest, ADownloadThatDoesNotMatchTheRepliesChecksumOrIsRefusedIsNeitherAppliedNorCached) {
    LogCapture log;
    EXPECT_FALSE(cache.SetAndSave("gamedata-1.json", Md5("another text"), Bundle, Recording()));
    EXPECT_TRUE(applied.empty());
    EXPECT_TRUE(log.Contains("Downloaded game data has the wrong CRC. Local=" + Md5(Bundle), LogType::Error));

    // Here the checksum fits and the callback refuses: the text is offered once, yet none of the
    // three keys may be left behind.
    EXPECT_FALSE(cache.SetAndSave("gamedata-1.json", Md5(Bundle), Bundle, Recording(false)));
    EXPECT_EQ(applied.size(), 1u);
    for (const char* key : {"gdbn", "gdc", "gdf"}) EXPECT_FALSE(services.preferences->HasKey(key)) << key;
}

TEST_F(GameDataBundleCacheTest, APackagedCopyThatMatchesWinsOverTheCachedOneAndDecidesTheResult) {
    ASSERT_TRUE(cache.SetAndSave("gamedata-1.json", Md5(Bundle), Bundle, Recording()));
    Ship("gamedata-1.json", Md5(Bundle), Bundle);
    applied.clear();
    LogCapture log;
    EXPECT_TRUE(cache.UseBundleInCache("gamedata-1.json", Md5(Bundle), Recording()));
    EXPECT_TRUE(log.Contains("Using GameData from file cache! gamedata-1.json", LogType::Log));
    EXPECT_EQ(applied.size(), 1u);

    // A packaged copy that cannot be applied does not fall back to the cached one.
    applied.clear();
    // Falling back would offer the cached text as well and make the count 2.
    EXPECT_FALSE(cache.UseBundleInCache("gamedata-1.json", Md5(Bundle), Recording(false)));
    EXPECT_EQ(applied.size(), 1u);

    // One whose text does not match its name's checksum is passed over.
    Ship("gamedata-1.json", Md5(Bundle), "changed");
    applied.clear();
    log.Clear();
    EXPECT_TRUE(cache.UseBundleInCache("gamedata-1.json", Md5(Bundle), Recording()));
    EXPECT_TRUE(log.Contains("Using GameData from cache! gamedata-1.json", LogType::Log));
    EXPECT_EQ(applied, std::vector<std::string>{Bundle});
}

TEST_F(GameDataBundleCacheTest, OnlyAPlainFileNameAndAWellFormedChecksumAreAccepted) {
    for (const char* name : {"gamedata-1.json", "A_b.c-9"}) EXPECT_TRUE(GameDataBundleCache::IsValidBundleName(name));
    for (const char* name : {"", ".", "..", "../prefs", "a/b", "a\\b", "a b", "a%2fb", "a?b", "caf\xc3\xa9"})
        EXPECT_FALSE(GameDataBundleCache::IsValidBundleName(name)) << name;
    EXPECT_TRUE(GameDataBundleCache::IsValidCrc(Md5(Bundle)));
    std::string upper = Md5(Bundle);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // An MD5 in hex is 32 digits; these are uppercase, 31 digits, 33 digits, and 32 characters
    // that are not hex.
    for (const std::string& crc : {upper, Md5(Bundle).substr(1), Md5(Bundle) + "0", std::string(32, 'g')})
        EXPECT_FALSE(GameDataBundleCache::IsValidCrc(crc)) << crc;

    // Refused before any file or preference is touched.
    Ship("..", Md5(Bundle), Bundle);
    LogCapture log;
    // The shipped file exists and its text fits the checksum, so only the name check can turn this
    // call down.
    EXPECT_FALSE(cache.UseBundleInCache("..", Md5(Bundle), Recording()));
    EXPECT_FALSE(cache.SetAndSave("../prefs", Md5(Bundle), Bundle, Recording()));
    EXPECT_FALSE(cache.SetAndSave("gamedata-1.json", upper, Bundle, Recording()));
    EXPECT_TRUE(applied.empty());
    EXPECT_FALSE(services.preferences->HasKey("gdf"));
    // One error for each of the three refused calls.
    EXPECT_EQ(log.Count(LogType::Error), 3u);
}

TEST_F(GameDataBundleCacheTest, TheLocalUserIdIsKeptInThePreferences) {
    EXPECT_EQ(cache.LocalUserId(), "");
    cache.SetLocalUserId("index10001");
    services.Reopen();
    // Read through a fresh cache on the reopened store, which shows the id reached the file.
    EXPECT_EQ(GameDataBundleCache(services.signer, *services.preferences).LocalUserId(), "index10001");
    EXPECT_EQ(services.preferences->GetString("lpid"), "index10001");
}

} // namespace
