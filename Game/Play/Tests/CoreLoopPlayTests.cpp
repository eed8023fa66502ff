// The composed game played from a new game's opening until clients are served: the money adds up to the rows'
// rewards and deposits less the hires and salaries, the procedures are counted, nobody is stuck, and a save
// taken with a client on its road brings the road back.

#include "Core/Game/Server/Testing/LocalGameServer.h"
#include "Game/Employees/UIEmployeesAdapter.h"
#include "Game/LawyerDraft/ILawyerHiringSystem.h"
#include "Game/LawyerDraft/LawyerDraftCandidate.h"
#include "Game/LawyerDraft/LawyerDraftSystem.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/LawyersSystem.h"
#include "Game/People/PeopleMoneyFx.h"
#include "Game/Play/NewGameOpening.h"
#include "Game/Play/RoadWatch.h"
#include "Game/Root/GameSystem.h"
#include "Game/Save/BrovanGamePersistentModel.h"
#include "Game/Root/Testing/PlayTest.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Game/Zones/IBrovanZoneBuildService.h"
#include "Game/Zones/EmployeeZone/BrovanZoneEmployeeSubController.h"
#include "Game/Zones/OfficeRoom/OfficeRoomController.h"
#include "Game/Zones/Reception/ReceptionBoothController.h"
#include "Game/Save/Ports/IGameSaver.h"
#include "Modules/Clients/Runtime/Primary/ClientController.h"
#include "Modules/Clients/Runtime/Primary/ClientsSystem.h"
#include "Modules/Currency/Runtime/Primary/BrovanCurrencyController.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/Employees/Runtime/Primary/EmployeesSystem.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneBuildJobView.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneModel.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "Modules/Zones/Runtime/Primary/EmployeeNeededView.h"
#include "Modules/Zones/Runtime/Primary/ZoneMoneyFx.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"
#include "packages/fsm/Runtime/Primary/IFsm.h"
#include "packages/statistics/Runtime/Primary/IStatisticsSystem.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Play {
namespace {

using Testing::PlayTest;

// The office that the opening gives its lawyer in these games; the tests read the reward, the
// client and the procedure from it.
constexpr const char* OFFICE = "TRAFFIC_OFFICE_01";

// Throws instead of returning null, so a test without a money controller ends with a plain reason.
// The reference belongs to the running game and must not be used after its PlayTest is gone.
Currency::BrovanCurrencyController& Money(PlayTest& play) {
    auto* root = play.world().FindObjectOfType<GameSystem>();
    auto* money = dynamic_cast<Currency::BrovanCurrencyController*>(
        root && root->_currencyService ? root->_currencyService->MoneyController() : nullptr);
    if (!money) throw std::runtime_error("the game has no money");
    return *money;
}

// The ledger's keys are pairs of item type and item id, and this adds up all the ids of one type:
// 100 under {"Employee", "RECEPTIONIST"} and 30 under {"Employee", "Employee"} give 130 for
// "Employee". A type with no entry gives 0.
double Sum(const Currency::BrovanCurrencyController::Ledger& ledger, const std::string& itemType) {
    double sum = 0.0;
    for (const auto& [item, amount] : ledger)
        if (item.first == itemType) sum += amount;
    return sum;
}

// Reads the same counter as RoadWatch::Finished, so the tests' stop conditions and the watch's own
// reset of its unserved clients follow one number.
int Finished(PlayTest& play) {
    return play.game()->Resolve<Tamsel::Statistics::IStatisticsSystem>().GetInt("TOTAL_PROCEDURES_FINISHED");
}

// Looks the office up at each call, so it serves whichever game it is given, the reloaded one
// included. That game must hold a zone of this id that is an office room.
Zones::OfficeRoomController& Office(PlayTest& play) {
    return *dynamic_cast<Zones::OfficeRoomController*>(
        play.game()->Resolve<Tamsel::Zones::IZonesSystem>().Find(OFFICE));
}

// Steps until the condition holds, the watch observing every frame; false after that much game time.
bool Play(PlayTest& play, RoadWatch& watch, const std::function<bool()>& condition, double seconds) {
    return play.RunUntil(
        [&] {
            // Observes before the condition is asked, so a condition that calls StuckNow judges
            // the frame just stepped and not the one before.
            watch.Observe(play.world().time().time());
            return condition();
        },
        PlayTest::Frames(seconds));
}

::testing::AssertionResult NobodyStuck(PlayTest& play, const RoadWatch& watch) {
    // Asks with the world's present time, which is that of the watch's last Observe as long as no
    // frame has been stepped since Play returned.
    const auto stuck = watch.StuckNow(play.world().time().time());
    if (stuck.empty()) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    for (const RoadWatch::Stuck& s : stuck) failure << s.kind << " " << s.personId << " at " << s.where << "; ";
    return failure;
}

// Checks the money from two sides: each entry of the ledger against the rows and the office's
// reward, and then the balance against the sum of the ledger.
TEST(CoreLoopPlayTest, ClientsAreServedAndPaidForAndNobodyIsStuck) {
    PlayTest play({.seed = 7});
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    Platform::DI::DiContainer& game = *play.game();
    Currency::BrovanCurrencyController& money = Money(play);
    // Read before the opening, because the opening's hires are among the spendings that the final
    // balance takes off.
    const double start = money.GetAmount();

    ASSERT_TRUE(NewGameOpening::IsNewGame(game));
    const NewGameOpening::Result opening = NewGameOpening::Play(play.world(), game);
    EXPECT_TRUE(opening.played);
    EXPECT_GE(opening.employeesHired, 1) << "the built booth's receptionist at least";
    EXPECT_EQ(opening.lawyersPlaced, 1) << "the one built office";
    EXPECT_EQ(opening.lawyersFromDraft, 1) << "the draft offers candidates from the first frames";
    EXPECT_NE(Office(play).Lawyer(), nullptr);
    EXPECT_FALSE(NewGameOpening::IsNewGame(game));
    // The second call must do nothing, or its taps would hire again and upset the employee counts
    // and costs compared further down.
    EXPECT_FALSE(NewGameOpening::Play(play.world(), game).played) << "a firm with staff is no new game";

    // Made after the opening, so its stamps start here; clients who came in during the opening are
    // counted as arrived at the first Observe.
    RoadWatch watch(game);
    constexpr int served = 3;
    ASSERT_TRUE(Play(
        play, watch, [&] { return Finished(play) >= served; }, 1200))
        << "procedures finished: " << Finished(play);
    // Play stops on the first frame with at least three finished, so a higher number here would
    // mean that a single frame added more than one.
    EXPECT_EQ(Finished(play), served);
    EXPECT_GE(watch.ClientsArrived(), served);
    EXPECT_TRUE(NobodyStuck(play, watch));

    // Every procedure paid the office's reward for its row, and nothing else came in or went out.
    EXPECT_DOUBLE_EQ(Sum(money.Added(), "Procedure"), served * Office(play).GetReward());
    // Cast to a reference, so a model of another type throws here instead of being read through a
    // null pointer.
    const auto& row = dynamic_cast<const Brovan::Zones::BrovanZoneModel&>(Office(play).Model()).brovanStaticModel();
    EXPECT_GE(Office(play).GetReward(), row.procedureRewardAmount.at(0)) << "the row's reward, raised by bonuses only";
    for (const auto& [item, amount] : money.Added())
        EXPECT_TRUE(item.first == "Procedure" || item.first == "Deposit") << item.first;
    for (const auto& [item, amount] : money.Spent()) EXPECT_EQ(item.first, "Employee") << "hires and salaries only";
    double hires = 0.0;
    const auto hired = game.Resolve<Brovan::Employees::EmployeesSystem>().Find(
        [](const Brovan::Employees::EmployeeController&) { return true; });
    EXPECT_EQ(static_cast<int>(hired.size()), opening.employeesHired);
    for (const Brovan::Employees::EmployeeController* employee : hired) {
        const auto& row = employee->brovanModel()->brovanStaticModel;
        // Each hire is booked under its own row's id, apart from the salaries, which share the key
        // {"Employee", "Employee"}. The count shows only that the entry exists; the amounts are
        // compared through the sum.
        EXPECT_EQ(money.Spent().count({"Employee", row.id}), 1u) << row.id;
        hires += row.hireCost;
    }
    // Taking the shared salary entry from the total leaves the hires: with 180 spent in all and 30
    // of it salaries, the rows' costs must add up to 150. A ledger without a salary entry makes
    // at() throw.
    EXPECT_DOUBLE_EQ(Sum(money.Spent(), "Employee") - money.Spent().at({"Employee", "Employee"}), hires)
        << "each hire paid its row's cost";
    EXPECT_GT(money.Spent().at({"Employee", "Employee"}), 0.0) << "salaries every game hour";
    // Closes the account: anything that changed the balance without an entry of these types would
    // show as a difference here.
    EXPECT_DOUBLE_EQ(money.GetAmount(), start + Sum(money.Added(), "Procedure") + Sum(money.Added(), "Deposit") -
                                            Sum(money.Spent(), "Employee"));
}

// A new firm earns little at first: the opening hires the draft's cheapest candidate, the first of the cheapest
// when several ask as little, whatever place the draft gives it.
TEST(CoreLoopPlayTest, TheOpeningHiresTheCandidateOfTheLowestIdealSalary) {
    // Gathered over all the seeds, since one draft may well have its cheapest candidate in the
    // first place, where an opening that simply took the first card would pass too.
    bool seenCheaperBehindTheFirst = false;
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PlayTest play({.seed = seed});
        ASSERT_TRUE(play.Start()) << play.error();
        ASSERT_TRUE(play.RunUntilInGame());
        Platform::DI::DiContainer& game = *play.game();
        const auto& draft = game.Resolve<Lawyers::LawyerDraftSystem>().DraftCandidates();
        const auto& hiring = game.Resolve<Lawyers::ILawyerHiringSystem>();
        ASSERT_GE(draft.size(), 2u);
        std::size_t cheapest = 0;
        // The strict comparison keeps the first among equals, as the opening promises: ideal
        // salaries of 50, 40 and 40 leave cheapest at 1, not 2.
        for (std::size_t i = 1; i < draft.size(); ++i)
            if (hiring.GetIdealSalaryForCandidate(*draft[i]) < hiring.GetIdealSalaryForCandidate(*draft[cheapest]))
                cheapest = i;
        seenCheaperBehindTheFirst = seenCheaperBehindTheFirst || cheapest > 0;
        // The candidate and its ideal salary are noted before the opening runs, so the checks
        // after it do not depend on what hiring leaves in the draft, which is held here by
        // reference.
        Lawyers::LawyerController* expected = &draft[cheapest]->Candidate();
        const double salary = hiring.GetIdealSalaryForCandidate(*draft[cheapest]);

        EXPECT_EQ(NewGameOpening::Play(play.world(), game).lawyersFromDraft, 1);
        // The expected lawyer is cast to the interface first, so both sides compare the address of
        // the same base part of the object.
        EXPECT_EQ(Office(play).Lawyer(), static_cast<Brovan::Zones::IOfficeLawyer*>(expected));
        EXPECT_DOUBLE_EQ(expected->GetSalary(), salary) << "hired at its ideal salary";
    }
    EXPECT_TRUE(seenCheaperBehindTheFirst) << "no seed put a cheaper candidate behind the first";
}

// Runs in two stages: up to the bound nobody may be reported, and soon after it the first client
// must be. This pins the report to the bound from both sides.
TEST(CoreLoopPlayTest, AClientWhoseRoadNeverEndsIsReportedStuck) {
    PlayTest play({.seed = 5});
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    Platform::DI::DiContainer& game = *play.game();
    NewGameOpening::Play(play.world(), game);
    // Without a receptionist nobody leaves the reception's line, which has no time-out.
    game.Resolve<Employees::UIEmployeesAdapter>().FireEmployee("RECEPTIONIST");
    RoadWatch watch(game);
    // Taken once, after the opening; it depends on the rows of the built zones and not on who
    // works in them, so the firing does not change it.
    const double bound = watch.LongestRoadSeconds();
    // Strictly above the walks' 40 * 8 = 320 seconds, so the rows of the built zones must have
    // added something.
    EXPECT_GT(bound, RoadWatch::WalkBoundSeconds * RoadWatch::WalksPerRoad);
    EXPECT_TRUE(Play(
        play, watch, [&] { return play.world().time().time() > bound; }, bound + 1));
    // The clock had already run through the opening when the watch was made, so every stamp is
    // later than 0. With a bound of 500 and a first stamp at 20, the clock passes 500 when that
    // client has been watched for only 480 seconds.
    EXPECT_TRUE(NobodyStuck(play, watch)) << "no client has been in for as long yet";
    ASSERT_TRUE(Play(
        play, watch, [&] { return !watch.StuckNow(play.world().time().time()).empty(); }, 120));
    // StuckNow lists clients ahead of staff and of the road, so the front is a client even if the
    // road is reported on the same frame.
    const RoadWatch::Stuck first = watch.StuckNow(play.world().time().time()).front();
    EXPECT_EQ(first.kind, "client");
    EXPECT_EQ(first.where, "Client_ReceptionQueue/Waiting");
    EXPECT_GT(first.seconds, bound);
}

// The counterpart of the test before: here the clients do move on, so only the time since the
// first unserved one came can show that the firm is failing.
TEST(CoreLoopPlayTest, AFirmThatServesNoOneReportsTheRoadStuckWithWhy) {
    PlayTest play({.seed = 5});
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    Platform::DI::DiContainer& game = *play.game();
    NewGameOpening::Play(play.world(), game);
    // The office's lawyer goes: the clients wait in its line and leave by its time-out, none stays for long.
    game.Resolve<Lawyers::LawyersSystem>().FreeLawyerFromOffice(Office(play));
    RoadWatch watch(game);
    const double bound = watch.LongestRoadSeconds();
    // The road's time starts with the first client to come in and not with the watch, so the limit
    // leaves 120 seconds beyond the bound for that arrival.
    ASSERT_TRUE(Play(
        play, watch, [&] { return !watch.StuckNow(play.world().time().time()).empty(); }, bound + 120));
    const std::vector<RoadWatch::Stuck> stuck = watch.StuckNow(play.world().time().time());
    // Exactly one entry: the clients leave before their own bound, and the staff still there stand
    // in states that wait for work. The size is asserted because the lines below read stuck[0].
    ASSERT_EQ(stuck.size(), 1u) << NobodyStuck(play, watch).message();
    EXPECT_EQ(stuck[0].kind, "road") << NobodyStuck(play, watch).message();
    EXPECT_EQ(stuck[0].where, "no office has a lawyer");
    // One client would be no proof of a road that fails them in turn; the count covers all who
    // came since the last finish, those who have left included.
    EXPECT_GE(stuck[0].clients, 2);
    EXPECT_GT(stuck[0].seconds, bound);
    EXPECT_EQ(Finished(play), 0);
}

// Where the view of the zone has the spot of this reference authored, in the world.
const Platform::Engine::Transform* Spot(
    PlayTest& play, const std::string& zoneId,
    Platform::Engine::Ref<Platform::Engine::SceneObject> Brovan::Zones::BrovanZoneView::*spot) {
    // Each step may give null (no such zone, another type, no view, no spot assigned), and the
    // result is then null, which the callers test before they use it.
    const auto* zone = dynamic_cast<const Brovan::Zones::BrovanZoneController*>(
        play.game()->Resolve<Tamsel::Zones::IZonesSystem>().Find(zoneId));
    const Brovan::Zones::BrovanZoneView* view = zone ? zone->View() : nullptr;
    // The member pointer chooses which of the view's references is read, so the one helper serves
    // the markers, the build indicator and the money effect.
    const Platform::Engine::SceneObject* pivot = view ? (view->*spot).Get() : nullptr;
    return pivot ? &pivot->transform() : nullptr;
}

// The active components of the type in the world, their copies' templates being inactive.
template <class T>
std::vector<T*> Shown(PlayTest& play) {
    std::vector<T*> shown;
    for (T* c : play.world().FindObjectsOfType<T>())
        if (c->gameObject().activeInHierarchy()) shown.push_back(c);
    return shown;
}

// The demo city authors where a zone's build indicator, markers and money effect stand; none falls back to where
// its pool put it.
TEST(CoreLoopPlayTest, TheBuildIndicatorMarkersAndMoneyEffectsStandAtTheirZonesSpots) {
    using Brovan::Zones::BrovanZoneView;
    std::vector<std::string> unassigned;
    // Added before the game is made, so that messages about unassigned references written while it
    // loads are caught as well.
    const int listener = Platform::Engine::Log::AddListener([&](const Platform::Engine::LogMessage& line) {
        if (line.message.find("no esta asignado") != std::string::npos) unassigned.push_back(line.message);
    });
    PlayTest play({.seed = 7});
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    Platform::DI::DiContainer& game = *play.game();
    // The office waits for its lawyer, the booth for its receptionist.
    const auto needed = Shown<Brovan::Zones::EmployeeNeededView>(play);
    // Without this check the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(needed.empty());
    for (const auto* marker : needed) {
        bool atASpot = false;
        // A marker is not asked which zone it belongs to; it is enough that it stands at the spot
        // of one of these four. The positions are compared exactly, as a marker is expected to be
        // set on its spot and not near it.
        for (const char* zone : {OFFICE, "RECEPTION_BOOTH_01", "PARALEGAL_CUBICLE_01", "DELIVERY_BOOTH_01"})
            if (const auto* spot = Spot(play, zone, &BrovanZoneView::employeeIndicatorPivot))
                atASpot = atASpot || marker->transform().position() == spot->position();
        EXPECT_TRUE(atASpot) << marker->gameObject().name();
    }
    // Comes after the markers' check, because the opening brings the very staff whose absence the
    // markers show.
    NewGameOpening::Play(play.world(), game);

    Tamsel::Zones::ZoneController* booth = game.Resolve<Tamsel::Zones::IZonesSystem>().Find("RECEPTION_BOOTH_02");
    ASSERT_NE(booth, nullptr);
    ASSERT_TRUE(game.Resolve<Zones::IBrovanZoneBuildService>().LevelUpZone(*booth));
    play.Run(1);
    const auto indicators = Shown<Brovan::Zones::BrovanZoneBuildJobView>(play);
    // One indicator only, as a single zone was told to build; asserted so that front() may be
    // read.
    ASSERT_EQ(indicators.size(), 1u);
    const auto* build = Spot(play, "RECEPTION_BOOTH_02", &BrovanZoneView::buildIndicatorPivot);
    ASSERT_NE(build, nullptr);
    EXPECT_EQ(indicators.front()->transform().position(), build->position());

    // The office's money effect and its lawyer's as the first procedure pays.
    RoadWatch watch(game);
    ASSERT_TRUE(Play(
        play, watch, [&] { return Finished(play) >= 1; }, 600));
    const auto* money = Spot(play, OFFICE, &BrovanZoneView::moneyTransform);
    ASSERT_NE(money, nullptr);
    const auto effects = play.world().FindObjectsOfType<Brovan::Zones::ZoneMoneyFx>(true);
    // Looks at the parent and not at the position: an effect that merely happened to be in the
    // same place would not count.
    EXPECT_TRUE(std::any_of(effects.begin(), effects.end(), [&](const auto* fx) {
        return fx->transform().parent() == money;
    })) << "no money effect under the office's spot";
    const auto people = play.world().FindObjectsOfType<People::PeopleMoneyFx>(true);
    // Reads a count of plays, so an effect that is over by the time the procedure is seen as
    // finished still counts.
    EXPECT_TRUE(std::any_of(people.begin(), people.end(), [](const People::PeopleMoneyFx* fx) {
        return fx->particlePlays() > 0;
    })) << "nobody showed a money effect";
    Platform::Engine::Log::RemoveListener(listener);
    // The message is put together only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(unassigned.empty()) << unassigned.front();
}

// The first client on its road that stands in the given sub-state of its machine.
Clients::ClientController* ClientIn(PlayTest& play, const std::string& subState) {
    // Matches by prefix: "Client_Processing" takes in every sub-state below it, while
    // "Client_OfficeQueue/Waiting" names one. Clients without a machine are passed over, and null
    // means that none fits.
    for (const auto& [id, client] : play.game()->Resolve<Clients::ClientsSystem>().Clients())
        if (client->Fsm() && client->Fsm()->ActiveState().starts_with(subState)) return client;
    return nullptr;
}

// Where every client in the building stands, for failure messages.
std::string Where(PlayTest& play) {
    std::string text;
    for (const auto& [id, client] : play.game()->Resolve<Clients::ClientsSystem>().Clients())
        text += std::to_string(id) + " " + (client->Fsm() ? client->Fsm()->ActiveState() : "-") + "; ";
    return text;
}

// Fires the receptionist in the middle of a service and follows two things from there: the
// interrupted client, by its id, and the booth, through the procedures finished after the new
// hire.
TEST(CoreLoopPlayTest, AReceptionistFiredMidServiceLetsTheClientGoOnAndTheBoothServesTheNext) {
    PlayTest play({.seed = 7});
    ASSERT_TRUE(play.Start()) << play.error();
    ASSERT_TRUE(play.RunUntilInGame());
    Platform::DI::DiContainer& game = *play.game();
    NewGameOpening::Play(play.world(), game);
    RoadWatch watch(game);
    Zones::ReceptionBoothController* booth = nullptr;
    ASSERT_TRUE(Play(
        play, watch,
        [&] {
            for (auto* each : game.Resolve<Tamsel::Zones::IZonesSystem>().Find<Zones::ReceptionBoothController>(
                     [](const Zones::ReceptionBoothController& b) { return b.ServedPerson() != nullptr; }))
                booth = each;
            // A booth with somebody before it is not enough: a client's machine must stand in
            // BeingServed as well, so that the firing falls within the service.
            return booth && ClientIn(play, "Client_ReceptionQueue/BeingServed");
        },
        600))
        << Where(play);
    // Read before the firing, which clears ServedPerson. The id is kept and not the client, who
    // may have left the building by the time it is looked for.
    const std::int32_t servedId = dynamic_cast<Brovan::People::BrovanPeopleController&>(*booth->ServedPerson()).Id();

    booth->Employee()->FireEmployee();
    EXPECT_EQ(booth->ServedPerson(), nullptr) << "the booth is free again";
    // No frame is stepped between the firing and this hire, so the booth has to be free, and able
    // to take a new receptionist, at once.
    game.Resolve<Employees::UIEmployeesAdapter>().HireEmployee("RECEPTIONIST");
    ASSERT_NE(booth->AssociatedEmployee(), nullptr) << "hired anew";
    // A client counts as gone on when it has left the building, has no machine, or stands outside
    // the reception's queue: "Client_OfficeQueue/Waiting" passes,
    // "Client_ReceptionQueue/BeingServed" does not.
    const auto onItsWay = [&] {
        const auto& clients = game.Resolve<Clients::ClientsSystem>().Clients();
        const auto found = clients.find(servedId);
        return found == clients.end() || !found->second->Fsm() ||
               !found->second->Fsm()->ActiveState().starts_with("Client_ReceptionQueue");
    };
    ASSERT_TRUE(Play(play, watch, onItsWay, 30)) << "the client goes on to the offices: " << Where(play);
    // Others may have been served before the firing, so the goal is counted from here: with 1
    // finished, the run goes on until 3.
    const int before = Finished(play);
    ASSERT_TRUE(Play(
        play, watch, [&] { return Finished(play) >= before + 2; }, 1200))
        << "procedures finished: " << Finished(play) << "; " << Where(play);
    EXPECT_TRUE(NobodyStuck(play, watch));
}

TEST(CoreLoopPlayTest, ASaveTakenMidRoadBringsTheClientsBackAndTheirRoadGoesOn) {
    Platform::Testing::TemporaryFolder folder("brovan_core_loop");
    // The server and the folder are declared outside the inner block, so they outlive the first
    // game. The block's end destroys that game before the second one starts on the same data.
    std::shared_ptr<Core::Tests::LocalGameServer> server;
    int finishedBefore = 0;
    {
        PlayTest play({.seed = 11, .folder = folder.path()});
        ASSERT_TRUE(play.Start()) << play.error();
        ASSERT_TRUE(play.RunUntilInGame());
        server = play.sharedServer();
        NewGameOpening::Play(play.world(), *play.game());
        RoadWatch watch(*play.game());
        // One client at the desk, its documents still awaited, and one waiting in the office's line.
        ASSERT_TRUE(Play(
            play, watch,
            [&] {
                return ClientIn(play, "Client_Processing") && !Office(play).CanStartProcedure() &&
                       ClientIn(play, "Client_OfficeQueue/Waiting");
            },
            900));
        // Noted with no frame between it and the save, so it is the count that the save holds and
        // that the reloaded game goes on from.
        finishedBefore = Finished(play);
        // An ordinary save, as the HUD takes when it shows again.
        play.game()->Resolve<IGameSaver>().SaveGame(false);
        ASSERT_TRUE(play.WaitUntil(
            [&] { return play.game()->Resolve<Save::ISaveService>().LastSerializedModelBase() != nullptr; }));
        const auto saved = std::dynamic_pointer_cast<BrovanGamePersistentModel>(
            play.game()->Resolve<Save::ISaveService>().LastSerializedModelBase());
        // The cast gives null for a model of another type, and the clients may be absent, so both
        // are checked before the size is read.
        ASSERT_TRUE(saved && saved->clients);
        EXPECT_EQ(saved->clients->clients.size(), 2u) << Where(play);
    }
    // Takes another seed on purpose: with the same folder and server but other random draws,
    // whatever matches the first game must have come from the save.
    PlayTest again({.seed = 12, .folder = folder.path(), .server = server});
    ASSERT_TRUE(again.Start()) << again.error();
    ASSERT_TRUE(again.RunUntilInGame());
    EXPECT_FALSE(NewGameOpening::IsNewGame(*again.game())) << "the staff came back";
    EXPECT_EQ(again.game()->Resolve<Tamsel::Statistics::IStatisticsSystem>().GetInt("PARTNER_HIRED"), 0)
        << "the unpaid partner, made anew at every launch, is never counted as hired";
    Currency::BrovanCurrencyController& money = Money(again);
    // Looked for before any further frame is stepped by the test, so the client has to be restored
    // at the desk and not walk there again.
    Clients::ClientController* atDesk = ClientIn(again, "Client_Processing");
    ASSERT_NE(atDesk, nullptr) << Where(again);
    EXPECT_EQ(Office(again).Client(), static_cast<Brovan::Zones::IZoneClient*>(atDesk)) << "the office serves it still";
    EXPECT_NE(Office(again).CurrentProcedure(), nullptr) << "with its procedure";
    RoadWatch watch(*again.game());
    // The client of the line walks back into it from the hall.
    ASSERT_TRUE(Play(
        again, watch, [&] { return ClientIn(again, "Client_OfficeQueue/Waiting") != nullptr; }, 30))
        << Where(again);
    // Asked as soon as the client is back in the line, before the long run below, in which
    // newcomers may pay deposits of their own.
    EXPECT_EQ(Sum(money.Added(), "Deposit"), 0.0) << "joining the line again pays no deposit";

    // Both are served in turn.
    ASSERT_TRUE(Play(
        again, watch, [&] { return Finished(again) >= finishedBefore + 2; }, 600));
    // This watch began with the second launch, so time spent in the building before the save is
    // not counted against anybody.
    EXPECT_TRUE(NobodyStuck(again, watch));
}

} // namespace
} // namespace Tamsel::Brovan::Game::Play
