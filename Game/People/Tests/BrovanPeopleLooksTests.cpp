#include "Game/People/BrovanPeopleVisualData.h"
#include "Game/People/BrovanPeopleVisualTemplatesService.h"
#include "Game/People/IPeopleVisualsSettings.h"
#include "Game/People/PeopleMoneyFx.h"
#include "Game/People/PeopleMoneyFxPool.h"
#include "Modules/People/Runtime/Tests/PeopleLayerTestWorld.h"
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
        return type == eBrovanPeopleType::CLIENT ? &clients : nullptr;
    }
    PeopleVisuals clients{"People/Clients", "Client_", 2};
};

// The game's visual templates over two client visuals: 01 is female, 02 male.
struct LooksWorld : Brovan::People::Testing::PeopleLayerTestWorld {
    LooksWorld() {
        for (auto [suffix, gender] :
             {std::pair{"01", eBrovanPeopleGender::FEMALE}, {"02", eBrovanPeopleGender::MALE}}) {
            Platform::Engine::SceneObject* visual =
                Platform::Engine::Templates::Of(world).Create(std::string("People/Clients/Client_") + suffix);
            visual->AddComponent<BrovanPeopleVisualData>().gender = gender;
        }
        container.Bind<Brovan::People::IPeopleVisualTemplatesService>().FromInstance(templates);
    }
    ClientVisuals visuals;
    BrovanPeopleVisualTemplatesService templates{&visuals, nullptr, nullptr, &world};
};

TEST(BrovanPeopleLooksTest, ARestoredPersonFindsItsGenderAgainFromItsVisual) {
    LooksWorld world;
    struct Case {
        int visualId;
        eBrovanPeopleGender gender;
    };
    for (const Case& c : {Case{1, eBrovanPeopleGender::FEMALE}, Case{2, eBrovanPeopleGender::MALE},
                          Case{7, eBrovanPeopleGender::UNDEFINED}}) {
        Brovan::People::BrovanPeoplePersistentModel record;
        record.staticId = "CLIENT";
        record.visualId = c.visualId;
        record.nameId = 4;
        BrovanPeopleController* person = world.system().CreateController("CLIENT");
        person->LoadPersistentData(record);
        EXPECT_EQ(person->brovanModel()->gender, c.gender) << c.visualId;
        EXPECT_EQ(person->GeneratePersistentData()->visualId, c.visualId);
    }
}

TEST(BrovanPeopleLooksTest, TheMoneyEffectIsTakenOnceAndSitsOnTheAlertPoint) {
    LooksWorld world;
    Platform::Engine::SceneObject& effectTemplate = world.world.CreateObject("MoneyFx");
    effectTemplate.SetActive(false);
    effectTemplate.AddComponent<PeopleMoneyFx>();
    Platform::Engine::SceneObject& holder = world.world.CreateObject("MoneyFxs");
    PeopleMoneyFxPool pool(*effectTemplate.GetComponent<PeopleMoneyFx>(), holder, nullptr);
    world.container.Bind<Brovan::People::IPeopleMoneyFxPool>().FromInstance(pool);

    BrovanPeopleController& person = world.SpawnPerson();
    Platform::Engine::SceneObject& alert = world.world.CreateObject("pt_pos_circle");
    world.ViewOf(person).visualData.found = &alert.transform();
    world.ViewOf(person).visualData.FindAlertTransform();
    person.ShowMoneyFx();
    person.ShowMoneyFx();
    auto* effect = dynamic_cast<PeopleMoneyFx*>(person.MoneyFx());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform().parent(), &alert.transform());
    EXPECT_EQ(effect->particlePlays(), 2) << "one effect, shown twice";
    EXPECT_TRUE(effect->gameObject().activeSelf());
    world.system().Remove(person);
    EXPECT_FALSE(effect->gameObject().activeSelf()) << "back in its pool";
}

} // namespace
} // namespace Tamsel::Brovan::Game::People
