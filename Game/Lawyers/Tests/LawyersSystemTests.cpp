// The lawyers registry over the people layer, with an office and the season, the draw, the server's exchange and
// the menus faked.
#include "Game/Lawyers/Testing/LawyersTestWorld.h"
#include "Game/Lawyers/HireLawyerEvents.h"

#include "Platform/Engine/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace Tamsel::Brovan::Game::Lawyers;
using namespace Tamsel::Brovan::Game::Lawyers::Testing;
using Tamsel::Brovan::Game::LawyerPersistentModel;
using Tamsel::Brovan::Game::LawyersSystemPersistentModel;
using Tamsel::Brovan::LawyerAttributes::AttributeModel;
using Tamsel::Brovan::LawyerAttributes::eRarity;

// The world's capacity is 2: two drafts fill it, a third is refused, and two spins then bring the
// firm to 4.
TEST(LawyersSystemTest, TheDraftIsHeldToTheCapacityAndSpinsHireEveryPrizePastIt) {
    LawyersWorld w;
    LawyerController& first = w.Hire();
    EXPECT_EQ(first.Lawyer()->rarity, 1) << "its one COMMON attribute";
    EXPECT_EQ(w.attributes.draws, Strings{"DRAFT"});
    w.Hire();
    // Making a lawyer is not held to the capacity; only AddLawyer is, so the third exists but is
    // not hired.
    LawyerController* third = w.lawyers->CreateLawyerForDraft("DRAFT");
    ASSERT_NE(third, nullptr);
    EXPECT_FALSE(w.lawyers->AddLawyer(*third));
    EXPECT_EQ(w.lawyers->HiredLawyers().size(), 2u);
    EXPECT_EQ(w.listener.events.size(), 2u) << "a refused hire tells nobody";

    w.season.active = true;
    w.season.seasonalLawyers = true;
    w.season.seasonId = "SEASON_1";
    // Both prizes are hired although the firm is full, and CanHireMoreLawyers still says no for
    // the next draft.
    w.lawyers->CreateLawyersFromGacha(eRarity::EPIC, {{"SPIN", "EX_1"}, {"SPIN", "EX_2"}});
    EXPECT_EQ(w.lawyers->HiredLawyers().size(), 4u);
    EXPECT_FALSE(w.lawyers->CanHireMoreLawyers());
    // The first three entries are the two hires and the refused third, so the season was consulted
    // for a lawyer that never joined, and also while no season was active.
    EXPECT_EQ(w.season.lawyersChecked, (Strings{"draft", "draft", "draft", "spin", "spin"}))
        << "a spin's lawyer meets the season's rule with its exchange id";
    // The first spin's lawyer. Ids rise by one in the order of the prizes, so the last event
    // below, for won.Id() + 1, belongs to the lawyer of EX_2.
    LawyerController& won = *w.lawyers->FindFirst([](const LawyerController& l) { return l.FromGacha(); });
    EXPECT_EQ(won.Lawyer()->exchangeId, "EX_1");
    EXPECT_EQ(won.Season(), "SEASON_1");
    // The lawyer's own rarity comes from its attributes: SPIN's COMMON and RARE pair gives 2 where
    // the lone COMMON of DRAFT gave 1. The EPIC of the spin reaches only the listener.
    EXPECT_EQ(won.Lawyer()->rarity, 2);
    // Both sides are 50 here: weights 1 + 1.5 times the next rank's base of 20.
    EXPECT_EQ(won.Lawyer()->baseSalary, w.lawyers->GetLawyerIdealSalary(won)) << "variability 1: no draw";
    EXPECT_EQ(w.listener.events.back(), "spin hired EPIC " + std::to_string(won.Id() + 1));
}

// Without an exchange id the current rank's base counts, 2.5 x 10 = 25; with one it is the next
// rank's, 2.5 x 20 = 50. Where there is no next rank the spin falls back to the current one and
// gets 25, and with no rank at all the salary is 0 and not an error.
TEST(LawyersSystemTest, TheIdealSalaryWeighsEachAttributeByRarityAtTheRankOfItsKind) {
    struct Case {
        const char* name;
        std::string exchangeId;
        bool hasNext;
        bool hasCurrent;
        double ideal;
    };
    // SMART (COMMON x1) and SHARP (RARE x1.5): 2.5 x the rank's base.
    for (const Case& c :
         {Case{"draft at the current rank", "", true, true, 25.0},
          Case{"spin at the next rank", "EX_HELD", true, true, 50.0},
          Case{"spin at the last rank", "EX_HELD", false, true, 25.0}, Case{"no rank", "", false, false, 0.0}}) {
        // A new world for each case, because the ranks are set to null below.
        LawyersWorld w;
        if (!c.hasNext) w.ranks.next = nullptr;
        if (!c.hasCurrent) w.ranks.current = nullptr;
        LawyerController& lawyer = *w.lawyers->CreateLawyerForDraft("SPIN");
        // The exchange id alone makes a drafted lawyer count as a spin's.
        lawyer.Lawyer()->exchangeId = c.exchangeId;
        EXPECT_DOUBLE_EQ(w.lawyers->GetLawyerIdealSalary(lawyer), c.ideal) << c.name;
    }
    LawyersWorld w;
    // This lawyer has no exchange id, so its ideal salary is 25. A variability of 0.8 gives
    // salaries from 20 to 25, and 1.25 gives 25 to 31.25.
    LawyerController& lawyer = *w.lawyers->CreateLawyerForDraft("SPIN");
    for (float variability : {0.8f, 1.25f}) {
        w.settings.lawyerGachaSalaryVariability = variability;
        // The salary is drawn at random, so the range is tried twenty times. The min and max let
        // the same two checks serve a variability on either side of 1.
        for (int draw = 0; draw < 20; ++draw) {
            const double salary = w.lawyers->GetGachaLawyerSalary(lawyer);
            EXPECT_GE(salary, 25.0 * std::min(variability, 1.0f)) << variability;
            EXPECT_LE(salary, 25.0 * std::max(variability, 1.0f)) << variability;
        }
    }
}

TEST(LawyersSystemTest, TheHourlySalaryIsRoundedHalfToEvenInAndOutOfAnOffice) {
    LawyersWorld w;
    FakeOffice& office = w.Office("OFFICE_1");
    LawyerController& placed = w.Hire();
    LawyerController& free = w.Hire();
    w.lawyers->AssignLawyerToOffice(placed, office);
    for (const auto& [base, paid] : std::vector<std::pair<double, double>>{{10.5, 10.0}, {11.5, 12.0}, {9.4, 9.0}}) {
        placed.Lawyer()->baseSalary = base;
        free.Lawyer()->baseSalary = base;
        EXPECT_EQ(placed.GetSalary(), paid) << base;
        EXPECT_EQ(free.GetSalary(), paid) << base;
    }
    // The last base set was 9.4 for both, and the list holds the rounded 9 for each lawyer, not
    // the base.
    EXPECT_EQ(w.lawyers->HiredLawyerSalaries(), (std::vector<double>{9.0, 9.0}));
}

// Follows both ways of leaving: an ordinary lawyer is gone when FireLawyer returns, while a spin's
// stays hired until the exchange calls back.
TEST(LawyersSystemTest, AnOrdinaryLawyerGoesAtOnceAndASpinsOnlyOnceTheServerHasExchangedIt) {
    LawyersWorld w;
    LawyerController& ordinary = w.Hire();
    // The id is copied because the controller goes with the person when the lawyer is fired.
    const std::int32_t ordinaryId = ordinary.Id();
    w.lawyers->FireLawyer(ordinary);
    EXPECT_TRUE(w.exchange.calls.empty());
    EXPECT_EQ(w.save.forcedSaves, 0);
    EXPECT_EQ(w.listener.events.back(), "fired " + std::to_string(ordinaryId));
    EXPECT_FALSE(w.IsPerson(ordinaryId));

    // The firm is empty again, so these two are the only lawyers: kept has EX_9 and won has EX_8.
    w.lawyers->CreateLawyersFromGacha(eRarity::RARE, {{"SPIN", "EX_9"}, {"SPIN", "EX_8"}});
    LawyerController& kept = *w.lawyers->FindFirst([](const LawyerController&) { return true; });
    LawyerController& won = *w.lawyers->Find([](const LawyerController&) { return true; }).back();
    const std::int32_t wonId = won.Id();
    // These calls only send the exchanges; nobody leaves yet.
    w.lawyers->FireLawyer(kept);
    w.lawyers->FireLawyer(won);
    EXPECT_EQ(w.exchange.calls, (Strings{"EX_9 RARE", "EX_8 RARE"}));
    EXPECT_EQ(w.lawyers->HiredLawyers().size(), 2u) << "both wait for the server";

    // With the first callback dropped, the one for EX_8 is at the front, so Confirm answers for
    // won and kept stays hired.
    w.exchange.pending.erase(w.exchange.pending.begin()); // the first exchange fails: no answer reaches it
    w.exchange.Confirm();
    EXPECT_EQ(w.lawyers->HiredLawyers().size(), 1u);
    EXPECT_EQ(w.lawyers->FindFirst([](const LawyerController&) { return true; }), &kept);
    EXPECT_FALSE(w.IsPerson(wonId));
    // The forced save comes with the confirmed exchange; firing the ordinary lawyer above made
    // none.
    EXPECT_EQ(w.save.forcedSaves, 1);

    // A lawyer fired from its office leaves it; an answer after the registry is gone changes nothing.
    FakeOffice& office = w.Office("OFFICE_1");
    // A lawyer whose exchange was never answered can be fired again, which leaves one new callback
    // pending. The registry that sent it is replaced before the answer arrives, so neither the
    // office nor the save may change.
    w.lawyers->AssignLawyerToOffice(kept, office);
    w.lawyers->FireLawyer(kept);
    w.NewSystem();
    w.exchange.Confirm();
    EXPECT_EQ(office.Lawyer(), &kept) << "the old registry does not act";
    EXPECT_EQ(w.save.forcedSaves, 1);
    // The new registry has nobody hired, so there is room. This lawyer has no exchange id and
    // leaves the office as soon as it is fired.
    LawyerController& placed = w.Hire();
    w.lawyers->AssignLawyerToOffice(placed, office);
    w.lawyers->FireLawyer(placed);
    EXPECT_EQ(office.Lawyer(), nullptr);
}

// A lawyer is available when it is hired and has no office. The test moves two lawyers through two
// offices and checks the office, the lawyer's own record and its view after each move.
TEST(LawyersSystemTest, OfficesTakeOneLawyerAndAFreedLawyerLeavesTheWorldStillHired) {
    LawyersWorld w;
    EXPECT_FALSE(w.lawyers->IsAnyLawyerAvailable()) << "nobody hired";
    FakeOffice& office = w.Office("OFFICE_1");
    LawyerController& first = w.Hire();
    LawyerController& second = w.Hire();
    // Taking an office also spawns the lawyer: it has a view from here on, and second is the one
    // still available.
    w.lawyers->AssignLawyerToOffice(first, office);
    EXPECT_TRUE(w.lawyers->IsAnyLawyerAvailable());
    EXPECT_NE(first.BaseView(), nullptr);
    EXPECT_EQ(first.Office(), &office);
    EXPECT_EQ(first.Lawyer()->associatedZoneId, "OFFICE_1");

    // The office is taken, so first is sent out to make room: it loses its view, its office and
    // its saved zone id, but stays among the hired.
    w.lawyers->AssignLawyerToOffice(second, office);
    EXPECT_EQ(office.Lawyer(), &second);
    EXPECT_EQ(first.BaseView(), nullptr) << "despawned";
    EXPECT_EQ(first.Office(), nullptr);
    EXPECT_EQ(first.Lawyer()->associatedZoneId, "");
    EXPECT_EQ(w.lawyers->HiredLawyers().size(), 2u);

    FakeOffice& other = w.Office("OFFICE_2");
    w.lawyers->AssignLawyerToOffice(first, other);
    EXPECT_FALSE(w.lawyers->IsAnyLawyerAvailable()) << "everyone sits in an office";
    w.lawyers->FreeLawyerFromCurrentOffice(second);
    EXPECT_EQ(office.Lawyer(), nullptr);
    EXPECT_TRUE(w.lawyers->IsAnyLawyerAvailable());
    w.lawyers->FreeLawyerFromOffice(office); // no lawyer there any more: nothing happens
    // One line for first, put out by second, and one for second itself. FakeOffice writes a line
    // on every call, so a third would mean that the registry had called the empty office.
    EXPECT_EQ(std::count(w.journal.begin(), w.journal.end(), "OFFICE_1 FreeLawyer"), 2);
}

// Saves a firm of three, takes the record through its JSON text, changes it as another run might
// find it and loads it into a new registry over the same world.
TEST(LawyersSystemTest, ASavedLawyerComesBackToItsOfficeWithItsJobAndAStaleExchangeIdIsDropped) {
    LawyersWorld w;
    FakeOffice& office = w.Office("OFFICE_1");
    // Drafted from SPIN to have two attributes, but with no exchange id, so it is an ordinary
    // lawyer.
    LawyerController& worker = w.Hire("SPIN");
    w.lawyers->AssignLawyerToOffice(worker, office);
    worker.Lawyer()->baseSalary = 12.5;
    worker.SetSeason("SEASON_1");
    // The job belongs to the lawyer and has run 5 of its 30 when the save is made.
    auto job = office.TimedJobs().CreateJob(worker.ZoneTimedJob(), 30.0f, office.TimedJobs().CreateJobEffects());
    job->Start();
    job->Tick(5.0f);
    // The user holds only EX_HELD, so EX_STALE is an id the server does not know. Both join past
    // the capacity, for three hired in all.
    w.lawyers->CreateLawyersFromGacha(eRarity::EPIC, {{"SPIN", "EX_HELD"}, {"SPIN", "EX_STALE"}});
    // Gives the draft a record of its own; its time left of 42 has to come out again at the end.
    w.draft.LoadPersistentData({{}, 42.0f, 2, 1767225600});

    // Through the save's text and back, as the next run reads it.
    const auto written = w.json.json.SerializeObject(w.lawyers->GeneratePersistentData());
    ASSERT_TRUE(written);
    auto read = w.json.json.DeserializeObject<LawyersSystemPersistentModel>(*written);
    ASSERT_TRUE(read);
    LawyersSystemPersistentModel saved = std::move(read).Value();
    ASSERT_EQ(saved.hiredLawyers.size(), 3u);
    // Only the working lawyer carries a job in its record; the spins' lawyers have none.
    ASSERT_TRUE(saved.hiredLawyers[0].job.has_value());
    EXPECT_FLOAT_EQ(saved.hiredLawyers[0].job->timeElapsed, 5.0f);
    EXPECT_FALSE(saved.hiredLawyers[1].job.has_value());
    const auto text = w.json.json.SerializeObject(saved.hiredLawyers[0]);
    ASSERT_TRUE(text);
    // An ordered_json keeps the keys as they stand in the text, where a plain json would sort
    // them, so the list below also fixes their order. Rarity is not among them and has to be
    // worked out again on loading.
    const nlohmann::ordered_json record = nlohmann::ordered_json::parse(*text);
    Strings keys;
    for (const auto& item : record.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (Strings{"staticId", "associatedZoneId", "visualId", "nameId", "baseSalary", "job", "attributes",
                             "exchangeId", "season"}));
    // 0.5 has an exact binary form, so the value can be compared after its trip through text.
    EXPECT_EQ(record["attributes"],
              nlohmann::ordered_json::parse(R"([{"id":"SMART","value":0.5},{"id":"SHARP","value":0.5}])"));

    // The second run: the office is new and empty, a row has left the game data, a lawyer's office is gone.
    saved.hiredLawyers[1].attributes.push_back({});
    saved.hiredLawyers[1].attributes.back().id = "GONE";
    saved.hiredLawyers[2].associatedZoneId = "OFFICE_GONE";
    // Empties the fake office directly, so the lawyer found there later can only have come from
    // the load.
    office.FreeLawyer();
    // The old job is still held by this test; without its listener it no longer reports to anyone
    // from the first run.
    job->SetListener(nullptr);
    // Cleared after the office was freed, so that only lines from the load remain.
    w.journal.clear();
    // The earlier registry's people stay in the world, but the new one starts with nobody hired,
    // so the three counted below come from the record.
    LawyersSystem& loaded = w.NewSystem();
    loaded.LoadPersistentData(&saved);
    ASSERT_EQ(loaded.HiredLawyers().size(), 3u);
    // The lawyers come in the order of the saved list, so each index here matches the one in
    // saved.
    const auto all = loaded.Find([](const LawyerController&) { return true; });
    LawyerController& back = *all[0];
    EXPECT_EQ(office.Lawyer(), &back);
    Strings officeSaw;
    for (const std::string& line : w.journal)
        if (line.starts_with("OFFICE_1")) officeSaw.push_back(line);
    EXPECT_EQ(officeSaw, (Strings{"OFFICE_1 AssociateLawyer fromLoad", "OFFICE_1 duration"}))
        << "attributes not applied again; the job's duration without the instant chance";
    ASSERT_NE(back.ZoneTimedJob()->CurrentJob(), nullptr);
    // The job goes on from its saved 5 and does not start over.
    EXPECT_FLOAT_EQ(back.ZoneTimedJob()->CurrentJob()->Model().timeElapsed, 5.0f);
    EXPECT_EQ(back.Lawyer()->baseSalary, 12.5);
    EXPECT_EQ(back.Season(), "SEASON_1");
    // Worked out from the two restored attributes, since the record holds no rarity.
    EXPECT_EQ(back.Lawyer()->rarity, 2);
    EXPECT_EQ(back.Lawyer()->Attributes().size(), 2u);

    EXPECT_EQ(all[1]->Lawyer()->exchangeId, "EX_HELD");
    EXPECT_EQ(all[1]->Lawyer()->Attributes().size(), 2u) << "the row that is gone is skipped";
    // Losing a stale id does not cost the firm the lawyer; it stays hired as an ordinary one.
    EXPECT_EQ(all[2]->Lawyer()->exchangeId, "") << "the server no longer lists it";
    EXPECT_EQ(all[2]->Office(), nullptr);
    EXPECT_EQ(all[2]->Lawyer()->associatedZoneId, "");
    EXPECT_TRUE(loaded.IsAnyLawyerAvailable());
    // Without an exchange id it can go at once, and no exchange is sent.
    loaded.FireLawyer(*all[2]);
    EXPECT_TRUE(w.exchange.calls.empty()) << "an ordinary lawyer now";
    EXPECT_EQ(loaded.GeneratePersistentData().lawyerDraft.timeLeft, 42.0f) << "the draft's record as loaded";
}

// Loads seven records of which three can be hired, and checks that saving again loses none of the
// other four.
TEST(LawyersSystemTest, SavedLawyersTheGameCannotPlaceWaitInTheSaveUnchanged) {
    LawyersWorld w;
    struct Waiting : Tamsel::Zones::IUnplacedZones {
        bool IsUnplaced(const std::string& id) const override { return id == "OFFICE_WAITING"; }
    } waiting;
    // Set before NewSystem below, which passes the pointer on; the registry made with the world
    // was given none.
    w.unplaced = &waiting;
    FakeOffice& office = w.Office("OFFICE_1");
    const auto saved = [](const std::string& kind, const std::string& zone, const std::string& exchange = "") {
        LawyerPersistentModel lawyer;
        lawyer.staticId = kind;
        lawyer.associatedZoneId = zone;
        lawyer.exchangeId = exchange;
        lawyer.baseSalary = 10;
        return lawyer;
    };
    LawyersSystemPersistentModel record;
    // The capacity is 2: the first and the fourth are hired, the spin's too; the sixth and the seventh (a save
    // before the kind was written: a lawyer) are past the capacity.
    record.hiredLawyers = {saved("LAWYER", "OFFICE_1"),
                           saved("JUDGE", ""),
                           saved("LAWYER", "OFFICE_WAITING"),
                           saved("LAWYER", ""),
                           saved("LAWYER", "", "EX_HELD"),
                           saved("LAWYER", ""),
                           saved("", "")};
    LawyersSystem& loaded = w.NewSystem();
    // Opened before the load so that it catches the warnings.
    Platform::Engine::LogCapture log;
    loaded.LoadPersistentData(&record);
    // The judge and the lawyer of the waiting office take no room: the fourth record still gets
    // the second place. The spin's lawyer comes in past the limit.
    EXPECT_EQ(loaded.HiredLawyers().size(), 3u);
    EXPECT_NE(office.Lawyer(), nullptr);
    EXPECT_TRUE(
        log.Contains("#Lawyers# A saved lawyer is of the kind JUDGE, no lawyer: it is kept in the save as it is.",
                     Platform::Engine::LogType::Warning));
    // This warning is for the sixth and seventh records, which find both places taken.
    EXPECT_TRUE(log.Contains("#Lawyers# A saved lawyer is past the firm's capacity of 2 lawyers",
                             Platform::Engine::LogType::Warning));

    const std::vector<LawyerPersistentModel> again = loaded.GeneratePersistentData().hiredLawyers;
    Strings written;
    for (const LawyerPersistentModel& lawyer : again)
        written.push_back(lawyer.staticId + "@" + lawyer.associatedZoneId + "#" + lawyer.exchangeId);
    // Seven records went in and seven come out. The order changes, with the hired ones in front,
    // but the fields stay, down to the empty kind of the last one.
    EXPECT_EQ(written, (Strings{"LAWYER@OFFICE_1#", "LAWYER@#", "LAWYER@#EX_HELD", "JUDGE@#", "LAWYER@OFFICE_WAITING#",
                                "LAWYER@#", "@#"}))
        << "the hired ones, then the others as they were saved";
}

// Menus whose loading popup hides when the test says so.
struct Menus : ILawyersMenus {
    void RefreshDraftMenu() override { shown.push_back("draft refreshed"); }
    void TryHideLawyerInfoPopup() override { shown.push_back("info hidden"); }
    void RefreshAllCurrencies() override { shown.push_back("currencies"); }
    // Keeps only the latest callback. The popup counts as hidden when the test calls hidden().
    void HideLoadingPopup(std::function<void()> onHidden) override {
        shown.push_back("loading hiding");
        hidden = std::move(onHidden);
    }
    Strings shown;
    std::function<void()> hidden;
};

// Calls the listener by hand, without a registry event behind it, and reads the statistics, the
// analytics and the menus it drives.
TEST(LawyersSystemEventsListenerTest, HiresAreCountedAndASpinsFireIsReportedOnceTheLoadingPopupHasGone) {
    LawyersWorld w;
    Tamsel::Statistics::HeldStatisticsRecord store;
    Tamsel::Statistics::StatisticsSystem counters{store, store};
    Tamsel::Brovan::Game::Statistics::BrovanStatisticsService statistics{counters};
    Tamsel::Analytics::RecordingAnalyticsProvider analytics;
    Menus menus;
    LawyersSystemEventsListener listener{{&statistics, nullptr, &analytics, menus}};
    // Kind and rarity are crossed: the ordinary lawyer is the RARE one, and the spin's is COMMON
    // with an exchange id set by hand. A report that took the rarity from the wrong place would
    // show.
    LawyerController& ordinary = *w.lawyers->CreateLawyerForDraft("SPIN");
    LawyerController& won = *w.lawyers->CreateLawyerForDraft("DRAFT");
    won.Lawyer()->exchangeId = "EX_1";

    listener.OnLawyerDraftOffer(ordinary);
    listener.OnLawyerHired(ordinary);
    listener.OnGachaLawyerHired(won, eRarity::EPIC);
    listener.OnLawyerDraftRejected(ordinary);
    // One for each of the two hires; the offer and the rejection do not count.
    EXPECT_EQ(counters.GetInt("LAWYER_HIRED"), 2);
    Strings sent;
    for (const auto* e : analytics.EventsOf<Tamsel::Analytics::DesignEvent>())
        sent.push_back(e->Name + " " + e->Categories[1] + " " + e->Categories[2]);
    // The spin is reported with the EPIC passed to the call, although the lawyer itself is COMMON;
    // the draft events use the lawyer's own rarity.
    EXPECT_EQ(sent, (Strings{"OFFER Draft RARE", "ACCEPTED Draft RARE", "BUY Gacha EPIC", "REJECTED Draft RARE"}));

    analytics.Clear();
    // An ordinary lawyer needs no loading popup, so the info popup is closed at once.
    listener.OnLawyerFired(ordinary);
    EXPECT_EQ(menus.shown, (Strings{"draft refreshed", "info hidden"}));
    menus.shown.clear();
    // For a spin's lawyer the currencies are refreshed too, while closing the info popup and
    // sending the report wait for the callback.
    listener.OnLawyerFired(won);
    EXPECT_EQ(menus.shown, (Strings{"draft refreshed", "currencies", "loading hiding"}));
    EXPECT_TRUE(analytics.Events().empty()) << "not before the popup has hidden";
    // Plays the end of the loading popup, which lets the held steps run.
    menus.hidden();
    EXPECT_EQ(menus.shown.back(), "info hidden");
    ASSERT_EQ(analytics.EventsOf<HireGachaLawyerEvent>().size(), 1u);
    EXPECT_EQ(analytics.EventsOf<HireGachaLawyerEvent>()[0]->State, eHireGachaLawyerState::DECLINE);
    EXPECT_EQ(analytics.EventsOf<HireGachaLawyerEvent>()[0]->Categories[2], "COMMON") << "the lawyer's own rarity";
}

TEST(LawyerCanBeChangedServiceTest, ALawyerMayBeChangedWhileNoAttributesAreAskedFor) {
    Tamsel::Brovan::Game::Settings::BalanceSettings settings;
    LawyerCanBeChangedService service{settings};
    // Zero and below allow the change and 1 refuses it. The service was built before the setting
    // changes, so it reads the value at each call.
    for (const auto& [minimum, allowed] : std::vector<std::pair<int, bool>>{{0, true}, {-1, true}, {1, false}}) {
        settings.minimumAttributesForLawyerChange = minimum;
        EXPECT_EQ(service.CanLawyerBeChanged(), allowed) << minimum;
    }
}

} // namespace
