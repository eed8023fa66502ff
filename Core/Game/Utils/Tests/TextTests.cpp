/*
 * Pins down the text, enum, number and date helpers, mostly through tables of input and expected
 * output walked by one loop that prints the input when a case fails. Edge inputs such as empty
 * text, null, zero and negative numbers sit beside ordinary ones. The enum test leans on a small
 * enum and its member table, declared ahead of it. The last test needs a live engine world,
 * because it asks about one object before and after its destruction.
 */
#include "Core/Game/Utils/DateTimeExtensions.h"
#include "Core/Game/Utils/EnumerableExtensions.h"
#include "Core/Game/Utils/IntExtensions.h"
#include "Core/Game/Utils/IntToRomanNumber.h"
#include "Core/Game/Utils/ObjectExtensions.h"
#include "Core/Game/Utils/StringExtensions.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace {

// The names differ in case so that each spelling ToEnum tries has a name to match. None serves as
// the fallback and is kept out of the member table.
enum class Fruit { Apple, BANANA, cherry, None };

} // namespace

// The specialisation must come before the first use of ToEnum with Fruit and cannot sit inside the
// unnamed namespace, which is why that namespace is closed and reopened around it.
template <>
struct Tamsel::Core::Game::Utils::EnumMembers<Fruit> {
    static std::span<const std::pair<std::string_view, Fruit>> Members() {
        // Static storage keeps the array alive after the return; a span over an ordinary local
        // array would dangle.
        static constexpr std::array<std::pair<std::string_view, Fruit>, 3> members{
            {{"Apple", Fruit::Apple}, {"BANANA", Fruit::BANANA}, {"cherry", Fruit::cherry}}};
        return members;
    }
};

namespace {

using namespace Tamsel::Core::Game::Utils;

TEST(IntToRomanNumber, NumeralsFromOneTo3999) {
    const struct {
        int number;
        const char* numeral;
    } cases[] = {{1, "I"},    {4, "IV"},         {9, "IX"},           {14, "XIV"}, {40, "XL"}, {90, "XC"},
                 {400, "CD"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {0, ""},     {-1, ""},   {4000, ""}};
    for (const auto& c : cases) EXPECT_EQ(IntToRomanNumber::ToRoman(c.number), c.numeral) << c.number;
}

// A space between words becomes an underscore, so "a B" gets just one and no second before the
// capital, while "two  spaces" gets two. Spaces at either end stay, as " x " shows.
TEST(StringExtensions, DashSeparatedWords) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"OnLevelUp", "On_Level_Up"},
        {"big event", "big_event"},
        {"levelUpNow", "level_Up_Now"},
        {"SESSION", "SESSION"}, // no lower case: nothing to split
        {"aB", "aB"},           // the last character is copied as it is
        {"a B", "a_B"},
        {"two  spaces", "two__spaces"},
        {" x ", " x "},
        {"A", "A"},
        {"", ""},                 // an empty text comes back empty
        {"caféOpen", "caféOpen"}, // letters beyond ASCII are copied, never split
    };
    for (const auto& c : cases) EXPECT_EQ(StringExtensions::ToDashSeparated(c.text), c.expected) << c.text;
}

// "banana" fails as written and matches as BANANA; "CHERRY" fails as written and in upper case,
// then matches as cherry.
TEST(StringExtensions, ToEnumTriesTheTextThenItsUpperAndLowerCase) {
    const struct {
        std::optional<std::string_view> text;
        Fruit expected;
    } cases[] = {
        {"Apple", Fruit::Apple},   {"banana", Fruit::BANANA},
        {"CHERRY", Fruit::cherry}, {"apple", Fruit::None}, // none of apple, APPLE, apple is a member name
        {"Kiwi", Fruit::None},     {std::nullopt, Fruit::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringExtensions::ToEnum(c.text, Fruit::None), c.expected) << c.text.value_or("(null)");
}

TEST(StringExtensions, PlaceholdersAreFilledLiterally) {
    EXPECT_EQ(StringExtensions::FillPlaceholders("Error code: {0}", {"4"}), "Error code: 4");
    EXPECT_EQ(StringExtensions::FillPlaceholders("{1} of {0}, {1}", {"a", "b"}), "b of a, b");
    // A value is never read as a format, and a placeholder without a value stays.
    EXPECT_EQ(StringExtensions::FillPlaceholders("{0} {1}", {"{1}%s"}), "{1}%s {1}");
}

TEST(EnumerableExtensions, ReadableStringsJoinTheItemsTexts) {
    EXPECT_EQ(EnumerableExtensions::ToReadableString(std::vector<std::string>{"a", "b", "c"}, ", "), "a, b, c");
    EXPECT_EQ(EnumerableExtensions::ToReadableString(std::vector<int>{1, 2}, ";"), "1;2");
    // A null item adds no text but keeps its place, so both separators around it remain.
    EXPECT_EQ(EnumerableExtensions::ToReadableString(std::vector<const char*>{"a", nullptr, "c"}, "-"), "a--c");
    EXPECT_EQ(EnumerableExtensions::ToReadableString(std::vector<std::string>{"x, y"}, ", "), "x, y");
    EXPECT_EQ(EnumerableExtensions::ToReadableString(std::vector<std::string>{}, ", "), "");
}

// Rounding down would turn -1.9 seconds into -2; the expected -1 shows that the fraction is simply
// dropped on both sides of the epoch.
TEST(DateTimeExtensions, TimestampsAreWholeSecondsTowardZero) {
    using namespace std::chrono;
    const Platform::DateTime epoch{};
    EXPECT_EQ(DateTimeExtensions::ToTimestamp(epoch + milliseconds(1900)), 1);
    EXPECT_EQ(DateTimeExtensions::ToTimestamp(epoch - milliseconds(1900)), -1);
    EXPECT_EQ(DateTimeExtensions::ToTimestamp(DateTimeExtensions::ToDateTime(1700000000)), 1700000000);
    EXPECT_EQ(DateTimeExtensions::ToDateTime(86400), Platform::DateTime(sys_days(1970y / 1 / 2)));
    EXPECT_EQ(IntExtensions::ToDate(-86400), Platform::DateTime(sys_days(1969y / 12 / 31)));
}

// Wednesday the 15th goes back two days to a Monday start but six days to a Thursday start, as the
// 16th is still ahead. A time already on the start day only loses its clock part.
TEST(DateTimeExtensions, StartOfWeekIsMidnightOfTheLatestStartDay) {
    using namespace std::chrono;
    const Platform::DateTime wednesday = sys_days(2024y / 5 / 15) + hours(13) + minutes(45);
    const Platform::DateTime mondayMorning = sys_days(2024y / 5 / 13) + hours(8);
    EXPECT_EQ(DateTimeExtensions::StartOfWeek(wednesday, Monday), Platform::DateTime(sys_days(2024y / 5 / 13)));
    EXPECT_EQ(DateTimeExtensions::StartOfWeek(mondayMorning, Monday), Platform::DateTime(sys_days(2024y / 5 / 13)));
    EXPECT_EQ(DateTimeExtensions::StartOfWeek(wednesday, Thursday), Platform::DateTime(sys_days(2024y / 5 / 9)));
}

TEST(ObjectExtensions, DestroyedObjectsCountAsNull) {
    Platform::Engine::World world;
    auto& object = world.CreateObject("Thing");
    Platform::Engine::Ref<Platform::Engine::SceneObject> ref(&object);
    EXPECT_TRUE(ObjectExtensions::IsNull(nullptr));
    EXPECT_FALSE(ObjectExtensions::IsNull(&object));
    EXPECT_FALSE(ObjectExtensions::IsNull(ref));
    // The Ref outlives the object it points to, so the next check proves that a once valid Ref
    // reads as null, just like one that was never set.
    world.DestroyImmediate(object);
    EXPECT_TRUE(ObjectExtensions::IsNull(ref));
    EXPECT_TRUE(ObjectExtensions::IsNull(Platform::Engine::Ref<Platform::Engine::SceneObject>()));
}

} // namespace
