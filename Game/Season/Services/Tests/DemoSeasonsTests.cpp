// The demo firm's seasons against the rest of its game data: each row's case, clues, procedure, client, marketing
// and dialogs exist, and its track's clue steps reach the case's two trials.

#include "BrovanPaths.h"
#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Game/DialogFromFile/DialogFromFileSystem.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Game/Season/BrovanSeasonConstants.h"
#include "Game/Season/Features/SeasonProceduresFeature.h"
#include "Game/Season/Services/BrovanSeasonEndDialogService.h"
#include "Game/Season/Services/BrovanSeasonStaticModelProvider.h"
#include "Modules/Season/Runtime/Primary/SeasonFeaturesConstants.h"
#include "Modules/Season/Runtime/Primary/SeasonModel.h"
#include "Modules/Season/Runtime/Secondary/DefaultSeasonEndConditionsService.h"
#include "Platform/Engine/FileUtil.h"
#include "Platform/Engine/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

namespace Tamsel::Brovan::Game::Season {
namespace {

TEST(DemoSeasonsTest, EachSeasonRowFitsTheFirmsCaseProceduresPeopleAndDialogs) {
    const std::string demo =
        Platform::Engine::ReadFile(std::filesystem::path(BROVAN_DATA_DIR) / "GameData" / "gamedata-1.json")
            .value_or(std::string());
    ASSERT_FALSE(demo.empty());
    Core::Game::Base::Model::Testing::ModelTestServices services;
    BrovanGameStaticModel data{services.Services()};
    ASSERT_TRUE(data.SetAndSave("gamedata-1.json", services.signer.Md5(demo), demo));
    const auto rows = BrovanSeasonStaticModelProvider(data).GetAllStaticModels();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->id, "SEASON_00");
    EXPECT_EQ(rows[1]->id, "SEASON_01");
    EXPECT_GT(rows[1]->requiredDaysSinceLastSeason, 0) << "the second season comes after a gap";

    const Brovan::Season::DefaultSeasonEndConditionsService ends;
    for (const auto& row : rows) {
        SCOPED_TRACE(row->id);
        const Brovan::Season::SeasonModel season(row, ends);
        ASSERT_EQ(season.prizes.size(), row->prizeGoals.size());
        for (const auto* list : {&row->prizeTypes, &row->prizeIds}) EXPECT_EQ(list->size(), row->prizeGoals.size());
        EXPECT_EQ(row->prizeAmounts.size(), row->prizeGoals.size());
        EXPECT_EQ(row->isPremiumPrize.size(), row->prizeGoals.size());
        EXPECT_TRUE(std::is_sorted(row->prizeGoals.begin(), row->prizeGoals.end()));
        const std::set<std::string> kinds(row->prizeTypes.begin(), row->prizeTypes.end());
        EXPECT_EQ(kinds, (std::set<std::string>{"clue", "energy", "gems", "money", "skill"}));

        const auto caseRow = data.GetCase(row->caseId);
        ASSERT_NE(caseRow, nullptr);
        for (const auto& prize : season.prizes) {
            if (prize.type == BrovanSeasonConstants::PRIZE_TYPE_CLUE) {
                EXPECT_NE(std::find(caseRow->Clues.begin(), caseRow->Clues.end(), prize.prizeId), caseRow->Clues.end())
                    << prize.prizeId;
                EXPECT_FALSE(prize.isPremium) << "the case's clues come without the pass";
            }
            if (prize.type == BrovanSeasonConstants::PRIZE_TYPE_SKILL) {
                EXPECT_NE(data.GetSkill(prize.prizeId), nullptr) << prize.prizeId;
            }
        }
        const double firstTrial = Features::SeasonProceduresFeature::GetPointsForTrial(
            season.prizes, static_cast<std::size_t>(caseRow->FirstPhaseCluesCount));
        const double lastTrial =
            Features::SeasonProceduresFeature::GetPointsForTrial(season.prizes, caseRow->Clues.size());
        EXPECT_GT(firstTrial, 0.0);
        EXPECT_GT(lastTrial, firstTrial);

        const auto& features = row->features;
        EXPECT_NE(
            std::find(features.begin(), features.end(), Brovan::Season::SeasonFeaturesConstants::PROCEDURES_FEATURE),
            features.end());
        const auto procedure = data.GetProcedure(row->procedureId);
        ASSERT_NE(procedure, nullptr);
        EXPECT_EQ(procedure->type, row->procedureType);
        EXPECT_NE(data.GetPeople(row->clientId), nullptr);
        EXPECT_NE(data.GetMarketing(row->procedureType), nullptr);
        EXPECT_GT(row->pointsPerProcedure, 0.0);
        EXPECT_NE(data.GetZone(row->requiredZone.substr(0, row->requiredZone.rfind('_'))), nullptr)
            << "a room of the city: " << row->requiredZone;
        for (const std::string& dialog : {row->winDialog, row->loseDialog}) {
            const std::string path = BrovanSeasonEndDialogService::DIALOGS_FOLDER + dialog;
            EXPECT_TRUE(DialogFromFile::DialogFromFileSystem::IsConfinedPath(path)) << path;
            EXPECT_TRUE(Platform::Engine::Resources::LoadText(path).has_value()) << path;
        }
    }
}

} // namespace
} // namespace Tamsel::Brovan::Game::Season
