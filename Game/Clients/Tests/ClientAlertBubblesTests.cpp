// The client alert bubbles: one pool per kind under its own container, copies that show their own particles (the
// procedure alert only its client's type's), and the client row of a seasonal type.
#include "Game/Clients/BrovanClientControllerIdProvider.h"
#include "Game/Clients/ClientAlertBubbleView.h"
#include "Game/Clients/ClientAlertBubbleViewPool.h"
#include "Game/Clients/ClientProcedureAlertBubbleView.h"
#include "Game/Clients/ClientsGameInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Modules/Season/Runtime/Testing/FakeSeasonProceduresFeature.h"
#include "Platform/Engine/ParticleSystem.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::Clients;
using Tamsel::Brovan::Clients::eClientAlert;
using Platform::Engine::ParticleSystem;
using Platform::Engine::SceneObject;

// Builds two templates by hand: a procedure alert with two typed particle objects and a plain
// queue alert with one. World comes first among the members because the other objects are created
// in it.
class ClientAlertBubblesTest : public ::testing::Test {
protected:
    ClientAlertBubblesTest() {
        // The parent is switched off, so the templates themselves stay out of the active scene and
        // only copies can be seen.
        templates.SetActive(false);
        auto& procedure = world.CreateObject("Procedure", &templates);
        procedureTemplate = &procedure.AddComponent<ClientProcedureAlertBubbleView>();
        procedureTemplate->clientAlert = 0;
        // Each particle object is named after its procedure type, so the tests can find a copy's
        // particles by that type.
        for (const char* type : {"TRAFFIC", "DIVORCE"}) {
            auto& particles = world.CreateObject(type, &procedure).AddComponent<ParticleSystem>();
            // The entry refers to the template's own particles; copies start with this same
            // reference and have to redirect it.
            procedureTemplate->procedureBubbles.push_back({type, &particles});
        }
        auto& queue = world.CreateObject("Queue", &templates);
        queueTemplate = &queue.AddComponent<ClientAlertBubbleView>();
        // 3 is the number of QUEUE, as 0 above is that of PROCEDURE; the pools are keyed by it.
        queueTemplate->clientAlert = 3;
        queueTemplate->particleSystem = &world.CreateObject("Particles", &queue).AddComponent<ParticleSystem>();
    }

    // Looks below the given bubble, so it gives the copy's particles whatever the bubble's own
    // references name. The child and its component must exist.
    static ParticleSystem& ParticlesOf(ClientAlertBubbleView& bubble, const std::string& child) {
        return *bubble.gameObject().FindChild(child)->GetComponent<ParticleSystem>();
    }

    Platform::Engine::World world;
    SceneObject& templates = world.CreateObject("Templates");
    SceneObject& container = world.CreateObject("Bubbles");
    ClientProcedureAlertBubbleView* procedureTemplate = nullptr;
    ClientAlertBubbleView* queueTemplate = nullptr;
};

TEST_F(ClientAlertBubblesTest, EachKindHasItsPoolUnderItsOwnContainerAndBubblesGoBackToTheirKinds) {
    ClientAlertBubbleViewPool pool({procedureTemplate, queueTemplate}, container, nullptr);
    ASSERT_NE(container.FindChild("PROCEDUREClientAlertBubbleViews"), nullptr);
    ASSERT_NE(container.FindChild("QUEUEClientAlertBubbleViews"), nullptr);
    // No template was given for TIME, so there is no pool and no bubble.
    EXPECT_EQ(pool.Spawn(eClientAlert::TIME), nullptr);

    auto* queued = dynamic_cast<ClientAlertBubbleView*>(pool.Spawn(eClientAlert::QUEUE));
    ASSERT_NE(queued, nullptr);
    // The template is only copied from and never handed out itself.
    EXPECT_NE(queued, queueTemplate);
    EXPECT_EQ(queued->Alert(), eClientAlert::QUEUE);
    pool.Despawn(*queued);
    // The pool starts with two bubbles, so another one was idle too: getting the same one back
    // shows that the bubble returned last is reused first.
    EXPECT_EQ(pool.Spawn(eClientAlert::QUEUE), queued);
}

// Every client asks the container for the bubbles' pool: all of them get the one pool, whose bubbles are made once.
TEST_F(ClientAlertBubblesTest, TheInstallerBindsOnePoolForEveryClient) {
    // This local dependency container hides the fixture's scene object of the same name, which is
    // therefore reached through this below.
    Platform::DI::DiContainer container;
    // The installer is a temporary and is gone after this line, before the first resolve, so the
    // binding has to work from its own copies.
    ClientsGameInstaller({procedureTemplate, queueTemplate}, &this->container).InstallBindings(container);
    auto& pool = container.Resolve<Tamsel::Brovan::Clients::IClientAlertBubbleViewPool>();
    for (int client = 0; client < 10; ++client)
        EXPECT_EQ(&container.Resolve<Tamsel::Brovan::Clients::IClientAlertBubbleViewPool>(), &pool);
    // Two is INITIAL_SIZE: nothing was spawned, and ten more resolves added no bubbles.
    EXPECT_EQ(this->container.FindChild("QUEUEClientAlertBubbleViews")->children().size(), 2u)
        << "the initial bubbles of one pool";
}

TEST_F(ClientAlertBubblesTest, ACopyShowsItsOwnParticlesAndTheProcedureAlertOnlyItsClientsType) {
    ClientAlertBubbleViewPool pool({procedureTemplate, queueTemplate}, container, nullptr);
    auto& queued = dynamic_cast<ClientAlertBubbleView&>(*pool.Spawn(eClientAlert::QUEUE));
    SceneObject& head = world.CreateObject("Head");
    queued.BindView(&head.transform());
    // A plain bubble ignores the procedure type and plays its single particle system.
    queued.Show("TRAFFIC");
    EXPECT_TRUE(queued.gameObject().activeSelf());
    EXPECT_TRUE(ParticlesOf(queued, "Particles").isPlaying());
    // The copy's reference named these particles until Show; that they stay still proves it was
    // redirected before playing.
    EXPECT_FALSE(queueTemplate->particleSystem->isPlaying());
    queued.Hide();
    EXPECT_FALSE(ParticlesOf(queued, "Particles").isPlaying());
    EXPECT_FALSE(queued.gameObject().activeSelf());

    auto& procedure = dynamic_cast<ClientProcedureAlertBubbleView&>(*pool.Spawn(eClientAlert::PROCEDURE));
    // The TRAFFIC entry is switched off, the DIVORCE one switched on and made the bubble's
    // particle system, which the base Show then plays.
    procedure.Show("DIVORCE");
    EXPECT_TRUE(ParticlesOf(procedure, "DIVORCE").gameObject().activeSelf());
    EXPECT_FALSE(ParticlesOf(procedure, "TRAFFIC").gameObject().activeSelf());
    EXPECT_TRUE(ParticlesOf(procedure, "DIVORCE").isPlaying());
    // A type no entry names keeps the particles chosen before and switches every entry off.
    procedure.Show("HACKING");
    EXPECT_FALSE(ParticlesOf(procedure, "DIVORCE").gameObject().activeSelf());
    EXPECT_FALSE(ParticlesOf(procedure, "TRAFFIC").gameObject().activeSelf());
    // No entry matched HACKING, so the reference set by the DIVORCE call stays, although its
    // object is now off.
    EXPECT_EQ(procedure.particleSystem.Get(), &ParticlesOf(procedure, "DIVORCE"));
}

// The provider asks the season on every call, so switching it on after construction takes effect
// at once: ELECTION gives CLIENT before and VOTER after, while TRAFFIC, not the season's type,
// stays with CLIENT.
TEST(BrovanClientControllerIdProviderTest, TheSeasonsTypeUsesItsClientRowOnlyWhileItsProceduresRun) {
    Tamsel::Brovan::Season::Testing::FakeSeasonProceduresFeature season;
    season.seasonType = "ELECTION";
    season.seasonClientId = "VOTER";
    BrovanClientControllerIdProvider ids{season};
    EXPECT_EQ(ids.GetClientId("ELECTION"), "CLIENT");
    season.active = true;
    EXPECT_EQ(ids.GetClientId("ELECTION"), "VOTER");
    EXPECT_EQ(ids.GetClientId("TRAFFIC"), "CLIENT");
}

} // namespace
