// The hiring draft stepped with set frame deltas and a set server clock, and the offers made to its candidates.
#include "Game/LawyerDraft/Testing/DraftTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::Lawyers;
using namespace Tamsel::Brovan::Game::Lawyers::Testing;
using Tamsel::Brovan::Game::LawyerDraftSystemPersistentModel;

// Copies the ids in list order, so a comparison covers both who is there and their order, and
// still works after the candidates are destroyed.
std::vector<std::int32_t> CandidateIds(const LawyerDraftSystem& draft) {
    std::vector<std::int32_t> ids;
    for (const auto& candidate : draft.DraftCandidates()) ids.push_back(candidate->Candidate().Id());
    return ids;
}

// Loading a default record must leave the list empty, and the first short tick must then fill it.
TEST(LawyerDraftSystemTest, ANewGameDraftsOnItsFirstTickWithTheBonusCandidatesAndRenewsTheVideos) {
    DraftWorld d;
    // Set before the tick, because the number of candidates is read when the draft is made.
    d.bonuses.Global("QUANTITY_EMPLOYEES_DRAFT", 0.2f);
    d.draft.LoadPersistentData(LawyerDraftSystemPersistentModel{});
    EXPECT_TRUE(d.draft.DraftCandidates().empty());

    d.draft.Tick(0.016f);
    ASSERT_EQ(d.draft.GetNumberOfCandidates(), 4) << "3 and 0.2 rounded up";
    ASSERT_EQ(d.draft.DraftCandidates().size(), 4u);
    EXPECT_EQ(d.w.attributes.draws, (Strings(4, "DRAFT")));
    EXPECT_FLOAT_EQ(d.draft.TimeLeft(), 600.0f);
    // The load overwrote the count set by Initialize, so the 3 here comes from the tick's renewal.
    EXPECT_EQ(d.draft.LeftRefreshWithVideo(), 3);
    EXPECT_EQ(d.draft.MaxRefreshWithVideo(), 3);
    for (const auto& candidate : d.draft.DraftCandidates()) {
        EXPECT_FALSE(candidate->OfferReceived() || candidate->Hired());
        // The salary was written by the candidate's constructor, before any offer was made.
        const double firstOffer = candidate->Candidate().Lawyer()->baseSalary;
        EXPECT_TRUE(firstOffer == 8.0 || firstOffer == 9.0 || firstOffer == 10.0)
            << firstOffer << ": 0.8 to 1 of the ideal 10, rounded up";
    }
    EXPECT_TRUE(d.w.lawyers->HiredLawyers().empty()) << "candidates are not hired";
}

TEST(LawyerDraftSystemTest, TheIntervalShrinksByTheBonusToAtMostANinthAndTheOvershootIsNotCarried) {
    // On a base of 600 s, a bonus of 0.25 takes off a quarter and leaves 450 s, while 1.5 still
    // leaves 60 s, a tenth of the base.
    for (const auto& [bonus, interval] : {std::pair{0.0f, 600.0f}, {0.25f, 450.0f}, {1.5f, 60.0f}}) {
        DraftWorld d;
        d.bonuses.Global("DRAFT_UPDATE_TIME", bonus);
        EXPECT_FLOAT_EQ(d.draft.GetSecondsBetweenDraftRefresh(), interval) << bonus;
    }
    DraftWorld d;
    d.bonuses.Global("DRAFT_UPDATE_TIME", 1.5f);
    // The timer starts at 0, so even a tick of no length drafts.
    d.draft.Tick(0.0f);
    const std::vector<std::int32_t> first = CandidateIds(d.draft);
    d.draft.Tick(55.0f);
    EXPECT_NEAR(d.draft.TimeLeft(), 5.0f, 1e-4f) << "60 s in single precision, less 55";
    EXPECT_EQ(CandidateIds(d.draft), first);
    // 5 less 7 is -2: the draft runs, and the 2 s past the end are not taken from the new
    // interval.
    d.draft.Tick(7.0f);
    EXPECT_FLOAT_EQ(d.draft.TimeLeft(), 60.0f) << "a full interval, not 58";
    EXPECT_NE(CandidateIds(d.draft), first);
    for (std::int32_t id : first) EXPECT_FALSE(d.w.IsPerson(id)) << "a discarded candidate leaves the people";
}

// The day is measured from the last renewal, not from when a refresh was spent.
TEST(LawyerDraftSystemTest, VideoRefreshesAreRenewedARollingDayAfterTheLastRenewal) {
    DraftWorld d;
    const std::int32_t t = d.clock.now;
    // Drafts three candidates and also renews the videos, since the clock is far past a stamp of
    // 0; the stamp becomes t.
    d.draft.Tick(0.0f);
    d.draft.RefreshCandidatesWithVideo();
    d.draft.RefreshCandidatesWithVideo();
    EXPECT_EQ(d.draft.LeftRefreshWithVideo(), 1);
    // Three from the first tick and three from each of the two refreshes.
    EXPECT_EQ(d.w.attributes.draws.size(), 9u) << "each refresh drafts anew";
    d.draft.RefreshCandidatesWithVideo();
    EXPECT_FALSE(d.draft.CanRefreshFromVideo());
    // A video watched with none left: no refresh spent below 0, the candidates stay.
    const std::vector<std::int32_t> before = CandidateIds(d.draft);
    d.draft.RefreshCandidatesWithVideo();
    EXPECT_EQ(d.draft.LeftRefreshWithVideo(), 0);
    EXPECT_EQ(CandidateIds(d.draft), before);

    // One second short of a full day since the stamp, so the count stays at 0.
    d.clock.now = t + 86399;
    d.draft.Tick(0.0f);
    EXPECT_EQ(d.draft.LeftRefreshWithVideo(), 0);
    d.clock.now = t + 86400;
    d.draft.Tick(0.0f);
    EXPECT_EQ(d.draft.LeftRefreshWithVideo(), 3);
    // The stamp has moved to the renewal, so the next one is due a day after that.
    EXPECT_EQ(d.draft.GeneratePersistentData().lastTimestamp, t + 86400);
}

// Covers the removal listener: firing a hired lawyer through the registry must also erase the
// candidate that refers to it.
TEST(LawyerDraftSystemTest, AHiredCandidateWhoseLawyerIsFiredLeavesTheListAndTheNextRollFiresNobodyTwice) {
    DraftWorld d;
    d.draft.Tick(0.0f);
    LawyerDraftCandidate& hired = d.Candidate(0);
    const std::int32_t hiredId = hired.Candidate().Id();
    const std::int32_t otherId = d.Candidate(1).Candidate().Id();
    // The offer equals the ideal of 10, so the chance is 1 and the random draw cannot refuse it.
    ASSERT_TRUE(hired.MakeOffer(10.0));
    // This destroys the candidate behind the reference hired, so the checks below use the saved
    // ids.
    d.w.lawyers->FireLawyer(*d.w.lawyers->HiredLawyers().at(hiredId));
    // Candidate(1) is now the one that stood third before the firing.
    EXPECT_EQ(CandidateIds(d.draft), (std::vector<std::int32_t>{otherId, d.Candidate(1).Candidate().Id()}))
        << "the others keep their order";
    EXPECT_FALSE(d.w.IsPerson(hiredId));
    // The new roll goes over the two unhired candidates left and fires them, with no entry
    // remaining for the lawyer already gone.
    d.draft.GenerateCandidates();
    EXPECT_FALSE(d.w.IsPerson(otherId));
    EXPECT_EQ(d.draft.DraftCandidates().size(), 3u);
}

TEST(LawyerDraftSystemTest, ATimeAwayOfThreeIntervalsMakesOneDraftAndAFullTimer) {
    DraftWorld d;
    d.draft.Tick(0.0f);
    // The timer falls to -1200 and is checked once, so the three intervals are not replayed one by
    // one.
    d.draft.Tick(1800.0f);
    EXPECT_EQ(d.w.attributes.draws.size(), 6u) << "two drafts in all";
    EXPECT_FLOAT_EQ(d.draft.TimeLeft(), 600.0f);
}

// Hired candidates stay listed until the next draft; then their entries go, but their lawyers stay
// in the registry.
TEST(LawyerDraftSystemTest, ARefreshKeepsTheHiredCandidatesAndDiscardsTheRest) {
    DraftWorld d;
    d.draft.Tick(0.0f);
    LawyerDraftCandidate& hired = d.Candidate(0);
    const std::int32_t hiredId = hired.Candidate().Id();
    const std::int32_t otherId = d.Candidate(1).Candidate().Id();
    ASSERT_TRUE(hired.MakeOffer(10.0));
    // The salary is the accepted offer, which has replaced the random first one.
    EXPECT_EQ(d.w.lawyers->HiredLawyers().at(hiredId)->Lawyer()->baseSalary, 10.0);
    EXPECT_EQ(d.w.listener.events, Strings{"hired " + std::to_string(hiredId)});
    EXPECT_EQ(d.draft.GeneratePersistentData().candidates.size(), 2u) << "hired candidates are not saved";

    // Destroys the candidate behind hired too, so only the ids are used afterwards.
    d.draft.GenerateCandidates();
    EXPECT_EQ(d.w.lawyers->HiredLawyers().count(hiredId), 1u);
    EXPECT_TRUE(d.w.IsPerson(hiredId));
    EXPECT_FALSE(d.w.IsPerson(otherId));
    EXPECT_EQ(d.w.listener.events.size(), 1u) << "discarding a candidate raises no event";
    EXPECT_EQ(d.draft.DraftCandidates().size(), 3u);
}

// The table uses only chances of 0 or of at least 1, so no case depends on the random draw;
// partial chances are sampled at the end.
TEST(LawyerDraftSystemTest, OffersAreTakenByChanceOnceEachAndNeverPastTheCapacity) {
    // The offers go to one candidate in order, and hired is the expected answer to the last of
    // them.
    struct Case {
        const char* name;
        std::vector<double> offers;
        bool alwaysHire;
        bool full;
        bool hired;
        bool offerReceived;
    };
    // Ideal salary 1000.
    for (const Case& c : {Case{"the ideal", {1000.0}, false, false, true, true},
                          Case{"above the ideal", {1300.0}, false, false, true, true},
                          Case{"nothing", {0.0}, false, false, false, true},
                          Case{"nothing under the lock", {0.0}, true, false, true, true},
                          Case{"a second offer after a refusal", {0.0, 1000.0}, false, false, false, true},
                          Case{"a full registry", {1000.0}, false, true, false, false}}) {
        DraftWorld d;
        // Must precede the tick: the first offer is worked out from the ideal salary while the
        // candidate is being made.
        d.IdealSalary(1000.0f);
        d.tutorials.alwaysHire = c.alwaysHire;
        if (c.full) {
            // Two hires fill this world's registry, so CanHire turns false and the offer is not
            // even recorded.
            d.w.Hire();
            d.w.Hire();
        }
        d.draft.Tick(0.0f);
        LawyerDraftCandidate& candidate = d.Candidate(0);
        bool accepted = false;
        for (double offer : c.offers) accepted = candidate.MakeOffer(offer);
        EXPECT_EQ(accepted, c.hired) << c.name;
        EXPECT_EQ(candidate.Hired(), c.hired) << c.name;
        EXPECT_EQ(candidate.OfferReceived(), c.offerReceived) << c.name;
        // The first amount is expected even after a second offer, because a refusal already used
        // up the candidate's only one.
        EXPECT_EQ(candidate.OfferReceivedAmount(), c.offerReceived ? c.offers.front() : 0.0) << c.name;
    }

    DraftWorld d;
    d.IdealSalary(1000.0f);
    d.draft.Tick(0.0f);
    int accepted = 0;
    // Asks the hiring rules directly, since the candidate would accept only one offer; nobody is
    // hired, so the same candidate can answer 400 times.
    for (int draw = 0; draw < 400; ++draw) accepted += d.hiring.MakeOffer(500.0, d.Candidate(0)) ? 1 : 0;
    // The expected count is 200 with a standard deviation of 10, so the limits lie five deviations
    // away on either side.
    EXPECT_GT(accepted, 150) << "half the ideal is taken about one time in two";
    EXPECT_LT(accepted, 250);
}

// The record is taken after a spent video, a part-used timer and a refusal, to show which of them
// survive a reload.
TEST(LawyerDraftSystemTest, AReloadBringsTheCandidatesBackFreshWithTheTimerAndTheVideos) {
    DraftWorld d;
    d.IdealSalary(1000.0f);
    d.draft.Tick(0.0f);
    d.draft.RefreshCandidatesWithVideo();
    // The video refresh restarted the timer at 600, so 500 s are left to save.
    d.draft.Tick(100.0f);
    // An offer of 0 is always refused here, which marks the candidate without hiring it.
    ASSERT_FALSE(d.Candidate(0).MakeOffer(0.0));
    const LawyerDraftSystemPersistentModel record = d.draft.GeneratePersistentData();
    ASSERT_EQ(record.candidates.size(), 3u);
    EXPECT_TRUE(record.candidates[0].offerReceived);
    EXPECT_EQ(record.videosLeft, 2);
    EXPECT_FLOAT_EQ(record.timeLeft, 500.0f);
    // Fires the old candidates and clears the registry's listener before the next draft sets its
    // own.
    d.draft.Dispose();

    // The next run's draft over the same registry.
    LawyerDraftSystem next{{d.hiring, d.w.settings, [] { return 3; }, &d.clock, &d.bonuses.service}};
    // Needed before the load, which does nothing without a model.
    next.Initialize(*d.w.lawyers);
    next.LoadPersistentData(record);
    ASSERT_EQ(next.DraftCandidates().size(), 3u);
    EXPECT_FLOAT_EQ(next.TimeLeft(), 500.0f);
    EXPECT_EQ(next.LeftRefreshWithVideo(), 2);
    EXPECT_EQ(next.MaxRefreshWithVideo(), 3);
    LawyerDraftCandidate& again = *next.DraftCandidates().front();
    EXPECT_FALSE(again.OfferReceived()) << "a refusal is not kept";
    // Between 0.8 and 1 of the ideal 1000: the first offer is rolled again and replaces the saved
    // salary.
    EXPECT_GE(again.Candidate().Lawyer()->baseSalary, 800.0);
    EXPECT_LE(again.Candidate().Lawyer()->baseSalary, 1000.0);
    // Possible only because the earlier refusal was not restored.
    EXPECT_TRUE(again.MakeOffer(1000.0));
    // The loaded timer still holds 500 s, so the candidates just loaded are kept.
    next.Tick(0.0f);
    EXPECT_EQ(next.DraftCandidates().size(), 3u) << "no draft before the timer runs out";
    next.Dispose();
    // Gives the world's own draft its model and listener back before the destructor disposes of
    // it.
    d.draft.Initialize(*d.w.lawyers);
}

} // namespace
