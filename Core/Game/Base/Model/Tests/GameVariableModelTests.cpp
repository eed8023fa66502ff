/*
 * Checks how server variables, which arrive as a name, a type word and a text, become typed
 * values, and how bundle rows derive their address, hash and checksum. Most cases build a variable
 * with the helper Variable and call a getter with a default that differs from the right answer, so
 * falling back shows in the result. LogCapture then confirms which error was logged along the way.
 */
#include "Core/Game/Base/Model/Dynamic/GameVariableModel.h"
#include "Core/Game/Base/Model/Static/BundleModel.h"
#include "Core/Game/Json/Tests/JsonTestSystem.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

namespace {

using namespace Tamsel::Core::Game::Base::Model;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;

// The name is fixed because the log checks below look for it inside the messages.
GameVariableModel Variable(std::string type, std::string value) {
    GameVariableModel v;
    v.Name = "try_to_attribute";
    v.Type = std::move(type);
    v.Value = std::move(value);
    return v;
}

// Adds whole days since 1970, hours and minutes into one duration. It does not check its parts, so
// callers pass real dates.
Platform::DateTime At(int y, unsigned mo, unsigned d, int h, int mi) {
    return Platform::DateTime(std::chrono::sys_days(std::chrono::year(y) / mo / d).time_since_epoch() +
                              std::chrono::hours(h) + std::chrono::minutes(mi));
}

TEST(GameVariableModel, ReadsItsNameTypeAndValueFromTheServersKeys) {
    Tamsel::Json::Testing::JsonTestSystem system;
    auto read = system.json.DeserializeObject<GameVariableModel>(R"({"name":"n","type":"long","value":"42"})");
    ASSERT_TRUE(read) << read.Error().ToString();
    EXPECT_EQ(read->Name, "n");
    EXPECT_EQ(read->GetAsLong(0), 42);
}

TEST(GameVariableModel, TypedGettersReadTheirOwnTypeAndGiveTheDefaultOtherwise) {
    // Surrounding spaces and a single plus sign are accepted. 9223372036854775808 is one above the
    // largest 64-bit value, so it gives the default 7, as do trailing letters, a double sign, an
    // empty text and a decimal point.
    const std::pair<const char*, std::int64_t> longs[] = {
        {"42", 42}, {" -9223372036854775808 ", INT64_MIN},
        {"+5", 5},  {"9223372036854775808", 7},
        {"4x", 7},  {"+-5", 7},
        {"", 7},    {"1.0", 7},
    };
    for (const auto& [text, expected] : longs) EXPECT_EQ(Variable("long", text).GetAsLong(7), expected) << text;

    // A comma may group digits, as in "1,234.5", but may not lead. The words inf and nan are
    // refused, and 1e400 is beyond the range of a double, so these give 0.25.
    const std::pair<const char*, double> doubles[] = {
        {"1.5", 1.5},  {" -2.5e3 ", -2500.0}, {"1,234.5", 1234.5}, {".5", 0.5},  {"+3", 3.0},     {"1e", 0.25},
        {"inf", 0.25}, {"nan", 0.25},         {"1.2.3", 0.25},     {",5", 0.25}, {"1e400", 0.25},
    };
    for (const auto& [text, expected] : doubles) EXPECT_EQ(Variable("float", text).GetAsDouble(0.25), expected) << text;

    EXPECT_EQ(Variable("string", "A").GetAsString("d"), "A");
}

TEST(GameVariableModel, DatesAreExactlyYearMonthDayAndTwentyFourHourTime) {
    const Platform::DateTime fallback = At(2000, 1, 1, 0, 0);
    EXPECT_EQ(Variable("datetime", "2024-03-05 17:30").GetAsDateTime(fallback), At(2024, 3, 5, 17, 30));
    // 2024 is a leap year, so 29 February is read; the same day in 2023 is among the refused texts
    // below.
    EXPECT_EQ(Variable("datetime", "2024-02-29 00:00").GetAsDateTime(fallback), At(2024, 2, 29, 0, 0));
    // Each text breaks one rule: a day, hour, minute or month out of range, a one-digit month, a T
    // as separator, or a leading space, which the number getters would accept.
    for (const char* bad : {"2023-02-29 10:00", "2024-03-05 24:00", "2024-03-05 10:60", "2024-3-05 10:00",
                            "2024-03-05T10:00", " 2024-03-05 10:00", "2024-13-01 10:00"})
        EXPECT_EQ(Variable("datetime", bad).GetAsDateTime(fallback), fallback) << bad;
}

TEST(GameVariableModel, AMismatchOrAnUnreadableValueLogsAnErrorAndGivesTheDefault) {
    // Declared before the first getter call so that the errors logged by the calls below are
    // captured.
    LogCapture log;
    EXPECT_EQ(Variable("string", "1").GetAsLong(0), 0);
    EXPECT_TRUE(
        log.Contains("Trying to read try_to_attribute as an int variable, it's of type string. Returning default value",
                     LogType::Error));
    EXPECT_EQ(Variable("long", "1").GetAsString("d"), "d");
    EXPECT_TRUE(log.Contains("as an string variable, it's of type long.", LogType::Error));
    Variable("long", "1").GetAsDateTime({});
    EXPECT_TRUE(log.Contains("as an DateTime variable", LogType::Error));
    Variable("long", "1").GetAsDouble(0);
    EXPECT_TRUE(log.Contains("as an double variable", LogType::Error));
    Variable("long", "1").GetAsSprite(nullptr);
    EXPECT_TRUE(log.Contains("as an sprite variable", LogType::Error));

    // From here the type word matches and only the text is unreadable, which is reported with a
    // different message from a type mismatch.
    log.Clear();
    EXPECT_EQ(Variable("long", "x").GetAsLong(3), 3);
    EXPECT_TRUE(log.Contains("Unable to parse server value for try_to_attribute, returning provided default value.",
                             LogType::Error));
    EXPECT_EQ(Variable("LONG", "1").GetAsLong(3), 3) << "type words are compared exactly";
}

TEST(GameVariableModel, AnImageVariableGivesItsImageOnceDownloaded) {
    // Shared pointers compare by address, so the checks below prove that the very same image
    // object comes back, not an equal copy.
    auto fallback = std::make_shared<const Platform::Engine::Sprite>(Platform::Engine::Sprite{"fallback", 1, 1});
    GameVariableModel v = Variable("image", "banners/a.png");
    LogCapture log;
    EXPECT_EQ(v.GetAsSprite(fallback), fallback);
    EXPECT_TRUE(log.Contains("Unable to download image for try_to_attribute, returning provided default value.",
                             LogType::Error));
    auto banner = std::make_shared<const Platform::Engine::Sprite>(Platform::Engine::Sprite{"a", 64, 32});
    v.SetFinalImage(banner);
    EXPECT_EQ(v.GetAsSprite(fallback), banner);
}

TEST(BundleModel, DerivesItsAddressHashAndChecksumFromItsTexts) {
    Tamsel::Json::Testing::JsonTestSystem system;
    auto row = system.json.DeserializeObject<BundleModel>(
        R"({"name":"city_android","url":"http://host/b","hash":"000102030405060708090a0b0c0d0e0F",)"
        R"("crc":"4294967295"})");
    ASSERT_TRUE(row) << row.Error().ToString();
    EXPECT_EQ(row->URL(), "http://host/b/city_android");
    // 4294967295 is the largest unsigned 32-bit value; the bad row below holds the next number,
    // which no longer fits and gives 0.
    EXPECT_EQ(row->CRC(), 4294967295u);
    // The last two digits, "0F", land in the last byte, and a capital digit counts the same as a
    // small one.
    EXPECT_EQ(row->HASH()[15], 0x0f);
    auto bad = system.json.DeserializeObject<BundleModel>(R"({"hash":"xyz","crc":"4294967296"})");
    EXPECT_EQ(bad->CRC(), 0u);
    EXPECT_EQ(bad->HASH(), (std::array<std::uint8_t, 16>{}));
}

} // namespace
