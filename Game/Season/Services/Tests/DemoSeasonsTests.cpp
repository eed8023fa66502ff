// The demo firm's seasons against the rest of its game data: each row's case, clues, procedure, client, marketing
// and dialogs exist, and its track's clue steps reach the case's two trials; its offers' products, texts in every
// language, colours and sprites are shipped.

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
#include "Platform/Localization/Localization.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/Common/TextCase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

namespace Tamsel::Brovan::Game::Season {
namespace {

// An unreadable or missing file comes back as an empty string, so each caller asserts that the
// text is not empty before it is used.
std::string Demo(const char* folder, const char* file) {
    return Platform::Engine::ReadFile(std::filesystem::path(BROVAN_DATA_DIR) / folder / file).value_or(std::string());
}

TEST(DemoSeasonsTest, EachSeasonRowFitsTheFirmsCaseProceduresPeopleAndDialogs) {
    const std::string demo = Demo("GameData", "gamedata-1.json");
    ASSERT_FALSE(demo.empty());
    Core::Game::Base::Model::Testing::ModelTestServices services;
    BrovanGameStaticModel data{services.Services()};
    // The text is signed by the same services the model was built with, so the signature matches
    // exactly this text. The lookups below all read this model, so a refused load stops the test.
    ASSERT_TRUE(data.SetAndSave("gamedata-1.json", services.signer.Md5(demo), demo));
    const auto rows = BrovanSeasonStaticModelProvider(data).GetAllStaticModels();
    // An assertion, because the two lines below index the list. The order counts too: the gap in
    // days is expected on the second row.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->id, "SEASON_00");
    EXPECT_EQ(rows[1]->id, "SEASON_01");
    EXPECT_GT(rows[1]->requiredDaysSinceLastSeason, 0) << "the second season comes after a gap";

    const Brovan::Season::DefaultSeasonEndConditionsService ends;
    for (const auto& row : rows) {
        SCOPED_TRACE(row->id);
        const Brovan::Season::SeasonModel season(row, ends);
        // A row keeps its track as parallel columns, with one entry in each column per goal. Three
        // goals need three types, ids, amounts and premium flags; a shorter column would leave a
        // step without its value.
        ASSERT_EQ(season.prizes.size(), row->prizeGoals.size());
        for (const auto* list : {&row->prizeTypes, &row->prizeIds}) EXPECT_EQ(list->size(), row->prizeGoals.size());
        EXPECT_EQ(row->prizeAmounts.size(), row->prizeGoals.size());
        EXPECT_EQ(row->isPremiumPrize.size(), row->prizeGoals.size());
        // Equal neighbours pass: goals 10, 20, 20 are sorted, while 20, 10 fails.
        EXPECT_TRUE(std::is_sorted(row->prizeGoals.begin(), row->prizeGoals.end()));
        // The set drops repeats, so a track may use a kind many times. Each season must still use
        // all five kinds and no sixth one.
        const std::set<std::string> kinds(row->prizeTypes.begin(), row->prizeTypes.end());
        EXPECT_EQ(kinds, (std::set<std::string>{"clue", "energy", "gems", "money", "skill"}));

        const auto caseRow = data.GetCase(row->caseId);
        ASSERT_NE(caseRow, nullptr);
        for (const auto& prize : season.prizes) {
            if (prize.type == BrovanSeasonConstants::PRIZE_TYPE_CLUE) {
                // The step's id has to be one of the clues of this row's own case; a clue that
                // belongs to another case fails here.
                EXPECT_NE(std::find(caseRow->Clues.begin(), caseRow->Clues.end(), prize.prizeId), caseRow->Clues.end())
                    << prize.prizeId;
                EXPECT_FALSE(prize.isPremium) << "the case's clues come without the pass";
            }
            if (prize.type == BrovanSeasonConstants::PRIZE_TYPE_SKILL) {
                EXPECT_NE(data.GetSkill(prize.prizeId), nullptr) << prize.prizeId;
            }
        }
        // The same function is asked twice over one track, first for the clues of the case's first
        // phase and then for all its clues.
        const double firstTrial = Features::SeasonProceduresFeature::GetPointsForTrial(
            season.prizes, static_cast<std::size_t>(caseRow->FirstPhaseCluesCount));
        const double lastTrial =
            Features::SeasonProceduresFeature::GetPointsForTrial(season.prizes, caseRow->Clues.size());
        EXPECT_GT(firstTrial, 0.0);
        // Strictly greater, so the second phase must need clues of its own. If the first phase
        // already counted every clue, both calls would get the same arguments and this would fail.
        EXPECT_GT(lastTrial, firstTrial);

        const auto& features = row->features;
        EXPECT_NE(
            std::find(features.begin(), features.end(), Brovan::Season::SeasonFeaturesConstants::PROCEDURES_FEATURE),
            features.end());
        const auto procedure = data.GetProcedure(row->procedureId);
        ASSERT_NE(procedure, nullptr);
        // The row repeats the type of its procedure, and the marketing lookup below goes by the
        // row's copy, so the two must agree.
        EXPECT_EQ(procedure->type, row->procedureType);
        EXPECT_NE(data.GetPeople(row->clientId), nullptr);
        EXPECT_NE(data.GetMarketing(row->procedureType), nullptr);
        EXPECT_GT(row->pointsPerProcedure, 0.0);
        // The row names one room, the zone table its kind, so the last underscore and what follows
        // are cut: RECEPTION_01 is looked up as RECEPTION, and MEETING_ROOM_01 would be
        // MEETING_ROOM. An id with no underscore is looked up whole.
        EXPECT_NE(data.GetZone(row->requiredZone.substr(0, row->requiredZone.rfind('_'))), nullptr)
            << "a room of the city: " << row->requiredZone;
        for (const std::string& dialog : {row->winDialog, row->loseDialog}) {
            const std::string path = BrovanSeasonEndDialogService::DIALOGS_FOLDER + dialog;
            // Two separate checks: the path has to stay inside the permitted folder, and a text
            // has to load from it. A row value such as Seasons/SEASON_00_win is relative to the
            // dialogs folder.
            EXPECT_TRUE(DialogFromFile::DialogFromFileSystem::IsConfinedPath(path)) << path;
            EXPECT_TRUE(Platform::Engine::Resources::LoadText(path).has_value()) << path;
        }
    }
}

TEST(DemoSeasonsTest, EachSeasonsOffersHaveTheirProductsTextsInEveryLanguageColoursAndSprites) {
    const std::string demo = Demo("GameData", "gamedata-1.json");
    const std::string colours = Demo("Settings", "ColorLibrary.json");
    const std::string icons = Demo("SpriteAtlases", "Icons.json");
    // One empty text out of the three is enough to stop here; otherwise the searches below would
    // fail for every name and hide the cause.
    ASSERT_FALSE(demo.empty() || colours.empty() || icons.empty());
    Core::Game::Base::Model::Testing::ModelTestServices services;
    BrovanGameStaticModel data{services.Services()};
    ASSERT_TRUE(data.SetAndSave("gamedata-1.json", services.signer.Md5(demo), demo));
    using Platform::Localization::Localization;
    const auto languages = Localization::Languages();
    // The loop over languages follows the list by itself. This count is what fails when a language
    // is added or dropped.
    EXPECT_EQ(languages.size(), 4u);

    for (const auto& row : BrovanSeasonStaticModelProvider(data).GetAllStaticModels()) {
        SCOPED_TRACE(row->id);
        // Each product is paired with its own visual index, since the pass, the manager and the
        // pack of one season may use different pictures.
        const std::pair<std::string, std::int32_t> offers[] = {{row->inAppId, row->premiumVisualIndex},
                                                               {row->managerInApp, row->managerVisualIndex},
                                                               {row->packInApp, row->packVisualIndex}};
        for (const auto& [inApp, visual] : offers) {
            EXPECT_NE(data.GetInApp(inApp), nullptr) << inApp;
            const std::string index = std::to_string(visual);
            for (const char* key : {"season_offer_button_{0}", "season_offer_pattern_{0}",
                                    "season_offer_widget_dark_{0}", "season_offer_widget_light_{0}"}) {
                const std::string colour = Platform::FillPlaceholders(key, {index});
                // A plain search of the file's text, not a parse. The quotes make it match a whole
                // name: without the closing one, season_offer_button_1 would also be found inside
                // season_offer_button_10.
                EXPECT_NE(colours.find("\"" + colour + "\""), std::string::npos) << colour;
            }
            for (const char* sprite : {"season_offer_button_{0}", "season_offer_big_{0}", "season_offer_background_{0}",
                                       "season_offer_banner_{0}", "postal_special_{0}"}) {
                const std::string path = "Seasons/Offers/" + Platform::FillPlaceholders(sprite, {index});
                EXPECT_TRUE(Platform::Engine::Resources::Resolve(path).has_value()) << path;
            }
        }
        // The post-season pictures go by the season's own visual index, not by an offer's, so they
        // are checked once per row.
        for (const char* sprite :
             {"post_season_offer_button_{0}", "post_season_offer_big_{0}", "post_season_offer_banner_{0}"}) {
            const std::string path =
                "Seasons/Offers/" + Platform::FillPlaceholders(sprite, {std::to_string(row->visualIndex)});
            EXPECT_TRUE(Platform::Engine::Resources::Resolve(path).has_value()) << path;
        }
        for (const auto language : languages) {
            ASSERT_TRUE(Localization::SwitchLanguage(language));
            for (const auto& [inApp, visual] : offers)
                for (const char* suffix : {"_MENU_TITLE", "_MENU_TITLE_PREFIX"}) {
                    // The product id is put in upper case inside the key: season_pass would give
                    // UI_SEASON_SEASON_PASS_MENU_TITLE.
                    const std::string key = "UI_SEASON_" + Platform::ToUpperAscii(inApp) + suffix;
                    EXPECT_TRUE(Localization::HasText(key, "UI")) << key;
                }
            // Kinds repeat along the track, so the same key may be looked up several times, with
            // the same result.
            for (const std::string& prize : row->prizeTypes) {
                const std::string kind = Platform::ToUpperAscii(prize);
                // Money steps ask for neither amount text here. A clue step asks for
                // SE_CLUE_AMOUNT_SINGLE and SE_CLUE_AMOUNT_MULTIPLE.
                if (prize == BrovanSeasonConstants::PRIZE_TYPE_MONEY) continue;
                for (const char* amount : {"SE_{0}_AMOUNT_SINGLE", "SE_{0}_AMOUNT_MULTIPLE"}) {
                    const std::string key = Platform::FillPlaceholders(amount, {kind});
                    EXPECT_TRUE(Localization::HasText(key, "SEASONS")) << key;
                }
            }
        }
        // The chosen language is shared state, so it is put back before the next row and before
        // other tests read texts.
        Localization::Reset();
    }
    for (const char* icon : {"icon_event_coins", "prizes_coins", "icon_event_clue", "icon_event_leadership",
                             "prizes_leadership", "icon_event_money", "prizes_money"})
        EXPECT_NE(icons.find("\"" + std::string(icon) + "\""), std::string::npos) << icon;
}

} // namespace
} // namespace Tamsel::Brovan::Game::Season
