/*
 * Checks what a trial shows and reports: the staging of its characters by TrialTheatreService, the
 * header and analytics, and the camera set-up of CourtView. The fakes keep what they are told
 * (animators their states, people and client one shared journal, the camera its moves), so the
 * tests can compare order as well as content. Handing a cast to the theatre initialises it and
 * sends the start events at once; the staging calls and MakeCharactersLeave then work on that
 * cast.
 */
#include "Core/Game/Analytics/RecordingAnalyticsProvider.h"
#include "Core/Game/Analytics/TrialEvent.h"
#include "Core/Game/Audio/ISoundService.h"
#include "Game/Cases/Ports/ICaseClient.h"
#include "Game/Trial/ITrialTheatreCharactersProvider.h"
#include "Game/Trial/Ports/ITrialHeader.h"
#include "Game/Trial/Ports/LocalTrialCamera.h"
#include "Game/Trial/TrialEventListener.h"
#include "Game/Trial/TrialMainUIService.h"
#include "Game/Trial/TrialTheatreService.h"
#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Modules/People/Runtime/Tests/PeopleLayerTestWorld.h"
#include "Modules/Trial/Runtime/Primary/CourtView.h"
#include "Modules/Trial/Runtime/Secondary/ICourtCamera.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::Trial;
using Tamsel::Brovan::People::BrovanPeopleController;
using Tamsel::Brovan::People::Testing::FakeView;
using Strings = std::vector<std::string>;

// A body whose animator keeps the states it is told to play.
class AnimatedView : public FakeView {
public:
    // The animator is added to the object FakeView already holds, so the base has to be built
    // first; the pointer kept here does not own the component.
    AnimatedView(Platform::Engine::World& world, Strings& journal) : FakeView(world, journal) {
        animator = &object.AddComponent<Platform::Engine::Animator>();
    }
    Platform::Engine::Animator* Animator() const override { return animator; }
    Platform::Engine::Animator* animator = nullptr;
};

class AnimatedPeople : public Tamsel::Brovan::People::Testing::PeopleLayerTestWorld {
public:
    // Replaces the plain fake view, so people spawned through this world have an animator to
    // record on.
    Tamsel::People::IPeopleView* Spawn(std::string_view) override {
        auto view = std::make_unique<AnimatedView>(world, journal);
        // The raw pointer is taken before the move, which leaves view null; views keeps the
        // ownership.
        AnimatedView* made = view.get();
        views.push_back(std::move(view));
        return made;
    }
    // The name is set on the view's scene object because the camera's "lock" entries show that
    // name, which lets a test tell who was focused.
    BrovanPeopleController& Named(const std::string& name) {
        BrovanPeopleController& person = SpawnPerson();
        ViewOf(person).object.SetName(name);
        return person;
    }
    // The last state the person's animator was told to play.
    std::string Playing(const BrovanPeopleController& person) {
        // The cast to a reference throws std::bad_cast if the view is not an AnimatedView; it
        // holds here because Spawn makes no other kind. Without a recorded call the result is an
        // empty string.
        const Strings& calls = dynamic_cast<AnimatedView&>(ViewOf(person)).animator->recordedCalls();
        return calls.empty() ? "" : calls.back();
    }
};

class RecordingClient : public Tamsel::Brovan::Game::Cases::ICaseClient {
public:
    explicit RecordingClient(Strings& journal) : journal(journal) {}
    std::int32_t PeopleId() const override { return 9; }
    std::int32_t VisualId() const override { return 0; }
    std::int32_t NameId() const override { return 0; }
    void AssignSpecificVisualAndName(std::int32_t, std::int32_t) override {}
    void SpawnInWorld() override {}
    bool IsInWorld() const override { return true; }
    // Written into the people's own journal with the prefix "client ", so that one list shows the
    // order between the client and the people.
    void SendEvent(std::string_view event) override { journal.push_back("client " + std::string(event)); }
    Tamsel::Brovan::Game::Cases::CaseClientPersistentModel GeneratePersistentData() const override { return {}; }
    void LoadPersistentData(const Tamsel::Brovan::Game::Cases::CaseClientPersistentModel&) override {}
    Strings& journal;
};

// Hands out the characters it was given without owning them; the same person may fill two roles.
// The counter shows how often the theatre initialised it.
class FixedCast : public ITrialTheatreCharactersProvider {
public:
    FixedCast(Tamsel::Brovan::Game::Cases::ICaseClient* client, BrovanPeopleController* lawyer,
              BrovanPeopleController* partner, BrovanPeopleController* prosecutor, BrovanPeopleController* judge)
        : client(client), lawyer(lawyer), partner(partner), prosecutor(prosecutor), judge(judge) {}
    void Initialize() override { ++initialized; }
    Tamsel::People::PeopleController* GetLawyer() override { return lawyer; }
    Tamsel::Brovan::Game::Cases::ICaseClient* GetClient() override { return client; }
    Tamsel::People::PeopleController* GetProsecutor() override { return prosecutor; }
    Tamsel::People::PeopleController* GetJudge() override { return judge; }
    Tamsel::People::PeopleController* GetPartner() override { return partner; }
    int initialized = 0;

private:
    Tamsel::Brovan::Game::Cases::ICaseClient* client;
    BrovanPeopleController *lawyer, *partner, *prosecutor, *judge;
};

struct Sounds : Tamsel::Core::Audio::ISoundService {
    void SetVolume(float) override {}
    float SavedVolume() const override { return 1.0f; }
    void PlaySound(const std::string& name) override { played.push_back(name); }
    bool IsMuted() const override { return false; }
    void SetMuted(bool) override {}
    Strings played;
};

class Stage : public ::testing::Test {
protected:
    // The theatre takes ownership of the provider, so the raw pointer in cast is good only until
    // the next call replaces it. The client, partner, prosecutor and judge stay the same; a test
    // varies the lawyer.
    void Cast(BrovanPeopleController* lawyer) {
        auto provider = std::make_unique<FixedCast>(&client, lawyer, &partner, &prosecutor, &judge);
        cast = provider.get();
        theatre.SetCharactersProvider(std::move(provider));
    }
    // Keeps the journal lines that carry a trial event, in their order, and drops whatever else
    // the people recorded, such as their spawning.
    Strings Events() {
        Strings events;
        for (const std::string& line : people.journal)
            if (line.find("TRIAL_") != std::string::npos) events.push_back(line);
        return events;
    }

    // Declared first because the members below take references to its people, journal and world;
    // being destroyed last, it outlives them. The theatre follows the camera and the sounds for
    // the same reason.
    AnimatedPeople people;
    BrovanPeopleController& partner = people.Named("Partner");
    BrovanPeopleController& prosecutor = people.Named("Prosecutor");
    BrovanPeopleController& judge = people.Named("Judge");
    BrovanPeopleController& lawyer = people.Named("Lawyer");
    RecordingClient client{people.journal};
    LocalTrialCamera camera{people.world};
    Sounds sounds;
    TrialTheatreService theatre{camera, &sounds};
    FixedCast* cast = nullptr;
};

TEST_F(Stage, EachStagingCallZoomsOnItsCharacterWhileTheOthersSitAndHoldsTheTrialHalfASecond) {
    // The partner also plays the lawyer here, so the lawyer's calls are expected to focus
    // "Partner", and the fixture's own lawyer is not checked.
    Cast(&partner);
    struct Row {
        float (TrialTheatreService::*call)();
        const char* focused;
        const char* animation;
        const char* sound;
    };
    const Row rows[] = {
        {&TrialTheatreService::ProsecutorLaunchClue, "Prosecutor", "protest", ""},
        {&TrialTheatreService::ProsecutorLaunchWitness, "Prosecutor", "protest", ""},
        {&TrialTheatreService::ProsecutorPass, "Prosecutor", "protest", ""},
        {&TrialTheatreService::LawyerLaunchClue, "Partner", "proof", ""},
        {&TrialTheatreService::LawyerLaunchWitnessClues, "Partner", "proof", ""},
        {&TrialTheatreService::LawyerPass, "Partner", "surprise", ""},
        {&TrialTheatreService::LawyerOk, "Partner", "correctclue", "trial_correct_clue"},
        {&TrialTheatreService::LawyerFail, "Partner", "wrongclue", "trial_wrong_clue"},
        {&TrialTheatreService::JudgeSay, "Judge", "talking_01", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.focused) + " " + row.animation);
        camera.moves.clear();
        sounds.played.clear();
        // Calls through a pointer to member; the parentheses around theatre.*row.call are needed
        // because the call operator binds tighter. The 0.5 returned is the time the trial is held,
        // the same as the zoom takes.
        EXPECT_FLOAT_EQ((theatre.*row.call)(), 0.5f);
        EXPECT_EQ(camera.moves, (Strings{"lock " + std::string(row.focused), "zoom 0.4 in 0.5"}));
        // The unfocused characters are checked too, since a call must send whoever acted in the
        // row before back to sitting.
        for (BrovanPeopleController* person : {&partner, &prosecutor, &judge}) {
            const bool focused = people.ViewOf(*person).object.name() == row.focused;
            EXPECT_EQ(people.Playing(*person), "Play " + std::string(focused ? row.animation : "sitting_01"))
                << people.ViewOf(*person).object.name();
        }
        // An empty sound name reads as its terminating zero, so such a row expects no sound at
        // all.
        EXPECT_EQ(sounds.played, *row.sound ? Strings{row.sound} : Strings{});
    }
    theatre.SitAllCharacters();
    for (BrovanPeopleController* person : {&partner, &prosecutor, &judge})
        EXPECT_EQ(people.Playing(*person), "Play sitting_01");
}

TEST_F(Stage, TheCharactersHearTheTrialStartAndEndInOrderAndAPartnerWhoIsTheLawyerHearsItTwice) {
    // Lawyer and partner are two people here. The journal's "root" lines do not name them, so two
    // lines stand for one event to each; prosecutor and judge get none.
    Cast(&lawyer);
    EXPECT_EQ(cast->initialized, 1);
    theatre.MakeCharactersLeave();
    EXPECT_EQ(Events(), (Strings{"client TRIAL_STARTED", "root TRIAL_STARTED", "root TRIAL_STARTED",
                                 "client TRIAL_FINISHED", "root TRIAL_FINISHED", "root TRIAL_FINISHED"}));

    // Clearing the journal leaves the second cast's events alone in it. The list has the same
    // length as before, although both "root" lines now come from one person.
    people.journal.clear();
    Cast(&partner);
    EXPECT_EQ(Events(), (Strings{"client TRIAL_STARTED", "root TRIAL_STARTED", "root TRIAL_STARTED"}))
        << "the room's own partner is both lawyer and partner";
}

TEST_F(Stage, WithoutCharactersTheStagingStillHoldsTheTrial) {
    // No provider has been set, so there is nobody to focus: the hold is still returned and the
    // camera is left alone.
    EXPECT_FLOAT_EQ(theatre.JudgeSay(), 0.5f);
    theatre.MakeCharactersLeave();
    EXPECT_TRUE(camera.moves.empty());
}

TEST(TrialHeader, TheVerdictBarFollowsTheCounterAndTheTrialNamesDifferByPhase) {
    LocalTrialHeader header;
    TrialMainUIService ui(header);
    ui.OnTurnsStart();
    EXPECT_TRUE(header.visible);
    EXPECT_FLOAT_EQ(ui.SetTurns(2, 6), 1.0f);
    EXPECT_EQ(header.turn, 2);
    EXPECT_EQ(header.turns, 6);
    EXPECT_FLOAT_EQ(ui.SetActualVeredict(0.4f), 2.0f);
    // The counter runs from -1 to 1 and the bar from 0 to 1, so progress is (counter + 1) / 2: 0.4
    // gives 0.7, and -0.25 gives 0.375.
    EXPECT_FLOAT_EQ(header.progress, 0.7f);
    // The flash follows the direction of the change, not the sign of the counter: 1 when the bar
    // rises, -1 when it falls.
    EXPECT_EQ(header.flash, 1);
    ui.SetActualVeredict(-0.25f);
    EXPECT_FLOAT_EQ(header.progress, 0.375f);
    EXPECT_EQ(header.flash, -1) << "red when the bar goes down";

    Tamsel::Analytics::RecordingAnalyticsProvider analytics;
    TrialEventListener events(header, &analytics);
    auto row = std::make_shared<Tamsel::Brovan::Cases::CaseStaticModel>();
    row->Id = "SPC_01_A";
    Tamsel::Brovan::Cases::CaseModel model(row);
    events.OnTrialStarted(model);
    // A new trial puts the bar back in the middle, which is a counter of 0, whatever the one
    // before left.
    EXPECT_FLOAT_EQ(header.progress, 0.5f);
    events.OnTrialEnded(model, false);
    EXPECT_FALSE(header.visible);
    // The model starts in the first phase; changing it alone gives the second trial of the same
    // case its own event name.
    model.Phase = Tamsel::Brovan::Cases::eTRIAL_PHASE::LAST;
    events.OnTrialStarted(model);
    events.OnTrialEnded(model, true);
    Strings sent;
    for (const auto* event : analytics.EventsOf<Tamsel::Analytics::TrialEvent>())
        sent.push_back(event->Name + " " + event->Categories.at(0) + " " + event->Categories.at(1));
    EXPECT_EQ(sent, (Strings{"SPC_01_A_FIRST Trial START", "SPC_01_A_FIRST Trial LOSE", "SPC_01_A_LAST Trial START",
                             "SPC_01_A_LAST Trial WIN"}));
}

} // namespace

namespace {

TEST(CourtCamera, TheCourtTakesItsPlanesThenCentresOnItsPointAndZoomsAtOnce) {
    Platform::Engine::World world;
    LocalTrialCamera camera(world);
    Platform::DI::DiContainer container;
    container.Bind<Tamsel::Brovan::Trial::ICourtCamera>().FromInstance(camera);
    Platform::Engine::SceneObject& object = world.CreateObject("Court");
    auto& court = object.AddComponent<Tamsel::Brovan::Trial::CourtView>();
    // Made as children of the court, which is why they are found below as "Court/Point" and so on.
    for (const char* name : {"Point", "Left", "Right", "Bottom", "Top"}) world.CreateObject(name, &object);
    world.Find("Court/Point")->transform().SetPosition({1, 0, 3});
    court.zoomPoint = world.Find("Court/Point");
    court.leftPlane = world.Find("Court/Left");
    court.rightPlane = world.Find("Court/Right");
    court.bottomPlane = world.Find("Court/Bottom");
    court.topPlane = world.Find("Court/Top");
    EXPECT_FLOAT_EQ(court.zoom, 0.5f) << "unless the scene sets another";
    court.zoom = 0.6f;
    // The court gets its ICourtCamera by injection, so this has to come before SetUpCamera.
    container.Inject(static_cast<Platform::DI::IInjectable&>(court));

    Platform::Async::Task<> ready = court.SetUpCamera();
    // Planes and centring are recorded before the task is first waited on, with the position given
    // to Point above. The zoom is missing here because it follows the 0.1 seconds of centring.
    EXPECT_EQ(camera.moves, (Strings{"planes Left Right Bottom Top", "centre 1,0,3 in 0.1"}));
    EXPECT_FALSE(ready.IsCompleted()) << "the zoom waits for the centring";
    world.Run(8);
    EXPECT_TRUE(ready.IsSucceeded());
    // The zoom has a duration of 0, so it applies in one go, with the 0.6 set on the court and not
    // its default of 0.5.
    EXPECT_EQ(camera.moves.back(), "zoom 0.6 in 0");
    EXPECT_FLOAT_EQ(camera.zoom, 0.6f);
}

} // namespace
