/*
 * Checks how people get their looks and money effects, with the game's own services placed in a
 * test world. The first fixture supplies two client visuals and the templates service; the second
 * adds pooled bodies and pooled effects, so that a body can pass from one person to another. The
 * tests follow a restored person's gender, an effect shown twice, and what becomes of an effect
 * when its person leaves or its look is replaced.
 */
#include "Game/People/BrovanPeopleView.h"
#include "Game/People/BrovanPeopleViewsPoolService.h"
#include "Game/People/BrovanPeopleVisualData.h"
#include "Game/People/BrovanPeopleVisualTemplatesService.h"
#include "Game/People/IPeopleVisualsSettings.h"
#include "Game/People/PeopleMoneyFx.h"
#include "Game/People/PeopleMoneyFxPool.h"
#include "Modules/People/Runtime/Tests/PeopleLayerTestWorld.h"
#include "Platform/Engine/Rigidbody.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/Transform.h"

#include <gtest/gtest.h>

namespace Tamsel::Brovan::Game::People {
namespace {

using Brovan::People::BrovanPeopleController;
using Brovan::People::eBrovanPeopleGender;
using Brovan::People::eBrovanPeopleType;

struct ClientVisuals : IPeopleVisualsSettings {
    const PeopleVisuals* FindPeopleVisuals(eBrovanPeopleType type) const override {
        // Other people types get null, so looks exist for clients alone.
        return type == eBrovanPeopleType::CLIENT ? &clients : nullptr;
    }
    PeopleVisuals clients{"People/Clients", "Client_", 2};
};

// The game's visual templates over two client visuals: 01 is female, 02 male.
struct LooksWorld : Brovan::People::Testing::PeopleLayerTestWorld {
    LooksWorld() {
        // The suffixes complete the folder and prefix of ClientVisuals: "01" gives
        // People/Clients/Client_01. A change to either has to be made in both places.
        for (auto [suffix, gender] :
             {std::pair{"01", eBrovanPeopleGender::FEMALE}, {"02", eBrovanPeopleGender::MALE}}) {
            Platform::Engine::SceneObject* visual =
                Platform::Engine::Templates::Of(world).Create(std::string("People/Clients/Client_") + suffix);
            visual->AddComponent<BrovanPeopleVisualData>().gender = gender;
        }
        container.Bind<Brovan::People::IPeopleVisualTemplatesService>().FromInstance(templates);
    }
    ClientVisuals visuals;
    // Takes the address of visuals, which is declared first and therefore destroyed later.
    BrovanPeopleVisualTemplatesService templates{&visuals, nullptr, nullptr, &world};
};

TEST(BrovanPeopleLooksTest, ARestoredPersonFindsItsGenderAgainFromItsVisual) {
    LooksWorld world;
    struct Case {
        int visualId;
        eBrovanPeopleGender gender;
    };
    // Ids 1 and 2 lead to the two templates made above. Id 7 lies beyond the templatesCount of 2,
    // so no visual can supply a gender.
    for (const Case& c : {Case{1, eBrovanPeopleGender::FEMALE}, Case{2, eBrovanPeopleGender::MALE},
                          Case{7, eBrovanPeopleGender::UNDEFINED}}) {
        Brovan::People::BrovanPeoplePersistentModel record;
        record.staticId = "CLIENT";
        record.visualId = c.visualId;
        record.nameId = 4;
        BrovanPeopleController* person = world.system().CreateController("CLIENT");
        person->LoadPersistentData(record);
        // The record is given no gender, so the expected value has to come from the visual.
        EXPECT_EQ(person->brovanModel()->gender, c.gender) << c.visualId;
        // The id must survive the round trip even without a visual: 7 is saved again as 7.
        EXPECT_EQ(person->GeneratePersistentData()->visualId, c.visualId);
    }
}

TEST(BrovanPeopleLooksTest, TheMoneyEffectIsTakenOnceAndSitsOnTheAlertPoint) {
    LooksWorld world;
    Platform::Engine::SceneObject& effectTemplate = world.world.CreateObject("MoneyFx");
    // The template starts inactive, so the later check for an active effect shows that Show
    // switched the copy on.
    effectTemplate.SetActive(false);
    effectTemplate.AddComponent<PeopleMoneyFx>();
    Platform::Engine::SceneObject& holder = world.world.CreateObject("MoneyFxs");
    PeopleMoneyFxPool pool(*effectTemplate.GetComponent<PeopleMoneyFx>(), holder, nullptr);
    world.container.Bind<Brovan::People::IPeopleMoneyFxPool>().FromInstance(pool);

    BrovanPeopleController& person = world.SpawnPerson();
    Platform::Engine::SceneObject& alert = world.world.CreateObject("pt_pos_circle");
    // The result of the view's lookup is set first and the lookup is run next, so the alert point
    // is known before the effect is asked for.
    world.ViewOf(person).visualData.found = &alert.transform();
    world.ViewOf(person).visualData.FindAlertTransform();
    person.ShowMoneyFx();
    person.ShowMoneyFx();
    auto* effect = dynamic_cast<PeopleMoneyFx*>(person.MoneyFx());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform().parent(), &alert.transform());
    // A second effect taken for the second call would leave this count at 1.
    EXPECT_EQ(effect->particlePlays(), 2) << "one effect, shown twice";
    EXPECT_TRUE(effect->gameObject().activeSelf());
    world.system().Remove(person);
    EXPECT_FALSE(effect->gameObject().activeSelf()) << "back in its pool";
}

// The game's pooled bodies, one of them, over the two looks, each with its alert point, and a pool of money
// effects.
struct PooledBodyWorld : LooksWorld {
    PooledBodyWorld() {
        Platform::Engine::Templates& made = Platform::Engine::Templates::Of(world);
        Platform::Engine::SceneObject* body = made.Create("People/Views/ClientView");
        body->AddComponent<BrovanPeopleView>();
        world.CreateObject("Body", body).AddComponent<Platform::Engine::Rigidbody>();
        for (const char* look : {"People/Clients/Client_01", "People/Clients/Client_02"}) {
            Platform::Engine::SceneObject& root = world.CreateObject("Root", made.Load(look));
            // The point hangs under each look and not under the body, so it goes away together
            // with a replaced look, and so does whatever is attached to it.
            world.CreateObject("pt_pos_circle", &root);
        }
        // With a single body in the pool, the second person has to appear on the one the first
        // gave back.
        settings.poolsSetup.push_back({eBrovanPeopleType::CLIENT, "People/Views/ClientView", 1});
        bodies = std::make_unique<BrovanPeopleViewsPoolService>(holder, settings, container);
        bodies->Initialize();
        effectTemplate.SetActive(false);
        effects =
            std::make_unique<PeopleMoneyFxPool>(effectTemplate.AddComponent<PeopleMoneyFx>(), effectsHolder, nullptr);
        container.Bind<Brovan::People::IPeopleMoneyFxPool>().FromInstance(*effects);
    }
    ~PooledBodyWorld() override {
        // People go first, while the pools that take back their bodies and effects still exist.
        // The base destructor would be too late, since this struct's members are destroyed before
        // it runs.
        system().Dispose();
        bodies->Dispose();
    }
    // These overrides send the test world's spawning to the real pool, so people here wear the
    // game's own views.
    Tamsel::People::IPeopleView* Spawn(std::string_view type) override { return bodies->Spawn(type); }
    void Despawn(Tamsel::People::IPeopleView& view) override { bodies->Despawn(view); }

    // A person of that look, in the world.
    BrovanPeopleController& Person(std::int32_t look) {
        // The look is assigned before the spawn, so the body is asked for by a person whose look
        // is already set.
        BrovanPeopleController* person = system().CreateController("CLIENT");
        person->AssignSpecificVisualAndName(look, 1);
        person->SpawnInWorld();
        return *person;
    }

    // Initialisers in the struct run before the constructor's body, which already uses this holder
    // and the effect objects below.
    Platform::Engine::SceneObject& holder = world.CreateObject("People");
    BrovanPeopleViewsPoolService::Settings settings;
    std::unique_ptr<BrovanPeopleViewsPoolService> bodies;
    Platform::Engine::SceneObject& effectTemplate = world.CreateObject("MoneyFx");
    Platform::Engine::SceneObject& effectsHolder = world.CreateObject("MoneyFxs");
    std::unique_ptr<PeopleMoneyFxPool> effects;
};

// Two people of the two looks take turns on one pooled body: the first one's effect hangs under its look, which
// the second one's look replaces. The effect goes back to its pool when its person leaves the world.
TEST(BrovanPeopleLooksTest, APersonLeavingTheWorldGivesItsMoneyEffectBackBeforeItsBodyShowsAnotherLook) {
    PooledBodyWorld world;
    BrovanPeopleController& first = world.Person(1);
    first.ShowMoneyFx();
    auto* effect = dynamic_cast<PeopleMoneyFx*>(first.MoneyFx());
    ASSERT_NE(effect, nullptr);
    // A raw pointer could not tell whether the effect still exists. This reference can, and it is
    // tested before the pointer is used again.
    const Platform::Engine::Ref<PeopleMoneyFx> held(effect);
    first.DespawnFromWorld();
    EXPECT_EQ(first.MoneyFx(), nullptr);
    EXPECT_EQ(effect->transform().parent(), &world.effectsHolder.transform()) << "back in its pool";

    BrovanPeopleController& second = world.Person(2);
    // The step gives a removal put off to the end of the frame time to happen, so an effect left
    // under the old look would be lost by now.
    world.world.Step();
    ASSERT_TRUE(held) << "the second look replaced the first, not the effect";
    second.ShowMoneyFx();
    EXPECT_EQ(second.MoneyFx(), effect) << "the one pooled effect, over the second look";
    // Frees the body and the effect, which the first person needs for its return.
    world.system().Remove(second);

    first.SpawnInWorld();
    first.ShowMoneyFx();
    ASSERT_NE(first.MoneyFx(), nullptr);
    EXPECT_EQ(first.MoneyFx(), effect) << "the one pooled effect again";
    // One showing by the first person, one by the second and one more by the first make 3, all
    // counted on the same effect.
    EXPECT_EQ(effect->particlePlays(), 3);
    world.system().Remove(first);
    EXPECT_FALSE(effect->gameObject().activeSelf());

    // A look replaced under a person in the world takes its effect with it: the person shows a new one.
    BrovanPeopleController& third = world.Person(1);
    third.ShowMoneyFx();
    auto* gone = dynamic_cast<Brovan::People::IBrovanPeopleView*>(third.BaseView());
    ASSERT_NE(gone, nullptr);
    // The look changes while the person stays in the world, so nothing has returned the effect to
    // its pool and it is still attached to the old look.
    gone->ShowVisual("02");
    world.world.Step();
    // The person must report no effect here, not a pointer to the destroyed one.
    EXPECT_EQ(third.MoneyFx(), nullptr);
    third.ShowMoneyFx();
    // Having some effect is enough: the old one is gone, and comparing with its address would
    // prove nothing.
    EXPECT_NE(third.MoneyFx(), nullptr);
    world.system().Remove(third);
}

} // namespace
} // namespace Tamsel::Brovan::Game::People
