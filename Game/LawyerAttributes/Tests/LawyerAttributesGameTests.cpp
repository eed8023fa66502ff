// The attributes' game side: the unlock by built zones, the bonuses an attribute feeds and the card values as text.
#include "Core/Game/Utils/Tests/CultureScope.h"
#include "Game/Bonuses/Tests/BonusesTestWorld.h"
#include "Game/LawyerAttributes/BrovanAttributeApplicatorService.h"
#include "Game/LawyerAttributes/BrovanAttributeUnlockedProvider.h"
#include "Game/LawyerAttributes/UIAttributeFormatProvider.h"
#include "Game/Lawyers/Testing/LawyersTestWorld.h"
#include "Modules/Bonuses/Runtime/Primary/BonusesSystem.h"
#include "Modules/LawyerAttributes/Runtime/Primary/UIAttributeModel.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::Lawyers;
using Tamsel::Brovan::LawyerAttributes::AttributeModel;
using Tamsel::Brovan::LawyerAttributes::AttributeStaticModel;
using Tamsel::Brovan::LawyerAttributes::eAttributeType;
using Tamsel::Brovan::LawyerAttributes::eRarity;

// Builds an attribute row with the fields the tests vary. The default for zoneRequired makes a row
// that needs no zone; statToImprove is a filler that a test overwrites when the statistic matters.
std::shared_ptr<AttributeStaticModel> Row(const std::string& id, eRarity rarity, float base, float multiplier,
                                          std::int32_t max, const std::string& zoneRequired = "") {
    auto row = std::make_shared<AttributeStaticModel>();
    row->id = id;
    row->rarity = rarity;
    row->baseValue = base;
    row->multiplier = multiplier;
    row->max = max;
    row->weight = 1;
    row->statToImprove = "PROFIT_TRAFFIC_ABSOLUTE";
    row->zoneRequired = zoneRequired;
    return row;
}

// A plain zone of one level, not built.
Tamsel::Zones::ZoneController& AddZone(Testing::Zones& zones, const std::string& id) {
    auto row = std::make_shared<Tamsel::Zones::ZoneStaticModel>();
    row->id = id;
    row->maxLevel = 1;
    // Creates the map entry on first use and replaces the zone when the id is already there. The
    // returned reference points to the zone held by the map, so it is valid only while the entry
    // keeps that zone.
    auto& zone = zones.zones[id];
    zone = std::make_unique<Tamsel::Zones::ZoneController>(std::make_unique<Tamsel::Zones::ZoneModel>(id, row));
    return *zone;
}

// Goes through the answers in turn: no zone required, a zone not yet built, the same zone once
// built, and a zone id that the registry does not hold.
TEST(BrovanAttributeUnlockedProviderTest, ARowWaitsForItsZoneToBeBuiltAndAnUnknownZoneKeepsItLocked) {
    Testing::Zones zones;
    Tamsel::Zones::ZoneController& office = AddZone(zones, "OFFICE_02");
    BrovanAttributeUnlockedProvider unlocked{&zones};
    EXPECT_TRUE(unlocked.IsUnlocked(*Row("A", eRarity::COMMON, 0, 0, 1)));
    EXPECT_FALSE(unlocked.IsUnlocked(*Row("A", eRarity::COMMON, 0, 0, 1, "OFFICE_02")));
    // Changes the zone behind the registry; the provider keeps no earlier answer, so the next call
    // sees the level.
    office.Model().level = 1;
    EXPECT_TRUE(unlocked.IsUnlocked(*Row("A", eRarity::COMMON, 0, 0, 1, "OFFICE_02")));

    // Opened only for the unknown zone, the one case here that logs an error.
    Platform::Engine::LogCapture log;
    EXPECT_FALSE(unlocked.IsUnlocked(*Row("A", eRarity::COMMON, 0, 0, 1, "NOWHERE")));
    EXPECT_TRUE(log.Contains("#LawyerAttributes# Zone Required couldn't be found!", Platform::Engine::LogType::Error));
}

// Sets a bonus, applies or removes one attribute and reads the bonus back. The expected names show
// the rule: a LOCAL row feeds the office id plus the statistic, a GLOBAL row feeds "GLOBAL" plus
// the statistic, even though both calls pass OFFICE_A.
TEST(BrovanAttributeApplicatorServiceTest, AnAttributeFeedsItsOfficesOrTheFirmsBonusAndTakingItOffStopsAtZero) {
    struct Case {
        const char* name;
        eAttributeType type;
        float before;
        float applied;
        float removed;
        const char* bonus;
        float after;
    };
    // The last two cases mark the edge of the floor. Taking 0.25 from 0.1 stops at 0 instead of
    // reaching -0.15, while a bonus already at -0.5 stays there: it is neither lowered further nor
    // raised to 0.
    for (const Case& c :
         {Case{"local, applied", eAttributeType::LOCAL, 0.0f, 0.25f, 0.0f, "OFFICE_A_NO_DOCUMENTS", 0.25f},
          Case{"global, applied", eAttributeType::GLOBAL, 0.5f, 0.25f, 0.0f, "GLOBAL_NO_DOCUMENTS", 0.75f},
          Case{"removed from a smaller bonus", eAttributeType::LOCAL, 0.1f, 0.0f, 0.25f, "OFFICE_A_NO_DOCUMENTS", 0.0f},
          Case{"removed from a bonus below 0", eAttributeType::GLOBAL, -0.5f, 0.0f, 0.25f, "GLOBAL_NO_DOCUMENTS",
               -0.5f}}) {
        // A new world for each case, so no bonus carries over from the one before.
        Tamsel::Brovan::Game::Bonuses::Testing::BonusesTestWorld world;
        auto& bonuses = world.bonuses;
        BrovanAttributeApplicatorService applicator{bonuses};
        bonuses.SetToBonus(c.bonus, c.before);
        auto row = Row("PAPERLESS", eRarity::COMMON, 0, 0, 1);
        row->statToImprove = "NO_DOCUMENTS";
        row->attributeType = c.type;
        // An amount of 0 in the table means that the step is left out, so each case makes just one
        // of the two calls.
        if (c.applied > 0.0f) applicator.ApplyAttribute(AttributeModel(row, c.applied), "OFFICE_A");
        if (c.removed > 0.0f) applicator.DeapplyAttribute(AttributeModel(row, c.removed), "OFFICE_A");
        EXPECT_FLOAT_EQ(bonuses.GetBonus(c.bonus), c.after) << c.name;
    }
}

TEST(UIAttributeFormatProviderTest, EachStatisticReadsInItsOwnForm) {
    // Held for the whole test because the decimal point and the thousands comma in the expected
    // texts depend on the culture.
    Tamsel::Core::Game::Utils::Testing::CultureScope english;
    struct Case {
        const char* stat;
        float value;
        const char* text;
    };
    UIAttributeFormatProvider format;
    // Whole-number forms cut the fraction, so 3.7 reads +3 and 2.9 reads -2. Percentages show
    // decimals only when needed: 0.125 gives 12.5% and 0.05 gives 5%. LAWYER_WORK_SPEED has no
    // rule and takes the default form. A salary of 12.5 keeps its fraction, while 1234.4 loses it.
    for (const Case& c : {Case{"MARKETING_DISCOUNT", 0.125f, "-12.5%"}, Case{"PROFIT_TRAFFIC_ABSOLUTE", 3.7f, "+3"},
                          Case{"PROCEDURE_LESS_ARCHIVE", 2.9f, "-2"}, Case{"INSTANT_DIVORCE", 0.05f, "5%"},
                          Case{"NO_DOCUMENTS", 0.333f, "33.3%"}, Case{"LAWYER_WORK_SPEED", 0.1f, "+10%"},
                          Case{"SALARY", 12.5f, "-12.5/h"}, Case{"SALARY", 1234.4f, "-1,234/h"}}) {
        Tamsel::Brovan::LawyerAttributes::UIAttributeModel model;
        model.stat = c.stat;
        model.value = c.value;
        EXPECT_EQ(format.FormatAttributeValue(model), c.text) << c.stat << " " << c.value;
    }
}

} // namespace
