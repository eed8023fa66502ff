/*
 * Checks GetKeyFormated against a table of pattern, id and expected key. One id holds "{1}%s",
 * which must come out unchanged, and one pattern has no placeholder and must come back as it is,
 * whatever the id.
 */
#include "Game/Flags/BrovanFlagsIDService.h"

#include <gtest/gtest.h>

namespace {

using Tamsel::Brovan::Game::Flags::BrovanFlagsIDService;

TEST(BrovanFlagsIDServiceTest, PatternsAreFilledWithTheIdLiterally) {
    struct Case {
        const char* pattern;
        const char* id;
        const char* key;
    };
    const Case cases[] = {
        {BrovanFlagsIDService::GENERIC, "7", "GENERIC_7"},
        {BrovanFlagsIDService::REVEAL, "CLUE_1", "REVEAL_CLUE_1"},
        {BrovanFlagsIDService::INVESTIGATED, "CLUE_1", "INVESTIGATED_CLUE_1"},
        {BrovanFlagsIDService::COMPLETED, "Q", "COMPLETED_Q"},
        {BrovanFlagsIDService::RESEARCH_WIDGET, "R", "RESEARCH_WIDGET_R"},
        {BrovanFlagsIDService::CHANGE_LAWYER, "L", "CHANGE_LAWYER_L"},
        {BrovanFlagsIDService::REVEAL_ATTRIBUTE, "A", "REVEAL_ATTRIBUTE_A"},
        {BrovanFlagsIDService::NEW_FEATURE, "SEASONS", "NEW_FEATURE_SEASONS"},
        {BrovanFlagsIDService::GENERIC, "{1}%s", "GENERIC_{1}%s"},
        {BrovanFlagsIDService::GEMS_VISIBLE, "7", "GEMS_VISIBLE"},
    };
    // Streaming the pattern into the message tells which row failed, since one loop runs the whole
    // table.
    for (const Case& c : cases) EXPECT_EQ(BrovanFlagsIDService::GetKeyFormated(c.pattern, c.id), c.key) << c.pattern;
}

} // namespace
