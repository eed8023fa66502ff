/*
 * Checks what the enum classes get from their common base: parsing by name, equality, ordering and
 * numbering. StatType serves for most cases, while ItemCategory and ItemType share some names and
 * so show that the class counts as well as the name. The tests keep no state between them, and a
 * log capture is in place where an error entry is expected.
 */
#include "Core/Game/Base/Enums/ItemCategory.h"
#include "Core/Game/Base/Enums/ItemType.h"
#include "Core/Game/Base/Enums/StatType.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Core::Base;
using Platform::Engine::LogCapture;
using Platform::Engine::LogType;
using Tamsel::Lang::EnumBaseType;

TEST(EnumBaseTypeTest, ParseTrimsAndIgnoresCase) {
    struct Case {
        const char* text;
        const StatType* expected;
    };
    // Addresses are compared because Parse has to return the static member itself and not an equal
    // copy.
    for (const Case& c : std::initializer_list<Case>{{"  hp ", &StatType::HP},
                                                     {"Max_Hp", &StatType::MAX_HP},
                                                     {"NONE", &StatType::NONE},
                                                     {"\tmax_hp\n", &StatType::MAX_HP}})
        EXPECT_EQ(&EnumBaseType::Parse<StatType>(c.text), c.expected) << c.text;
}

TEST(EnumBaseTypeTest, AnUnknownNameLogsAndGivesTheDefault) {
    LogCapture log;
    EXPECT_EQ(&EnumBaseType::Parse<StatType>("mana"), &StatType::NONE);
    EXPECT_TRUE(log.Contains("mana is not defined for type Tamsel::Core::Base::StatType", LogType::Error));
    // An empty string is treated like an unknown name and gives the default.
    EXPECT_EQ(&EnumBaseType::Parse<ItemCategory>(""), &ItemCategory::NONE);
}

TEST(EnumBaseTypeTest, ParseOfSeveralNamesKeepsTheirOrder) {
    LogCapture log;
    std::vector<std::string> names{"shield", "unknown", "ALL"};
    auto parsed = EnumBaseType::Parse<ItemCategory>(std::span<const std::string>(names));
    // The unknown name keeps its place as NONE instead of being dropped, so result and input match
    // index by index.
    EXPECT_EQ(parsed,
              (std::vector<const ItemCategory*>{&ItemCategory::SHIELD, &ItemCategory::NONE, &ItemCategory::ALL}));
}

TEST(EnumBaseTypeTest, ChestIsARealItemTypeApartFromTheCategory) {
    const ItemType& chest = EnumBaseType::Parse<ItemType>("chest");
    EXPECT_EQ(&chest, &ItemType::CHEST);
    EXPECT_EQ(chest.Name, "CHEST");
    // Both members are named CHEST, so the difference can come only from their classes.
    EXPECT_FALSE(chest.Equals(&ItemCategory::CHEST));
    EXPECT_EQ(&EnumBaseType::Parse<ItemCategory>("chest"), &ItemCategory::CHEST);
}

TEST(EnumBaseTypeTest, EqualityAndComparison) {
    EXPECT_FALSE(StatType::NONE == ItemCategory::NONE) << "members of different classes never compare equal";
    EXPECT_TRUE(StatType::HP == StatType::HP);
    EXPECT_TRUE(EnumBaseType::Equals(nullptr, nullptr));
    EXPECT_FALSE(EnumBaseType::Equals(&StatType::HP, nullptr));
    EXPECT_FALSE(EnumBaseType::Equals(nullptr, &StatType::HP));
    EXPECT_FALSE(StatType::HP.Equals(nullptr));
    // A negative result puts a member before null in a sort.
    EXPECT_EQ(StatType::HP.CompareTo(nullptr), -1);
    EXPECT_EQ(StatType::HP.ToString(), "HP");

    // The comparison is reversed: sorting by it puts later members first.
    std::vector<const StatType*> members{&StatType::NONE, &StatType::HP, &StatType::MAX_HP};
    // MAX_HP has a greater Value than HP, yet comparing it with HP must give a negative number for
    // it to come first.
    std::sort(members.begin(), members.end(), [](const StatType* a, const StatType* b) { return a->CompareTo(b) < 0; });
    EXPECT_EQ(members, (std::vector<const StatType*>{&StatType::MAX_HP, &StatType::HP, &StatType::NONE}));
}

TEST(EnumBaseTypeTest, NumbersAreUniqueAcrossClassesAndFollowDeclarationOrder) {
    std::vector<int> values;
    for (auto f : StatType::Fields()) values.push_back(f.member->Value);
    for (auto f : ItemCategory::Fields()) values.push_back(f.member->Value);
    for (auto f : ItemType::Fields()) values.push_back(f.member->Value);
    // Sorting a copy brings equal numbers side by side, so finding no equal neighbours proves that
    // all 3 + 12 + 6 = 21 values differ.
    auto sorted = values;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    // Order is checked only inside one class; how the classes' numbers lie relative to each other
    // is left open.
    EXPECT_LT(StatType::NONE.Value, StatType::HP.Value);
    EXPECT_LT(StatType::HP.Value, StatType::MAX_HP.Value);
}

} // namespace
