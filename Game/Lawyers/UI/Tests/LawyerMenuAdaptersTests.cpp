// The lawyer menus' facades over a drafted registry: the offer steps and chance bands, what a card shows, and
// firing through the confirmation and the loading popup.
#include "Core/Game/Utils/Tests/CultureScope.h"
#include "Game/LawyerAttributes/UIAttributeFormatProvider.h"
#include "Game/LawyerAttributes/UILawyerAttributesAdapter.h"
#include "Game/LawyerDraft/Testing/DraftTestWorld.h"
#include "Game/Lawyers/UI/LawyerSystemUIAdapter.h"
#include "Game/Lawyers/UI/Ports/ILawyerFireTokens.h"
#include "Game/Lawyers/UI/Ports/ILawyerPopups.h"
#include "Game/Lawyers/UI/UILawyerAdapter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::Lawyers;
using namespace Tamsel::Brovan::Game::Lawyers::Testing;
using Tamsel::Brovan::LawyerAttributes::eRarity;

// The choice shown last, and the loading popup held until the test lets it show.
struct Popups : ILawyerPopups {
    void ShowLoadingPopup(std::function<void()> onShown) override { loading = std::move(onShown); }
    void ShowChoicePopup(const std::string& title, const std::string& message, const std::string& rejectText,
                         const std::string& confirmText, std::function<void()> onReject,
                         std::function<void()> onConfirm) override {
        // Each call overwrites the last, so a test has to read the texts and run confirm before it
        // asks for another choice.
        texts = {title, message, rejectText, confirmText};
        reject = std::move(onReject);
        confirm = std::move(onConfirm);
    }
    Strings texts;
    std::function<void()> reject;
    std::function<void()> confirm;
    std::function<void()> loading;
};

// The same figure for each lawyer; at four digits it also makes the thousands separator show in
// the message, as "1,500".
struct FireTokens : ILawyerFireTokens {
    std::int32_t GetTokensForFiringLawyer(const LawyerController&) const override { return 1500; }
};

// The order of the members matters: ui keeps references to attributes, popups and tokens, and
// system to ui, so each is declared after what it refers to and destroyed before it. The culture
// scope comes ahead of them all and stays in force while they live.
class MenusWorld : public DraftWorld {
public:
    Tamsel::Core::Game::Utils::Testing::CultureScope english;
    UIAttributeFormatProvider format;
    UILawyerAttributesAdapter attributes{nullptr, nullptr, format};
    Popups popups;
    FireTokens tokens;
    // The two nulls are the asset provider and the colour library, so these tests check image
    // names and colour keys, not the sprites and colours themselves.
    UILawyerAdapter ui{{nullptr, nullptr, w.settings, hiring, *w.lawyers, attributes, popups, tokens}};
    LawyerSystemUIAdapter system{*w.lawyers, ui};
};

TEST(UILawyerAdapterTest, OfferStepsAndChanceBandsAreWorkedInSinglePrecision) {
    struct Step {
        double offer;
        bool raise;
        bool lower;
    };
    struct Band {
        double offer;
        const char* band;
    };
    MenusWorld m;
    m.IdealSalary(1000.0f);
    m.draft.Tick(0.0f);
    const LawyerDraftCandidate& candidate = m.Candidate(0);
    EXPECT_FLOAT_EQ(m.ui.GetLawyerSalaryOfferIncrement(candidate), 50.0f);
    // The step is 50 and both limits are inclusive. 1350 may rise to 1400, but 1400 may not rise
    // to 1450; 200 may drop to 150, but 199 may not drop to 149.
    for (const Step& s :
         {Step{1350.0, true, true}, Step{1400.0, false, true}, Step{200.0, true, true}, Step{199.0, true, false}}) {
        EXPECT_EQ(m.ui.CanIncreaseCurrentSalaryOffer(candidate, s.offer), s.raise) << s.offer;
        EXPECT_EQ(m.ui.CanReduceCurrentSalaryOffer(candidate, s.offer), s.lower) << s.offer;
    }
    // 1200 lies above the ideal salary and 200 is a fifth of it: the top band has no upper end,
    // and an offer that low must still get a band.
    for (const Band& b : {Band{1200.0, "HIGHEST"}, Band{1000.0, "HIGHEST"}, Band{900.0, "HIGH"}, Band{850.0, "MEDIUM"},
                          Band{600.0, "LOW"}, Band{300.0, "LOWEST"}, Band{200.0, "LOWEST"}})
        EXPECT_EQ(m.ui.GetHireProbabilityBand(b.offer, candidate), b.band) << b.offer;
    EXPECT_EQ(m.ui.GetHireProbabilityText(850.0, candidate), "Chance to accept: medium");

    // Against an ideal of 250, offers of 225 and 200 are 0.9 and 0.8 of it, right on the
    // thresholds of HIGH and MEDIUM, where a rounding error downwards would cost a band. 175, at
    // 0.7, lies well inside LOW.
    MenusWorld quarter;
    quarter.IdealSalary(250.0f);
    quarter.draft.Tick(0.0f);
    for (const Band& b : {Band{225.0, "HIGH"}, Band{200.0, "MEDIUM"}, Band{175.0, "LOW"}})
        EXPECT_EQ(quarter.ui.GetHireProbabilityBand(b.offer, quarter.Candidate(0)), b.band) << b.offer;
}

TEST(UILawyerAdapterTest, ACardShowsThePortraitGradientRarityAndTheSalaryBeforeTheAttributes) {
    MenusWorld m;
    LawyerController& lawyer = m.w.Hire("SPIN");
    // A reference to the controller's own model, so each edit below shows in the next call on
    // lawyer.
    LawyerModel& model = *lawyer.Lawyer();
    model.visualId = 7;
    model.gender = Tamsel::Brovan::People::eBrovanPeopleGender::FEMALE;
    // The portrait number is padded to two digits, so 7 becomes 07.
    EXPECT_EQ(UILawyerAdapter::GetLawyerPortraitName(lawyer), "Brovan/UI/LawyerPortraits/portrait_lawyer_07");
    EXPECT_EQ(UILawyerAdapter::GetLawyerGradientName(lawyer), "bg_gradient_3") << "RARE";
    EXPECT_EQ(UILawyerAdapter::GetLawyerPatternColorKey(lawyer), "pattern_rare");
    EXPECT_EQ(m.ui.GetLawyerRarityText(lawyer), "Rare");
    EXPECT_EQ(m.ui.GetLawyerHiredText(lawyer), "Hired");
    // The gradient number is the rarity's value plus one: COMMON is 1 and gives 2, as RARE above
    // is 2 and gave 3.
    model.rarity = static_cast<std::int32_t>(eRarity::COMMON);
    EXPECT_EQ(UILawyerAdapter::GetLawyerGradientName(lawyer), "bg_gradient_2");

    model.baseSalary = 25.0;
    const auto rows = m.ui.GetListOfAttributes(lawyer, true);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].title, "SALARY");
    EXPECT_EQ(rows[0].icon, "icon_attribute_salary");
    EXPECT_FLOAT_EQ(rows[0].value, 25.0f);
    // The row holds the salary as a positive 25; the minus sign, which marks it as a cost, comes
    // with the formatting.
    EXPECT_EQ(m.attributes.GetAttributeValueFormatted(rows[0]), "-25/h");
    EXPECT_EQ(rows[1].title, "SMART");
    EXPECT_EQ(rows[2].title, "SHARP");
    EXPECT_EQ(UILawyerAttributesAdapter::RarityColorKey(rows[2], true), "attribute_rare_high");
    EXPECT_EQ(m.ui.GetListOfAttributes(lawyer, false).size(), 2u);
}

TEST(LawyerSystemUIAdapterTest, FiringAsksFirstAndASpinLawyerIsExchangedOnceTheLoadingPopupShows) {
    MenusWorld m;
    LawyerController& ordinary = m.w.Hire();
    // Copied before the firing, so that the checks after it need not touch the controller again.
    const std::int32_t ordinaryId = ordinary.Id();
    m.system.Fire(ordinary);
    EXPECT_EQ(m.popups.texts, (Strings{"Fire this lawyer?", "The lawyer leaves the firm for good.",
                                       Platform::Localization::Localization::GetText("UI_RETURN", "UI"), "Fire"}));
    EXPECT_FALSE(m.popups.reject) << "no reject action";
    EXPECT_EQ(m.w.lawyers->HiredLawyers().count(ordinaryId), 1u) << "nothing before the answer";
    m.popups.confirm();
    EXPECT_EQ(m.w.lawyers->HiredLawyers().count(ordinaryId), 0u);

    // The rarity passed here is EPIC, yet the exchange call expected below names RARE, the rarity
    // a lawyer hired from "SPIN" has.
    m.w.lawyers->CreateLawyersFromGacha(eRarity::EPIC, {{"SPIN", "EX_HELD"}});
    LawyerController* won = m.ui.FindLawyerByExchangeId("EX_HELD");
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(m.ui.FindLawyerByExchangeId(""), nullptr) << "ordinary lawyers have no exchange id";
    const std::int32_t wonId = won->Id();
    m.system.Fire(*won);
    EXPECT_EQ(m.popups.texts.at(1), "This lawyer leaves the firm for 1,500 lawyer tokens.");
    // Confirming a spin lawyer's firing does no more than ask for the loading popup; the exchange
    // is called from the callback that the popup holds.
    m.popups.confirm();
    EXPECT_TRUE(m.w.exchange.calls.empty()) << "the loading popup has not shown yet";
    ASSERT_TRUE(m.popups.loading);
    m.popups.loading();
    EXPECT_EQ(m.w.exchange.calls, Strings{"EX_HELD RARE"});
    // The registry is checked after the exchange has confirmed, since a spin lawyer's removal
    // waits for that answer.
    m.w.exchange.Confirm();
    EXPECT_EQ(m.w.lawyers->HiredLawyers().count(wonId), 0u);
}

TEST(LawyerSystemUIAdapterTest, AReassignedLawyerLeavesItsOfficeForTheNewOne) {
    MenusWorld m;
    FakeOffice& first = m.w.Office("OFFICE_A");
    FakeOffice& second = m.w.Office("OFFICE_B");
    LawyerController& lawyer = m.w.Hire();
    m.system.AssignLawyerToOfficeRoom(first, lawyer);
    EXPECT_EQ(m.ui.GetOfficeAssociatedToLawyer(lawyer), &first);
    // One call has to change both offices: the first must forget the lawyer and the second must
    // hold it.
    m.system.ReAssignLawyerToOfficeRoom(second, lawyer);
    EXPECT_EQ(first.Lawyer(), nullptr);
    EXPECT_EQ(second.Lawyer(), &lawyer);
    // Leaving the office clears the link from both sides, the office's and the lawyer's, but is
    // not a firing.
    m.system.RemoveLawyerFromOfficeRoom(lawyer);
    EXPECT_EQ(second.Lawyer(), nullptr);
    EXPECT_EQ(m.ui.GetOfficeAssociatedToLawyer(lawyer), nullptr);
    EXPECT_EQ(m.w.lawyers->HiredLawyers().size(), 1u) << "still hired";
}

} // namespace
