// Drawing a procedure's documents between their bounds, lowered or waived by the bonuses, and restoring them.
#include "Modules/Procedures/Runtime/Primary/ProcedureGeneratorService.h"
#include "Modules/Procedures/Runtime/Primary/ProcedureModel.h"
#include "Modules/Procedures/Runtime/Secondary/IProcedureGeneratorBonusService.h"
#include "Modules/Procedures/Runtime/Secondary/IProcedureStaticModelService.h"
#include "Platform/Engine/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Procedures;

// Procedure rows in memory, searched in the order they were added.
struct Rows : IProcedureStaticModelService {
    std::shared_ptr<const ProcedureStaticModel> Find(const Filter& filter) const override {
        for (const auto& row : rows)
            if (filter(*row)) return row;
        return nullptr;
    }
    // The returned reference stays valid when more rows are added, since the vector holds shared
    // pointers and growing it does not move the rows.
    ProcedureStaticModel& Add(std::vector<std::string> elements, std::vector<std::int32_t> min,
                              std::vector<std::int32_t> max) {
        auto row = std::make_shared<ProcedureStaticModel>();
        // Numbered by the rows already present, so the first is P0 and the next P1.
        row->id = "P" + std::to_string(rows.size());
        row->type = "TRAFFIC";
        row->elementIds = std::move(elements);
        row->minAmounts = std::move(min);
        row->maxAmounts = std::move(max);
        rows.push_back(row);
        return *row;
    }
    std::vector<std::shared_ptr<ProcedureStaticModel>> rows;
};

struct Bonuses : IProcedureGeneratorBonusService {
    bool CheckNoRequisitesProcedure(const std::string&, const std::string&) override { return noRequisites; }
    std::int32_t GetLessDocumentAmount(const std::string& document, const std::string&, const std::string&) override {
        // A document without an entry gets 0 here, so it is not lowered.
        return less[document];
    }
    bool noRequisites = false;
    std::map<std::string, std::int32_t> less;
};

class ProcedureGeneratorServiceTest : public ::testing::Test {
protected:
    // Returns a copy, because the model that owns the map is destroyed at the end of the
    // statement.
    std::map<std::string, std::int32_t> Draw(const ProcedureStaticModel& row) {
        return generator.Generate(row.id, "OFFICE_A", "TRAFFIC")->GetRequisites();
    }

    Rows rows;
    Bonuses bonuses;
    Platform::Engine::Random random{7};
    // Declared last because it refers to the members above, which must be built before it and
    // destroyed after it. The fixed seed makes the draws repeatable.
    ProcedureGeneratorService generator{{rows, bonuses, nullptr, random}};
};

TEST_F(ProcedureGeneratorServiceTest, EachDocumentIsDrawnFromItsMinimumUpToButExcludingItsMaximum) {
    const auto& row = rows.Add({"PARALEGAL", "ARCHIVE"}, {2, 1}, {4, 1});
    std::set<std::int32_t> paralegal;
    // Bounds 2 and 4 can give only 2 or 3; 200 draws make it all but certain that both turn up.
    // ARCHIVE has equal bounds and gives 1 each time.
    for (int i = 0; i < 200; ++i) {
        const auto requisites = Draw(row);
        paralegal.insert(requisites.at("PARALEGAL"));
        EXPECT_EQ(requisites.at("ARCHIVE"), 1);
    }
    EXPECT_EQ(paralegal, (std::set<std::int32_t>{2, 3}));
}

TEST_F(ProcedureGeneratorServiceTest, OnlyAsManyDocumentsAsTheShortestListAndAMaximumBelowItsMinimumDrawsTheMinimum) {
    // The two minimums limit the draw to two documents, so DETECTIVE is left out. PARALEGAL has
    // its maximum 3 below its minimum 5 and gives 5; ARCHIVE, from 1 up to but excluding 2, gives
    // 1.
    const auto& row = rows.Add({"PARALEGAL", "ARCHIVE", "DETECTIVE"}, {5, 1}, {3, 2, 9});
    EXPECT_EQ(Draw(row), (std::map<std::string, std::int32_t>{{"PARALEGAL", 5}, {"ARCHIVE", 1}}));
}

TEST_F(ProcedureGeneratorServiceTest, BonusesLowerDocumentsToNothingOrWaiveThemAll) {
    // Equal bounds fix the draws at 2 and 3, so the results depend on the bonuses alone: 2 - 2
    // drops PARALEGAL and 3 - 1 leaves ARCHIVE at 2.
    const auto& row = rows.Add({"PARALEGAL", "ARCHIVE"}, {2, 3}, {2, 3});
    bonuses.less = {{"PARALEGAL", 2}, {"ARCHIVE", 1}};
    EXPECT_EQ(Draw(row), (std::map<std::string, std::int32_t>{{"ARCHIVE", 2}}));
    // The lowering bonuses stay set, yet ARCHIVE disappears too, because the waiver is checked
    // first.
    bonuses.noRequisites = true;
    EXPECT_TRUE(Draw(row).empty());
}

TEST_F(ProcedureGeneratorServiceTest, ARestoredProcedureKeepsItsSavedDocumentsAndAnUnknownRowGivesNone) {
    const auto& row = rows.Add({"PARALEGAL"}, {1}, {9});
    // The saved 7 has to come back exactly, not as another draw from the row's bounds.
    const auto restored = generator.GenerateFromPersistent({row.id, {{"PARALEGAL", 7}}});
    ASSERT_NE(restored->StaticModel(), nullptr);
    EXPECT_EQ(restored->GeneratePersistentData().staticModelId, row.id);
    EXPECT_EQ(restored->GeneratePersistentData().requisites, (std::map<std::string, std::int32_t>{{"PARALEGAL", 7}}));

    // The caller still gets a model to ask, with no row and no documents.
    const auto unknown = generator.Generate("NO_SUCH_ROW", "OFFICE_A", "TRAFFIC");
    EXPECT_EQ(unknown->StaticModel(), nullptr);
    EXPECT_TRUE(unknown->GetRequisites().empty());
}

} // namespace
