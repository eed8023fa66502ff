/*
 * Checks the shipped demo data instead of a made-up table: the file is read from the data folder,
 * loaded through the real static model and listed by the game's own service. It guards the links
 * that nothing checks at compile time, from parents to rows and from zone levels to
 * investigations.
 */
#include "BrovanPaths.h"
#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Game/Investigation/InvestigationStaticModelService.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Platform/Engine/FileUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan;
using Investigation::eInvestigationType;

TEST(DemoInvestigations, TheSheetsRowsInOrderFormOneTreeThatTheZonesRequirementsName) {
    const auto path = std::filesystem::path(BROVAN_DATA_DIR) / "GameData" / "gamedata-1.json";
    const std::string bundle = Platform::Engine::ReadFile(path).value_or("");
    Tamsel::Core::Game::Base::Model::Testing::ModelTestServices services;
    Game::BrovanGameStaticModel model{services.Services()};
    // The model is given the checksum of the very text it loads. Asserted, since the checks below
    // all read the loaded model.
    ASSERT_TRUE(model.SetAndSave("gamedata-1.json", services.signer.Md5(bundle), bundle));

    // The service is a temporary; the rows outlive it because the list shares their ownership.
    const auto rows = Game::Investigation::InvestigationStaticModelService(model).GetStaticModels();
    std::vector<std::string> ids;
    for (const auto& row : rows) ids.push_back(row->id);
    // Asserted and not just expected: the lines below index up to rows[4], which needs these five
    // rows.
    ASSERT_EQ(ids, (std::vector<std::string>{"STATS_1", "STATS_2", "STATS_3", "STATS_4", "DELIVERY_CONTROL"}));
    EXPECT_EQ(rows[1]->type, eInvestigationType::ECONOMY);
    EXPECT_EQ(rows[2]->type, eInvestigationType::EMPLOYEE);
    EXPECT_TRUE(rows[0]->parentIds.empty());
    EXPECT_EQ(rows[4]->parentIds, (std::vector<std::string>{"STATS_1"}));
    EXPECT_EQ(rows[4]->secondaryIconName, "icon_document_filter");
    for (const auto& row : rows) {
        EXPECT_GT(row->unlockCost, 0.0) << row->id;
        EXPECT_GT(row->unlockTime, 0) << row->id;
        EXPECT_FALSE(row->statisticId.empty()) << row->id;
        // A parent id must name a row, or the investigation could never be unlocked.
        for (const std::string& parent : row->parentIds) EXPECT_NE(model.GetInvestigation(parent), nullptr) << row->id;
    }

    // Every investigation a zone level requires is a row; the demo firm has at least one such level.
    int required = 0;
    for (const auto& [id, zone] : model.Zones())
        for (const std::string& investigation : zone->investigationsRequired)
            if (!investigation.empty()) {
                // Counted so that the loop cannot pass by finding nothing to check.
                ++required;
                EXPECT_NE(model.GetInvestigation(investigation), nullptr) << id;
            }
    EXPECT_GT(required, 0);
}

} // namespace
