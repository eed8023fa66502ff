// A new lawyer's attributes: the prefix's draft by default, the rare draft's row while its skill has charges, and
// values at the player's rank (the next one for a spin lawyer).
#include "Game/LawyerAttributes/LawyerAttributeGenerator.h"
#include "Modules/LawyerAttributes/Runtime/Primary/IAttributeGenerator.h"
#include "Modules/LawyerDraft/Runtime/Primary/ILawyerDraftService.h"
#include "Modules/LawyerDraft/Runtime/Secondary/ILawyerDraftStaticModelProvider.h"
#include "Modules/Prestige/Runtime/Primary/IPrestigeRankProvider.h"
#include "Modules/Skills/Runtime/Primary/IActiveSkill.h"
#include "Modules/Skills/Runtime/Primary/ISkillService.h"
#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan;
using LawyerAttributes::AttributeStaticModel;
using LawyerAttributes::eRarity;
using LawyerDraft::DraftStaticModel;

// Builds a draft row whose two lists are read in pairs: quantity[i] attributes of rarity[i]. For
// example {2} with {RARE} asks for two rare attributes.
std::shared_ptr<DraftStaticModel> Draft(const std::string& id, std::vector<std::int32_t> quantity,
                                        std::vector<eRarity> rarity) {
    auto row = std::make_shared<DraftStaticModel>();
    row->id = id;
    row->weight = 1;
    row->quantity = std::move(quantity);
    row->rarity = std::move(rarity);
    return row;
}

// Rows named by rarity and draw number, worth 1 plus the rank's multiplier.
struct Attributes : LawyerAttributes::IAttributeGenerator {
    void Initialize() override {}
    void Dispose() override {}
    std::shared_ptr<AttributeStaticModel> GetRandomAttribute(eRarity) override { return nullptr; }
    std::vector<std::shared_ptr<AttributeStaticModel>> GetAttributes(const std::vector<std::int32_t>& quantities,
                                                                     const std::vector<eRarity>& rarities) override {
        std::vector<std::shared_ptr<AttributeStaticModel>> rows;
        // Stops at the shorter list, so a quantity without a rarity, or the reverse, draws
        // nothing.
        for (std::size_t i = 0; i < quantities.size() && i < rarities.size(); ++i)
            for (int n = 0; n < quantities[i]; ++n) {
                auto row = std::make_shared<AttributeStaticModel>();
                // The number restarts for each rarity, so two rare draws are named RARE0 and
                // RARE1. The tests can then tell from the id alone which draft row was used.
                row->id = LawyerAttributes::ToString(rarities[i]) + std::to_string(n);
                row->baseValue = 1.0f;
                row->multiplier = 1.0f;
                // Set far above the values used in these tests, which reach 4 at the highest.
                row->max = 100;
                rows.push_back(row);
            }
        return rows;
    }
};

// One fake for both draft interfaces: the random draw by prefix and the lookup by id. Keeping the
// two rows apart shows which path the generator took, since the common row comes only from the
// draw and the rare one only from the lookup.
struct Drafts : LawyerDraft::ILawyerDraftService, LawyerDraft::ILawyerDraftStaticModelProvider {
    std::vector<std::shared_ptr<DraftStaticModel>> GetDrafts(const std::string&) const override { return {}; }
    std::shared_ptr<DraftStaticModel> GetRandomDraft(const std::string& prefix) override {
        // Any other prefix gives null, which stands for a prefix without draft rows.
        return prefix == "DRAFT" ? common : nullptr;
    }
    std::shared_ptr<DraftStaticModel> GetDraftStaticModel(const std::string& id) const override {
        return id == rare->id ? rare : nullptr;
    }
    std::shared_ptr<DraftStaticModel> common = Draft("DRAFT_1", {1}, {eRarity::COMMON});
    std::shared_ptr<DraftStaticModel> rare = Draft("DRAFT_RARE_1", {2}, {eRarity::RARE});
};

struct Ranks : Prestige::IPrestigeRankProvider {
    std::shared_ptr<Prestige::PrestigeRankStaticModel> GetCurrentPrestigeRankStaticModel() const override {
        return current;
    }
    std::shared_ptr<Prestige::PrestigeRankStaticModel> GetNextPrestigeRankStaticModel() const override { return next; }
    static std::shared_ptr<Prestige::PrestigeRankStaticModel> Rank(float multiplier) {
        auto rank = std::make_shared<Prestige::PrestigeRankStaticModel>();
        rank->attributeMultiplier = multiplier;
        return rank;
    }
    // The two multipliers differ so that a value tells the rank it came from: 1 + 1 = 2 at the
    // current rank and 1 + 3 = 4 at the next. Tests set either pointer to null to take that rank
    // away.
    std::shared_ptr<Prestige::PrestigeRankStaticModel> current = Rank(1.0f);
    std::shared_ptr<Prestige::PrestigeRankStaticModel> next = Rank(3.0f);
};

// A rare-draft skill with charges, active until they are used.
struct RareDraftSkill : Skills::ISkillService, Skills::IActiveSkill {
    Skills::IActiveSkill* SearchActiveSkill(Skills::eSkillType type) const override {
        // The search is const but must hand out a skill that can be changed, because EffectApplied
        // lowers the charges; hence the cast. With no charges left it answers null, as if no skill
        // were active.
        return type == Skills::eSkillType::RARE_DRAFT && charges > 0 ? const_cast<RareDraftSkill*>(this) : nullptr;
    }
    Skills::IActiveSkill* SearchActiveSkillWithProcedureAffected(Skills::eSkillType,
                                                                 const std::string&) const override {
        return nullptr;
    }
    float Value() const override { return 1.0f; }
    const std::string& ProcedureAffected() const override { return draftRow; }
    // The count has no lower bound here; it relies on the search no longer handing out the skill
    // at 0.
    void EffectApplied() override { --charges; }
    int charges = 0;
    std::string draftRow = "DRAFT_RARE_1";
};

struct LawyerAttributeGeneratorTest : ::testing::Test {
    // Draws one lawyer and writes each attribute as id=value, such as "COMMON0=2", so one
    // comparison covers the row, its order and its value. The value is cut to a whole number,
    // which loses nothing with the multipliers used here.
    std::vector<std::string> Lawyer(bool isPremium = false) {
        std::vector<std::string> drawn;
        for (const auto& attribute : generator.GenerateAttributesFromDraftPrefix("DRAFT", isPremium))
            drawn.push_back(attribute.StaticModel()->id + "=" + std::to_string(static_cast<int>(attribute.Value())));
        return drawn;
    }

    Attributes attributes;
    Drafts drafts;
    Ranks ranks;
    RareDraftSkill skill;
    // Declared last because it keeps references to the fakes above: they are built before it and
    // destroyed after it. The drafts fake is passed twice, once for each interface it implements.
    Game::LawyerAttributes::LawyerAttributeGenerator generator{{attributes, drafts, drafts, ranks, skill}};
};

// Covers the whole life of the skill: three lawyers take the two rare attributes and bring the
// charges from 3 to 0, then the ordinary draw returns. Two lawyers are drawn afterwards to show
// that it stays that way.
TEST_F(LawyerAttributeGeneratorTest, WhileTheRareDraftHasChargesEachDraftLawyerTakesItsRowAndUsesOne) {
    skill.charges = 3;
    using Drawn = std::vector<std::string>;
    for (int lawyer = 0; lawyer < 3; ++lawyer) EXPECT_EQ(Lawyer(), (Drawn{"RARE0=2", "RARE1=2"})) << lawyer;
    EXPECT_EQ(skill.charges, 0);
    EXPECT_EQ(Lawyer(), (Drawn{"COMMON0=2"}));
    EXPECT_EQ(Lawyer(), (Drawn{"COMMON0=2"}));
}

TEST_F(LawyerAttributeGeneratorTest, SpinLawyersNeverUseTheSkillAndAreValuedOneRankAhead) {
    skill.charges = 3;
    // The charges are there to be taken, yet the common row is drawn, and its value of 4 comes
    // from the next rank.
    EXPECT_EQ(Lawyer(true), (std::vector<std::string>{"COMMON0=4"}));
    EXPECT_EQ(skill.charges, 3);
    ranks.next = nullptr;
    // Without a next rank the current one is used: 1 + 1 = 2.
    EXPECT_EQ(Lawyer(true), (std::vector<std::string>{"COMMON0=2"})) << "at the top rank, the current one";
    ranks.current = nullptr;
    // With both ranks gone the multiplier is 0, which leaves the base value of 1.
    EXPECT_EQ(Lawyer(true), (std::vector<std::string>{"COMMON0=1"})) << "no rank: the base value";
}

TEST_F(LawyerAttributeGeneratorTest, ARareDraftNamingNoRowKeepsItsChargeAndAPrefixWithoutRowsGivesNothing) {
    skill.charges = 1;
    skill.draftRow = "NO_SUCH_DRAFT";
    // Created before the draw, since the error is logged during it.
    Platform::Engine::LogCapture log;
    EXPECT_EQ(Lawyer(), (std::vector<std::string>{"COMMON0=2"}));
    EXPECT_EQ(skill.charges, 1);
    EXPECT_TRUE(log.Contains("#LawyerAttributes# The rare draft NO_SUCH_DRAFT has no draft row"));
    // Without charges the skill is out of the way, so the empty result can only come from the
    // prefix that has no draft.
    skill.charges = 0;
    EXPECT_TRUE(generator.GenerateAttributesFromDraftPrefix("SPIN_NONE", false).empty());
}

} // namespace
