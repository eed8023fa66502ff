/*
 * Exercises the localisation package against small tables written to a temporary data folder, then
 * checks the shipped tables against the English one. The package's state is shared by the whole
 * process, so the fixture resets language and table around each test. Reset leaves listeners and
 * the preferences store alone, so a test that sets either must undo it itself.
 */
#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Platform::Engine::Application;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Platform::Localization::LanguageCode;
using Platform::Localization::Localization;

// A data folder of its own with an English and a French table.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before SetDataPath below, so that TearDown can put it back for tests that use the
        // real data folder.
        previousData = Application::dataPath();
        // NUMBER is deliberately not a string, SHARED is in two sheets, and ZZZ is a sheet without
        // a fixed rank.
        Write("EN", R"({"COMMON": {"CM_DAY": "day", "SHARED": "common text"},
                        "UI": {"UI_OK": "OK", "SHARED": "ui text", "NUMBER": 5},
                        "ZZZ": {"ONLY_HERE": "found"}})");
        Write("FR", R"({"UI": {"UI_OK": "D'accord"}, "COMMON": {"CM_DAY": "jour"}})");
        Application::SetDataPath(folder.path());
        // Drops any table read from the former data folder, so that the next lookup reads the one
        // written here.
        Localization::Reset();
    }
    void TearDown() override {
        Application::SetDataPath(previousData);
        Localization::Reset();
    }
    void Write(const std::string& code, const std::string& text) {
        ASSERT_TRUE(Platform::Engine::WriteFileAtomic(folder / "Localization" / (code + ".json"), text));
    }

    std::filesystem::path previousData;
    Platform::Testing::TemporaryFolder folder{"brovan_localization"};
};

TEST_F(LocalizationTest, TextsComeByKeyAndSheetAndAMissingTextIsItsKey) {
    // Has to exist before the first GetText, as that call reads the table and logs the warning
    // checked below.
    LogCapture log;
    EXPECT_EQ(Localization::CurrentLanguage(), LanguageCode::EN);
    EXPECT_EQ(Localization::GetText("UI_OK", "UI"), "OK");
    EXPECT_EQ(Localization::GetText("CM_DAY", "COMMON"), "day");
    // The key exists in COMMON, but a lookup that names a sheet does not go on to others.
    EXPECT_EQ(Localization::GetText("CM_DAY", "UI"), "CM_DAY");
    EXPECT_EQ(Localization::GetText("UI_OK", "NO_SUCH_SHEET"), "UI_OK");
    EXPECT_EQ(Localization::GetText("NUMBER", "UI"), "NUMBER"); // not a text: skipped when read
    EXPECT_TRUE(log.Contains("UI/NUMBER is not a text", LogType::Warning));
    // Without a sheet: UI before COMMON, and the other sheets after the known ones.
    EXPECT_EQ(Localization::GetText("SHARED"), "ui text");
    // ZZZ is not in the fixed order, so it is searched last, after UI and COMMON.
    EXPECT_EQ(Localization::GetText("ONLY_HERE"), "found");
    EXPECT_EQ(Localization::GetText("MISSING"), "MISSING");
    // Whether a key has a text asks its sheet alone.
    EXPECT_TRUE(Localization::HasText("UI_OK", "UI"));
    EXPECT_FALSE(Localization::HasText("CM_DAY", "UI"));
    EXPECT_FALSE(Localization::HasText("NUMBER", "UI"));
    EXPECT_FALSE(Localization::HasText("UI_OK", "NO_SUCH_SHEET"));
}

TEST_F(LocalizationTest, TheLanguageListHasTheLanguagesWithATable) {
    // Only EN and FR were written by SetUp, so ES and DE are left out.
    EXPECT_EQ(Localization::Languages(), (std::vector<LanguageCode>{LanguageCode::EN, LanguageCode::FR}));
}

TEST_F(LocalizationTest, ASwitchChangesTheTextsAndTellsTheListenersOfAChange) {
    std::vector<LanguageCode> heard;
    const int id = Localization::AddLanguageChangedListener([&](LanguageCode code) { heard.push_back(code); });

    EXPECT_TRUE(Localization::SwitchLanguage(LanguageCode::FR));
    EXPECT_EQ(Localization::CurrentLanguage(), LanguageCode::FR);
    EXPECT_EQ(Localization::GetText("UI_OK", "UI"), "D'accord");
    EXPECT_EQ(Localization::GetText("SHARED"), "SHARED");        // no fallback to another language
    EXPECT_TRUE(Localization::SwitchLanguage(LanguageCode::FR)); // no change: no notice
    EXPECT_EQ(heard, (std::vector<LanguageCode>{LanguageCode::FR}));

    Localization::RemoveLanguageChangedListener(id);
    // This is a real change of language, so the count staying at 1 shows that the removal worked.
    EXPECT_TRUE(Localization::SwitchLanguage(LanguageCode::EN));
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(LocalizationTest, AMissingOrBrokenTableRefusesTheSwitchAndChangesNothing) {
    // Cut off in the middle of the object, so parsing fails. DE has no file at all, which gives
    // the two different errors checked below.
    Write("ES", "{\"UI\": {\"UI_OK\": ");
    int notices = 0;
    const int id = Localization::AddLanguageChangedListener([&](LanguageCode) { ++notices; });
    LogCapture log;
    EXPECT_FALSE(Localization::SwitchLanguage(LanguageCode::DE));
    EXPECT_FALSE(Localization::SwitchLanguage(LanguageCode::ES));
    EXPECT_TRUE(log.Contains("No table for language DE", LogType::Error));
    EXPECT_TRUE(log.Contains("is not a JSON object of sheets", LogType::Error));
    EXPECT_EQ(Localization::CurrentLanguage(), LanguageCode::EN);
    // The English table still answers, so the failed reads did not replace it.
    EXPECT_EQ(Localization::GetText("UI_OK", "UI"), "OK");
    EXPECT_EQ(notices, 0);
    Localization::RemoveLanguageChangedListener(id);
}

TEST_F(LocalizationTest, ASuccessfulSwitchKeepsTheLanguageInTheStoreItIsGiven) {
    // No store is set yet, so the stored name is empty.
    EXPECT_EQ(Localization::StoredLanguage(), "");
    Platform::Engine::Preferences preferences(folder / "prefs.json");
    Localization::SetPreferences(&preferences);
    EXPECT_TRUE(Localization::SwitchLanguage(LanguageCode::FR));
    // A refused switch must not reach the store, which therefore still says FR.
    EXPECT_FALSE(Localization::SwitchLanguage(LanguageCode::DE));
    EXPECT_EQ(Localization::StoredLanguage(), "FR");
    // A second Preferences object on the same file shows that the name was written to disk and not
    // just held in memory.
    EXPECT_EQ(Platform::Engine::Preferences(folder / "prefs.json").GetString(Localization::LanguagePreferenceKey),
              "FR");
    // The store is a local of this test while the package keeps a plain pointer to it, so the
    // pointer must be cleared before the test ends.
    Localization::SetPreferences(nullptr);
    EXPECT_EQ(Localization::StoredLanguage(), "");
}

TEST_F(LocalizationTest, AListenerMayRemoveItselfWhileBeingTold) {
    int calls = 0;
    // Declared before the listener because the lambda captures it by reference and reads it only
    // when called, after the id has been assigned.
    int id = 0;
    id = Localization::AddLanguageChangedListener([&](LanguageCode) {
        ++calls;
        Localization::RemoveLanguageChangedListener(id);
    });
    EXPECT_TRUE(Localization::SwitchLanguage(LanguageCode::FR));
    // The second change finds no listener left, so calls stays at 1.
    EXPECT_TRUE(Localization::SwitchLanguage(LanguageCode::EN));
    EXPECT_EQ(calls, 1);
}

// The shipped tables: every language has every sheet and key of the English one, with a text.
TEST(LocalizationData, EveryLanguageHasTheEnglishKeys) {
    // No fixture here: the path is the application's own data folder, not a temporary one.
    const auto folder = Application::dataPath() / "Localization";
    const auto english = Platform::Engine::ReadFile(folder / "EN.json");
    ASSERT_TRUE(english);
    const auto reference = nlohmann::json::parse(*english);
    // EN is compared with itself too, which checks that its own texts are non-empty strings.
    for (const char* code : {"EN", "ES", "FR", "DE"}) {
        const auto text = Platform::Engine::ReadFile(folder / (std::string(code) + ".json"));
        ASSERT_TRUE(text) << code;
        const auto table = nlohmann::json::parse(*text);
        for (const auto& [sheet, entries] : reference.items())
            for (const auto& [key, value] : entries.items()) {
                // The sheet is tested before it is indexed, and the assertion ends the test on a
                // missing key, because indexing a const JSON object requires the key to exist.
                ASSERT_TRUE(table.contains(sheet) && table[sheet].contains(key)) << code << " " << sheet << "/" << key;
                EXPECT_TRUE(table[sheet][key].is_string() && !table[sheet][key].get<std::string>().empty())
                    << code << " " << sheet << "/" << key;
            }
    }
}

} // namespace
