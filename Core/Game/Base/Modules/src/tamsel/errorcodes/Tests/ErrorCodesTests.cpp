/*
 * Checks the result codes from both sides: the named constants against literal numbers, and the
 * reverse map against the row list it is generated from. The server shares these numbers, so a
 * failure here after an edit of the rows means that the two sides could disagree.
 */
#include "Core/Game/Base/Modules/src/tamsel/errorcodes/ErrorCodes.h"
#include "Core/Game/Base/Modules/src/tamsel/errorcodes/ErrorCodesInverse.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using tamsel::ErrorCodes;
using tamsel::ErrorCodesInverse;

// The expected numbers are written out and not taken from the rows, so renumbering one of these
// rows fails the test.
TEST(ErrorCodesTest, TheCodesTheClientTestsOrSets) {
    const std::vector<std::pair<int, int>> cases = {
        {ErrorCodes::ResultOK, 1},
        {ErrorCodes::ResultCallError, 2},
        {ErrorCodes::ResultFatalError, 0},
        {ErrorCodes::NotImplemented, -1},
        {ErrorCodes::ConnectionError, 4},
        {ErrorCodes::ProxyError, 7},
        {ErrorCodes::None, 99}, // not 0: 0 is ResultFatalError
        {ErrorCodes::ResultSessionAnotherDevice, 101},
        {ErrorCodes::BuildingsNone, 200},
        {ErrorCodes::ItemsNone, 300},
        {ErrorCodes::SkillsNone, 355},
        {ErrorCodes::InventoryNone, 500},
        {ErrorCodes::CharacterNone, 600},
        {ErrorCodes::CombatLogNone, 1600},
        {ErrorCodes::ClanNone, 1700},
        {ErrorCodes::BuildingsMaxWorkersUsed, 218},
        {ErrorCodes::SpinNotFound, 703},
        {ErrorCodes::SpinInvalidDate, 706},
        {ErrorCodes::SocialNetworkLinkNone, 1900},
        {ErrorCodes::SocialNetworkLinkDoesNotExist, 1902},
    };
    for (const auto& [constant, code] : cases) EXPECT_EQ(constant, code);
}

TEST(ErrorCodesTest, EveryRowHasItsOwnCode) {
    std::vector<int> codes;
#define COLLECT(name, code) codes.push_back(code);
    // Expands to one push_back per row, in the order of declaration. The expected count of 137 is
    // a literal, so adding or removing a row means updating it.
    TAMSEL_ERROR_CODE_ROWS(COLLECT)
#undef COLLECT
    EXPECT_EQ(codes.size(), 137u);
    // A set drops duplicates, so equal sizes prove that the codes are distinct. A duplicate would
    // also make the reverse map lose the name of the later row.
    EXPECT_EQ(std::set<int>(codes.begin(), codes.end()).size(), codes.size());
    // Every row maps back to its name, except the two that the map leaves out.
    EXPECT_EQ(ErrorCodesInverse::codeToString().size(), codes.size() - 2);
}

// Covers both ways to reach the default, a row the map leaves out (7 and -1) and a code without a
// row, as well as names returned exactly as the row spells them.
TEST(ErrorCodesInverseTest, GetStringFromCode) {
    EXPECT_EQ(ErrorCodesInverse::GetStringFromCode(7, "Unknown"), "Unknown");
    EXPECT_EQ(ErrorCodesInverse::GetStringFromCode(-1, "Unknown"), "Unknown");
    EXPECT_EQ(ErrorCodesInverse::GetStringFromCode(101, "Unknown"), "ResultSessionAnotherDevice");
    EXPECT_EQ(ErrorCodesInverse::GetStringFromCode(99, "Unknown"), "None");
    // Zero is an ordinary key with a name of its own and does not mean that nothing was found.
    EXPECT_EQ(ErrorCodesInverse::GetStringFromCode(0, "Unknown"), "ResultFatalError");
    EXPECT_EQ(ErrorCodesInverse::GetStringFromCode(1402, "Unknown"), "IncrementalSaleNotEnoughtResources");
    EXPECT_EQ(ErrorCodesInverse::GetStringFromCode(50001, "Unknown"), "Unknown"); // a row this system omits
    EXPECT_EQ(ErrorCodesInverse::GetStringFromCode(20000, "other"), "other");
}

} // namespace
