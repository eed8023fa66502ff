// The managers' sums as multipliers and the shop's texts and icons, over rows of the tests' own.
#include "Core/Game/Utils/Tests/CultureScope.h"
#include "Game/Managers/ManagerMultipliersService.h"
#include "Game/Managers/UIManagersAdapter.h"
#include "Game/Marketing/IMarketingStaticModelProvider.h"
#include "Game/Model/Rows/BrovanInAppStaticModel.h"
#include "Game/Model/Rows/BrovanManagerStaticModel.h"
#include "Game/Model/Rows/MarketingStaticModel.h"
#include "Modules/Season/Runtime/Testing/FakeSeasonProceduresFeature.h"
#include "packages/managers/Runtime/Primary/ManagersService.h"
#include "packages/managers/Runtime/Testing/FixedManagerStaticModels.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game;
using Tamsel::Brovan::Game::Managers::ManagerMultipliersService;
using Tamsel::Brovan::Game::Managers::UIManagersAdapter;
using Strings = std::vector<std::string>;

// Knows one row, ELECTION, with an icon of its own; any other id gives null, which lets the icon
// test reach a season type without a marketing row.
struct MarketingRows : Marketing::IMarketingStaticModelProvider {
    std::shared_ptr<const MarketingStaticModel> GetMarketingStaticModel(const std::string& id) const override {
        if (id != "ELECTION") return nullptr;
        auto row = std::make_shared<MarketingStaticModel>();
        row->iconName = "icon_marketing_election";
        return row;
    }
};

// A managers service over ten fixed rows, with the multipliers and the shop's adapter both reading
// it. The constructor fills the rows before the service is initialized, and no manager is held
// until a test calls Hold or hires one. Two rows share Profits (0.5 and 0.25) and two share
// Offline (1.5 and 2.75), so a sum can be told from a single value.
class ManagersWorld : public ::testing::Test {
protected:
    ManagersWorld() {
        Row("RAVEN", "Profits", 0.5f, "FEMALE");
        Row("MOTHER", "Profits", 0.25f, "FEMALE");
        Row("ASHLEY", "Capacity", 0.125f, "FEMALE");
        Row("RICKY", "Offline", 1.5f, "MALE");
        Row("RUDY", "Offline", 2.75f, "MALE");
        Row("UNCLE", "SeasonPoints", 1.5f, "MALE");
        Row("SLEUTH", "ClueSpeed", 0.2f, "MALE");
        Row("NOTARY", "ClueProfits", 0.3f, "FEMALE");
        Row("JUDGE", "CaseProfits", 0.4f, "MALE");
        Row("NO_ADS", "NO_ADS", 0.0f, "MALE");
        // The last argument, the event listener, is null, so hires here tell no menus.
        service.InjectDependencies(rows, nullptr, nullptr);
        service.Initialize();
    }
    // The gender is set after the row is stored, which works because the store and the caller
    // share one object. Rows added inside a test, after Initialize, are reached through Of, which
    // reads the store directly.
    std::shared_ptr<BrovanManagerStaticModel> Row(const std::string& id, const std::string& type, float value,
                                                  const std::string& gender) {
        auto row = rows.Add<BrovanManagerStaticModel>(id, type, value);
        row->gender = gender;
        return row;
    }
    // Null for an id without a row, or for a row that is not of the game's own type.
    std::shared_ptr<BrovanManagerStaticModel> Of(const std::string& id) const {
        return std::dynamic_pointer_cast<BrovanManagerStaticModel>(rows.FindManagerStaticModel(id));
    }
    // Replaces the held managers rather than adding to them: after GONE alone is loaded, the
    // profits sum is 0 again.
    void Hold(const Strings& ids) { service.Load({ids}); }

    // Set before the other members are made; expected texts such as +1,212% and x1.5 depend on the
    // culture's separators.
    Tamsel::Core::Game::Utils::Testing::CultureScope english;
    Tamsel::Managers::Testing::FixedManagerStaticModels rows;
    Tamsel::Managers::ManagersService service;
    // The multipliers and the adapter refer to members declared above them, so they must stay
    // below those.
    ManagerMultipliersService multipliers{service};
    Tamsel::Brovan::Season::Testing::FakeSeasonProceduresFeature season;
    MarketingRows marketing;
    // The null is the asset provider, so GetManagerIcon has no sprites to give; texts and icon
    // names do not need one.
    UIManagersAdapter adapter{{service, rows, nullptr, &season, &marketing}};
};

TEST_F(ManagersWorld, EveryMultiplierReadsTheHeldOrAllSumOfItsTypeInSinglePrecision) {
    // RUDY is left out, so the held and the full offline sums differ: 1.5 gives one hour, 1.5 +
    // 2.75 = 4.25 gives four. Both Profits rows are held, hence 0.75 for held and all alike.
    Hold({"RAVEN", "MOTHER", "ASHLEY", "RICKY", "UNCLE", "SLEUTH", "NOTARY", "JUDGE", "GONE"});
    struct Case {
        const char* name;
        std::function<float()> value;
        float expected;
    };
    const ManagerMultipliersService& m = multipliers;
    for (const Case& c : std::vector<Case>{
             {"held profits", [&] { return m.GetTotalProfitsMultiplier(); }, 0.75f},
             {"held profits percent", [&] { return float(m.GetTotalProfitsPercent()); }, 75},
             {"all profits", [&] { return m.GetMaxProfitsMultiplier(); }, 0.75f},
             {"all profits percent", [&] { return float(m.GetMaxProfitsPercent()); }, 75},
             {"held capacity", [&] { return m.GetTotalCapacityMultiplier(); }, 0.125f},
             {"held season points", [&] { return m.GetTotalSeasonPointsMultiplier(); }, 1.5f},
             {"held offline, whole hours", [&] { return float(m.GetTotalExtraOfflineTime()); }, 3600},
             {"all offline, the sum in whole hours", [&] { return float(m.GetMaxExtraOfflineTime()); }, 4 * 3600},
             {"held clue speed", [&] { return m.GetTotalClueSpeedMultiplier(); }, 0.2f},
             {"held clue profits", [&] { return m.GetTotalClueProfitsMultiplier(); }, 0.3f},
             {"all clue profits", [&] { return m.GetMaxClueProfitsMultiplier(); }, 0.3f},
             {"held case profits", [&] { return m.GetTotalCaseProfitsMultiplier(); }, 0.4f},
         })
        EXPECT_EQ(c.value(), c.expected) << c.name;

    Hold({"GONE"});
    EXPECT_EQ(multipliers.GetTotalProfitsMultiplier(), 0.0f) << "a held id without a row counts nowhere";
    EXPECT_EQ(multipliers.GetTotalProfitsPercent(), 0);
}

TEST_F(ManagersWorld, APercentIsWorkedInSinglePrecisionAndTruncatedAndOfflineTimeInWholeHours) {
    struct Case {
        float value;
        int percent;
        int seconds;
    };
    // 0.29f lies just under 0.29, yet its product in floats rounds to 29. Truncation goes toward
    // zero: -0.5 hours gives 0 seconds, not minus one hour, and 2.99 gives two hours. 1e10 runs
    // into the int limit on both paths.
    for (const Case& c : {Case{0.29f, 29, 0}, Case{0.75f, 75, 0}, Case{1.5f, 150, 3600}, Case{-0.5f, -50, 0},
                          Case{2.99f, 299, 7200}, Case{1e10f, 2147483647, 2147483647}}) {
        EXPECT_EQ(ManagerMultipliersService::ToPercent(c.value), c.percent) << c.value;
        EXPECT_EQ(ManagerMultipliersService::ToOfflineSeconds(c.value), c.seconds) << c.value;
    }
}

TEST_F(ManagersWorld, TheDescriptionsFillTheTypesTextWithTheValueRoundedHalfToEven) {
    struct Case {
        const char* id;
        std::string description;
    };
    // 1.5 and 12.5 are ties, and each goes to its even neighbour: 2 hours and 12%. Season points
    // keep their decimals, and ClueSpeed has no description, so SLEUTH gets an empty text.
    for (const Case& c : {Case{"RICKY", "+2 h of earnings while you are away"}, Case{"ASHLEY", "+12% vault capacity"},
                          Case{"RAVEN", "+50% profits"}, Case{"UNCLE", "x1.5 season points"},
                          Case{"NO_ADS", "No more video ads"}, Case{"SLEUTH", ""}})
        EXPECT_EQ(adapter.GetManagerDescription(*Of(c.id)), c.description) << c.id;
    Row("SHARP", "Profits", 0.29f, "MALE");
    EXPECT_EQ(adapter.GetManagerDescription(*Of("SHARP")), "+29% profits");
    Row("BIG", "Capacity", 12.125f, "MALE");
    EXPECT_EQ(adapter.GetManagerDescription(*Of("BIG")), "+1,212% vault capacity") << "1212.5 to even";

    // 0.5 and 0.25 are added before formatting; ASHLEY is of another type and the null entry is
    // skipped.
    EXPECT_EQ(adapter.GetManagersTotalDescription({Of("RAVEN"), Of("MOTHER"), Of("ASHLEY"), nullptr}, "Profits"),
              "+75% profits")
        << "only the listed managers of the type";
    EXPECT_EQ(adapter.GetManagersTotalDescription({}, "Capacity"), "+0% vault capacity");
}

TEST_F(ManagersWorld, TheTextsOfAManagerAreItsKeysInTheManagersSheetAndTheHiredLabelByGender) {
    Row("NOBODY", "Profits", 0.1f, "MALE");
    EXPECT_EQ(adapter.GetManagerName(*Of("RAVEN")), "Raven");
    EXPECT_EQ(adapter.GetManagerPrefix(*Of("RAVEN")), "Sister");
    EXPECT_EQ(adapter.GetManagerQuote(*Of("NOBODY")), "MN_NOBODY_QUOTE") << "a text the tables lack is its key";
    // The key is UI_HIRED_ followed by the row's gender, so UI_HIRED_FEMALE for RAVEN.
    EXPECT_EQ(adapter.GetManagerHiredLabel(*Of("RAVEN")), "Hired");
    EXPECT_EQ(adapter.GetManagerIcon(*Of("RAVEN")), nullptr) << "no asset provider";
}

TEST_F(ManagersWorld, EachTypeHasItsIconAndSeasonPointsTheSeasonsOwnWhileItsFeatureIsActive) {
    struct Case {
        const char* type;
        const char* icon;
    };
    // The season fake is not active yet, so SeasonPoints shows its default icon here.
    for (const Case& c :
         {Case{"NO_ADS", "icon_forbidden"}, Case{"Offline", "icon_time"}, Case{"Profits", "icon_money"},
          Case{"Capacity", "icon_safe"}, Case{"SeasonPoints", "icon_case_murder"}, Case{"ClueSpeed", ""}})
        EXPECT_EQ(adapter.GetManagerTypeIconName(c.type), c.icon) << c.type;
    season.active = true;
    season.seasonType = "ELECTION";
    EXPECT_EQ(adapter.GetManagerTypeIconName("SeasonPoints"), "icon_marketing_election");
    // An active season whose type has no marketing row gives an empty name; the default icon is
    // not a fallback for it.
    season.seasonType = "NO_ROW";
    EXPECT_EQ(adapter.GetManagerTypeIconName("SeasonPoints"), "");
    UIManagersAdapter noSeason{{service, rows, nullptr, nullptr, nullptr}};
    EXPECT_EQ(noSeason.GetManagerTypeIconName("SeasonPoints"), "icon_case_murder");
}

TEST_F(ManagersWorld, APacksManagersAreHiredInOrderAndItsRowsLeaveOutEmptyAndUnknownIds) {
    BrovanInAppStaticModel pack;
    pack.managers = {"", "GONE", "ASHLEY", "RAVEN"};
    // Being listed in the pack is not enough: none of its managers is held yet.
    EXPECT_FALSE(adapter.HasAnyInAppManager(&pack));
    EXPECT_EQ(adapter.GetFirstInAppManager(&pack), Of("ASHLEY"));
    auto ids = [](const UIManagersAdapter::Rows& rows) {
        Strings ids;
        for (const auto& row : rows) ids.push_back(row->id);
        return ids;
    };
    EXPECT_EQ(ids(adapter.GetAllInAppManagers(&pack)), (Strings{"ASHLEY", "RAVEN"}));
    EXPECT_EQ(ids(adapter.GetManagers({"RICKY", "", "GONE"})), (Strings{"RICKY"}));
    // All four ids are passed to the service; the empty one and GONE leave no trace in its save,
    // and the others keep the pack's order.
    adapter.TryHireInAppManagers(&pack);
    EXPECT_EQ(service.Save().unlockedManagers, (Strings{"ASHLEY", "RAVEN"}));
    EXPECT_TRUE(adapter.HasAnyInAppManager(&pack));

    // A null pack counts as one without managers in each of these calls.
    adapter.TryHireInAppManagers(nullptr);
    EXPECT_FALSE(adapter.HasAnyInAppManager(nullptr));
    EXPECT_EQ(adapter.GetFirstInAppManager(nullptr), nullptr);
    const BrovanInAppStaticModel noManagers;
    EXPECT_TRUE(adapter.GetAllInAppManagers(&noManagers).empty());
}

TEST_F(ManagersWorld, AllManagersOfATypeAreHeldWhenNoneIsMissingAlsoWithNoRowOfTheType) {
    EXPECT_FALSE(adapter.HasAllManagersOfType("CaseProfits"));
    EXPECT_TRUE(adapter.HasAllManagersOfType("NoSuchType"));
    Hold({"RAVEN"});
    EXPECT_FALSE(adapter.HasAllManagersOfType("Profits"));
    Hold({"RAVEN", "MOTHER"});
    EXPECT_TRUE(adapter.HasAllManagersOfType("Profits"));
    // With its single row gone, Capacity behaves like NoSuchType above: nothing is missing, so the
    // answer is true.
    rows.Remove("ASHLEY");
    EXPECT_TRUE(adapter.HasAllManagersOfType("Capacity")) << "no Capacity rows at all";
}

} // namespace
