// The attributes' game side: the unlock by built zones, the bonuses an attribute feeds, a new lawyer's draw and
// values with the RARE_DRAFT skill, and the card values as text.
#include "Core/Game/Utils/Tests/CultureScope.h"
#include "Game/LawyerAttributes/BrovanAttributeApplicatorService.h"
#include "Game/LawyerAttributes/BrovanAttributeUnlockedProvider.h"
#include "Game/LawyerAttributes/LawyerAttributeGenerator.h"
#include "Game/LawyerAttributes/UIAttributeFormatProvider.h"
#include "Game/Lawyers/Testing/LawyersTestWorld.h"
#include "Modules/Bonuses/Runtime/Primary/BonusesSystem.h"
#include "Modules/Bonuses/Runtime/Secondary/IBonusesEventsListener.h"
#include "Modules/LawyerAttributes/Runtime/Primary/AttributeGenerator.h"
#include "Modules/LawyerAttributes/Runtime/Primary/UIAttributeModel.h"
#include "Modules/LawyerAttributes/Runtime/Secondary/IAttributeStaticModelProvider.h"
#include "Modules/LawyerDraft/Runtime/Primary/LawyerDraftService.h"
#include "Modules/LawyerDraft/Runtime/Secondary/ILawyerDraftStaticModelProvider.h"
#include "Modules/Prestige/Runtime/Primary/IPrestigeRankProvider.h"
#include "Modules/Skills/Runtime/Primary/IActiveSkill.h"
#include "Modules/Skills/Runtime/Primary/ISkillService.h"
#include "packages/statistics/Runtime/Primary/StatisticsSystem.h"
#include "packages/statistics/Runtime/Secondary/HeldStatisticsRecord.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"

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
using Tamsel::Brovan::LawyerDraft::DraftStaticModel;
using Tamsel::Brovan::Prestige::PrestigeRankStaticModel;
using Testing::Strings;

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
    auto& zone = zones.zones[id];
    zone = std::make_unique<Tamsel::Zones::ZoneController>(std::make_unique<Tamsel::Zones::ZoneModel>(id, row));
    return *zone;
}

TEST(BrovanAttributeUnlockedProviderTest, ARowWaitsForItsZoneToBeBuiltAndAnUnknownZoneKeepsItLocked) {
    Testing::Zones zones;
    Tamsel::Zones::ZoneController& office = AddZone(zones, "OFFICE_02");
    BrovanAttributeUnlockedProvider unlocked{&zones};
    EXPECT_TRUE(unlocked.IsUnlocked(*Row("A", eRarity::COMMON, 0, 0, 1)));
    EXPECT_FALSE(unlocked.IsUnlocked(*Row("A", eRarity::COMMON, 0, 0, 1, "OFFICE_02")));
    office.Model().level = 1;
    EXPECT_TRUE(unlocked.IsUnlocked(*Row("A", eRarity::COMMON, 0, 0, 1, "OFFICE_02")));

    Platform::Engine::LogCapture log;
    EXPECT_FALSE(unlocked.IsUnlocked(*Row("A", eRarity::COMMON, 0, 0, 1, "NOWHERE")));
    EXPECT_TRUE(log.Contains("#LawyerAttributes# Zone Required couldn't be found!", Platform::Engine::LogType::Error));
}

struct NoBonusEvents : Tamsel::Brovan::Bonuses::IBonusesEventsListener {
    void OnBonusUpdated(const std::string&, float) override {}
};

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
    for (const Case& c :
         {Case{"local, applied", eAttributeType::LOCAL, 0.0f, 0.25f, 0.0f, "OFFICE_A_NO_DOCUMENTS", 0.25f},
          Case{"global, applied", eAttributeType::GLOBAL, 0.5f, 0.25f, 0.0f, "GLOBAL_NO_DOCUMENTS", 0.75f},
          Case{"removed from a smaller bonus", eAttributeType::LOCAL, 0.1f, 0.0f, 0.25f, "OFFICE_A_NO_DOCUMENTS", 0.0f},
          Case{"removed from a bonus below 0", eAttributeType::GLOBAL, -0.5f, 0.0f, 0.25f, "GLOBAL_NO_DOCUMENTS",
               -0.5f}}) {
        Tamsel::Statistics::HeldStatisticsRecord store;
        Tamsel::Statistics::StatisticsSystem statistics{store, store};
        NoBonusEvents events;
        Tamsel::Brovan::Bonuses::BonusesSystem bonuses{statistics, events};
        BrovanAttributeApplicatorService applicator{bonuses};
        bonuses.SetToBonus(c.bonus, c.before);
        auto row = Row("PAPERLESS", eRarity::COMMON, 0, 0, 1);
        row->statToImprove = "NO_DOCUMENTS";
        row->attributeType = c.type;
        if (c.applied > 0.0f) applicator.ApplyAttribute(AttributeModel(row, c.applied), "OFFICE_A");
        if (c.removed > 0.0f) applicator.DeapplyAttribute(AttributeModel(row, c.removed), "OFFICE_A");
        EXPECT_FLOAT_EQ(bonuses.GetBonus(c.bonus), c.after) << c.name;
    }
}

struct AttributeRows : Tamsel::Brovan::LawyerAttributes::IAttributeStaticModelProvider {
    void Add(std::shared_ptr<AttributeStaticModel> row) { rows.insert_or_assign(row->id, std::move(row)); }
    std::shared_ptr<AttributeStaticModel> GetAttributeStaticModel(const std::string& id) const override {
        const auto found = rows.find(id);
        return found == rows.end() ? nullptr : found->second;
    }
    const Rows& GetAllAttributes() const override { return rows; }
    Rows rows;
};

struct DraftRows : Tamsel::Brovan::LawyerDraft::ILawyerDraftStaticModelProvider {
    void Add(const std::string& id, std::vector<std::int32_t> quantity, std::vector<eRarity> rarity) {
        auto row = std::make_shared<DraftStaticModel>();
        row->id = id;
        row->weight = 1;
        row->quantity = std::move(quantity);
        row->rarity = std::move(rarity);
        rows[id] = row;
    }
    std::shared_ptr<DraftStaticModel> GetDraftStaticModel(const std::string& id) const override {
        const auto found = rows.find(id);
        return found == rows.end() ? nullptr : found->second;
    }
    std::map<std::string, std::shared_ptr<DraftStaticModel>> rows;
};

struct Ranks : Tamsel::Brovan::Prestige::IPrestigeRankProvider {
    static std::shared_ptr<PrestigeRankStaticModel> Rank(float attributeMultiplier) {
        auto rank = std::make_shared<PrestigeRankStaticModel>();
        rank->attributeMultiplier = attributeMultiplier;
        return rank;
    }
    std::shared_ptr<PrestigeRankStaticModel> GetCurrentPrestigeRankStaticModel() const override { return current; }
    std::shared_ptr<PrestigeRankStaticModel> GetNextPrestigeRankStaticModel() const override { return next; }
    std::shared_ptr<PrestigeRankStaticModel> current = Rank(2.0f);
    std::shared_ptr<PrestigeRankStaticModel> next = Rank(3.0f);
};

// A skill of the charges kind: active while it has charges, one spent per use.
struct ChargesSkill : Tamsel::Brovan::Skills::IActiveSkill, Tamsel::Brovan::Skills::ISkillService {
    float Value() const override { return 0.0f; }
    const std::string& ProcedureAffected() const override { return row; }
    void EffectApplied() override { --charges; }
    Tamsel::Brovan::Skills::IActiveSkill* SearchActiveSkill(Tamsel::Brovan::Skills::eSkillType type) const override {
        return type == Tamsel::Brovan::Skills::eSkillType::RARE_DRAFT && charges > 0 ? const_cast<ChargesSkill*>(this)
                                                                                     : nullptr;
    }
    Tamsel::Brovan::Skills::IActiveSkill* SearchActiveSkillWithProcedureAffected(Tamsel::Brovan::Skills::eSkillType,
                                                                                 const std::string&) const override {
        return nullptr;
    }
    std::string row = "DRAFT_3";
    int charges = 0;
};

struct AllUnlocked : Tamsel::Brovan::LawyerAttributes::IAttributeUnlockedProvider {
    bool IsUnlocked(const AttributeStaticModel&) const override { return true; }
};

// COMMON "A1" (0.05 + 0.01 x rank, max 1) and RARE "R1" (10 + 5 x rank, max 15); DRAFT_1 draws one COMMON, the
// skill's DRAFT_3 one RARE.
class GeneratorWorld {
public:
    GeneratorWorld() {
        rows.Add(Row("A1", eRarity::COMMON, 0.05f, 0.01f, 1));
        rows.Add(Row("R1", eRarity::RARE, 10.0f, 5.0f, 15));
        drafts.Add("DRAFT_1", {1}, {eRarity::COMMON});
        drafts.Add("DRAFT_3", {1}, {eRarity::RARE});
        generator.Initialize();
    }
    Strings Drawn(bool premium) {
        Strings ids;
        for (const AttributeModel& attribute : generator.GenerateAttributesFromDraftPrefix("DRAFT", premium))
            ids.push_back(attribute.StaticModel()->id);
        return ids;
    }

    AttributeRows rows;
    AllUnlocked unlocked;
    DraftRows drafts;
    Ranks ranks;
    ChargesSkill skill;
    Platform::Engine::Random random{5};
    Tamsel::Brovan::LawyerAttributes::AttributeGenerator attributes{rows, unlocked, random};
    Tamsel::Brovan::LawyerDraft::LawyerDraftService draftService{drafts, random};
    LawyerAttributeGenerator generator{{attributes, draftService, drafts, &ranks, &skill}};
};

TEST(LawyerAttributeGeneratorTest, ValuesComeFromTheCurrentRankAndASpinLawyersFromTheNextWhileThereIsOne) {
    struct Case {
        const char* name;
        bool premium;
        bool lastRank;
        float common;
        float rare;
    };
    for (const Case& c : {Case{"draft", false, false, 0.07f, 15.0f}, Case{"spin", true, false, 0.08f, 15.0f},
                          Case{"spin at the last rank", true, true, 0.07f, 15.0f}}) {
        GeneratorWorld g;
        if (c.lastRank) g.ranks.next = nullptr;
        g.drafts.Add("SPIN_1", {1, 1}, {eRarity::COMMON, eRarity::RARE});
        const std::vector<AttributeModel> drawn = g.generator.GenerateAttributesFromDraftPrefix("SPIN", c.premium);
        ASSERT_EQ(drawn.size(), 2u) << c.name;
        EXPECT_FLOAT_EQ(drawn[0].Value(), c.common) << c.name;
        EXPECT_FLOAT_EQ(drawn[1].Value(), c.rare) << c.name << ": 10 + 5 x rank, held to 15";
    }
    GeneratorWorld g;
    g.ranks.current->attributeMultiplier = -10.0f;
    EXPECT_FLOAT_EQ(g.generator.GenerateAttributesFromDraftPrefix("DRAFT", false).at(0).Value(), 0.0f);
    EXPECT_TRUE(g.generator.GenerateAttributesFromDraftPrefix("NO_SUCH", false).empty()) << "no row to pick";
}

TEST(LawyerAttributeGeneratorTest, ARareDraftSkillWithThreeChargesGivesTheFirstThreeOfFiveDraftLawyersItsRow) {
    GeneratorWorld g;
    g.skill.charges = 3;
    EXPECT_EQ(g.Drawn(true), Strings{"A1"}) << "a spin lawyer spends no charge";
    EXPECT_EQ(g.skill.charges, 3);
    Strings lawyers;
    for (int i = 0; i < 5; ++i) lawyers.push_back(g.Drawn(false).at(0));
    EXPECT_EQ(lawyers, (Strings{"R1", "R1", "R1", "A1", "A1"}));
    EXPECT_EQ(g.skill.charges, 0) << "the skill has ended";

    g.skill.charges = 1;
    g.skill.row = "DRAFT_9";
    Platform::Engine::LogCapture log;
    EXPECT_EQ(g.Drawn(false), Strings{"A1"}) << "a skill naming no row drafts as without it";
    EXPECT_EQ(g.skill.charges, 1);
    EXPECT_TRUE(log.Contains("DRAFT_9"));
}

TEST(UIAttributeFormatProviderTest, EachStatisticReadsInItsOwnForm) {
    Tamsel::Core::Game::Utils::Testing::CultureScope english;
    struct Case {
        const char* stat;
        float value;
        const char* text;
    };
    UIAttributeFormatProvider format;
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
