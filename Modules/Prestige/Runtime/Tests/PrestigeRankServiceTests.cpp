// The rank of a prestige over rows kept in their sheet's order.
#include "Modules/Prestige/Runtime/Primary/IPrestigeService.h"
#include "Modules/Prestige/Runtime/Primary/PrestigeRankService.h"
#include "Modules/Prestige/Runtime/Secondary/IPrestigeRankStaticModelProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tamsel::Brovan::Prestige::PrestigeRankService;
using Tamsel::Brovan::Prestige::PrestigeRankStaticModel;

// Prestige the test sets by hand. It starts at -1, below the lowest range used here, so no rank
// holds it until a case changes it.
struct Prestige : Tamsel::Brovan::Prestige::IPrestigeService {
    std::int32_t CurrentPrestige() const override { return current; }
    void Initialize() override {}
    void RefreshPrestige() override {}
    void AddStar() override {}
    std::string BonusName() const override { return "GLOBAL_PRESTIGE"; }
    std::int32_t current = -1;
};

// Rank rows held in memory. They must stay in the order they were added: sorted by id, OVERLAP_1
// would come before RANK_10 and win at prestige 25.
struct Sheet : Tamsel::Brovan::Prestige::IPrestigeRankStaticModelProvider {
    void Add(const std::string& id, std::vector<std::int32_t> range) {
        auto row = std::make_shared<PrestigeRankStaticModel>();
        row->id = id;
        row->range = std::move(range);
        // Adding an id again replaces its row rather than making a second one.
        rows.insert_or_assign(id, row);
    }
    const Rows& GetAllPrestigeRankStaticModel() const override { return rows; }
    std::shared_ptr<PrestigeRankStaticModel> GetPrestigeRankStaticModel(const std::string& id) const override {
        return Tamsel::Core::Game::Base::Model::ByIdMaps::Find(rows, id);
    }
    Rows rows;
};

// Turns a missing row into the text "null", so found and missing rows are compared the same way
// and a failure prints ids, not pointers.
std::string IdOf(const std::shared_ptr<PrestigeRankStaticModel>& row) { return row ? row->id : "null"; }

TEST(PrestigeRankServiceTest, TheFirstRowInSheetOrderHoldingThePrestigeIsTheRankAndItsLevelPlusOneTheNext) {
    Prestige prestige;
    Sheet sheet;
    sheet.Add("RANK_1", {0, 4});
    sheet.Add("RANK_2", {5, 9});
    sheet.Add("RANK_9", {10, 19});
    sheet.Add("RANK_10", {20, 29});
    sheet.Add("OVERLAP_1", {25, 40});
    sheet.Add("BROKEN_1", {41});
    sheet.Add("ODD", {42, 50});
    PrestigeRankService ranks(prestige, sheet);
    struct Case {
        std::int32_t prestige;
        const char* current;
        const char* next;
    };
    // Prestige 25 lies in both RANK_10 (20 to 29) and OVERLAP_1 (25 to 40), and the earlier row
    // wins. RANK_2 has no next because there is no RANK_3, and OVERLAP_1 has none although RANK_2
    // exists. BROKEN_1 has only one bound, so 41 has no rank; ODD is a rank without a level, so
    // nothing follows it.
    const Case cases[] = {
        {-1, "null", "null"},  {0, "RANK_1", "RANK_2"},   {4, "RANK_1", "RANK_2"}, {5, "RANK_2", "null"},
        {9, "RANK_2", "null"}, {12, "RANK_9", "RANK_10"}, {25, "RANK_10", "null"}, {30, "OVERLAP_1", "null"},
        {41, "null", "null"},  {45, "ODD", "null"},       {51, "null", "null"},
    };
    for (const Case& c : cases) {
        // The service was built before this change, so it has to read the prestige anew for each
        // question.
        prestige.current = c.prestige;
        EXPECT_EQ(IdOf(ranks.GetCurrentPrestigeRankStaticModel()), c.current) << c.prestige;
        EXPECT_EQ(IdOf(ranks.GetNextPrestigeRankStaticModel()), c.next) << c.prestige;
    }
}

TEST(PrestigeRankServiceTest, TheLevelIsTheWholeNumberAfterTheLastSeparator) {
    struct Case {
        const char* id;
        std::optional<std::int32_t> level;
    };
    // Only the last "_" counts, so MY_RANK_3 gives 3. Nothing after it, no "_" at all, or a
    // trailing letter as in RANK_3x gives no level.
    const Case cases[] = {
        {"RANK_10", 10}, {"MY_RANK_3", 3}, {"RANK_", std::nullopt}, {"RANK", std::nullopt}, {"RANK_3x", std::nullopt}};
    for (const Case& c : cases) {
        PrestigeRankStaticModel row;
        row.id = c.id;
        EXPECT_EQ(PrestigeRankService::GetCurrentLevel(row), c.level) << c.id;
    }
}

} // namespace
