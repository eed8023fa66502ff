/*
 * Checks how person views are pooled, placed and dressed, and how an area hides a person's shadow.
 * A shared world builds a view template and a visual template in code, binds what the views need
 * and sets up a pool for clients. The tests initialize the pool first, spawn a view by type name,
 * and then show a visual on it. The shadow test goes on to move that view through a trigger area
 * and steps the physics to deliver the contacts.
 */
#include "Game/People/BrovanPeopleView.h"
#include "Game/People/BrovanPeopleViewsPoolService.h"
#include "Game/People/BrovanPeopleVisualData.h"
#include "Game/People/BrovanPeopleVisualTemplatesService.h"
#include "Game/People/IPeopleVisualsSettings.h"
#include "Game/People/ShadowActivator.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Rigidbody.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tamsel::Brovan::Game::People {
namespace {

using Brovan::People::eBrovanPeopleGender;
using Brovan::People::eBrovanPeopleType;

// Only clients have visuals, and a single one, so the visual a client draws is certain to be
// number 1.
struct ClientVisuals : IPeopleVisualsSettings {
    const PeopleVisuals* FindPeopleVisuals(eBrovanPeopleType type) const override {
        return type == eBrovanPeopleType::CLIENT ? &clients : nullptr;
    }
    PeopleVisuals clients{"People/Clients", "Client_", 1};
};

// A client view template with a body, one client visual with its points and a shadow, and the pool over them.
struct ViewsWorld {
    // The templates and bindings are made here, while the pool waits for the test to call
    // Initialize(). That lets a test listen to the log before the pools are filled.
    ViewsWorld() {
        Platform::Engine::Templates& templates = Platform::Engine::Templates::Of(world);
        Platform::Engine::SceneObject* view = templates.Create("People/Views/ClientView");
        view->AddComponent<BrovanPeopleView>().movementSpeed = 3.0f;
        Platform::Engine::SceneObject& body = world.CreateObject("Body");
        body.transform().SetParent(&view->transform(), false);
        body.AddComponent<Platform::Engine::Rigidbody>();
        Platform::Engine::SceneObject* visual = templates.Create("People/Clients/Client_01");
        visual->AddComponent<BrovanPeopleVisualData>().gender = eBrovanPeopleGender::MALE;
        // "Root" has to come first, because the other two are hung under the child found by that
        // name. The shadow therefore lies at "Root/ch_shadow", the path the shadow test looks up.
        for (const char* path : {"Root", "pt_pos_circle", "ch_shadow"}) {
            Platform::Engine::SceneObject& child = world.CreateObject(path);
            Platform::Engine::Transform* parent =
                std::string(path) == "Root" ? &visual->transform() : visual->transform().Find("Root");
            child.transform().SetParent(parent, false);
        }
        container.Bind<Platform::Engine::World>().FromInstance(world);
        container.Bind<Brovan::People::IPeopleVisualTemplatesService>().FromInstance(visualTemplates);
        // The 2 is the number of views the pool holds after Initialize().
        settings.poolsSetup.push_back({eBrovanPeopleType::CLIENT, "People/Views/ClientView", 2});
        poolService = std::make_unique<BrovanPeopleViewsPoolService>(holder, settings, container);
    }

    // The member order matters: the templates service and the holder are built from the world and
    // the container above them. Destruction runs the other way, so the pool goes before the world
    // its views live in.
    Platform::Engine::World world;
    Platform::DI::DiContainer container;
    ClientVisuals visuals;
    BrovanPeopleVisualTemplatesService visualTemplates{&visuals, nullptr, &container, &world};
    Platform::Engine::SceneObject& holder = world.CreateObject("People");
    BrovanPeopleViewsPoolService::Settings settings;
    std::unique_ptr<BrovanPeopleViewsPoolService> poolService;
};

TEST(BrovanPeopleViewsPoolServiceTest, OnePoolPerTypeWithASetupAndViewsGoBackToTheirOwn) {
    ViewsWorld world;
    std::vector<std::string> lines;
    const int id = Platform::Engine::Log::AddListener(
        [&](const Platform::Engine::LogMessage& line) { lines.push_back(line.message); });
    world.poolService->Initialize();
    Platform::Engine::Log::RemoveListener(id);
    // A type without a setup gets a log line and no pool; the pools with a setup are still made.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "No setup provided for pool of people type LAWYER"), lines.end());
    ASSERT_NE(world.holder.FindChild("CLIENT_Pool"), nullptr);
    EXPECT_EQ(world.poolService->FindPool(eBrovanPeopleType::CLIENT)->Size(), 2);

    EXPECT_EQ(world.poolService->Spawn("LAWYER"), nullptr) << "no pool";
    EXPECT_EQ(world.poolService->Spawn("client"), nullptr) << "types match exactly";
    auto* view = dynamic_cast<BrovanPeopleView*>(world.poolService->Spawn("CLIENT"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->PeopleType(), eBrovanPeopleType::CLIENT);
    // The template was given a speed of 3 in the constructor, so the value shows that the view was
    // cloned from it.
    EXPECT_EQ(view->movementSpeed, 3.0f) << "a copy of the template";
    world.poolService->Despawn(*view);
    // A returned view is switched off and not destroyed, so the pointer may still be read here.
    EXPECT_FALSE(view->gameObject().activeSelf());
    world.poolService->Dispose();
    EXPECT_EQ(world.poolService->FindPool(eBrovanPeopleType::CLIENT), nullptr);
}

TEST(BrovanPeopleViewTest, ItStandsOnItsBodyAndShowsTheVisualOfItsTypeWithItsData) {
    ViewsWorld world;
    world.poolService->Initialize();
    auto* view = dynamic_cast<BrovanPeopleView*>(world.poolService->Spawn("CLIENT"));
    ASSERT_NE(view, nullptr);
    view->Initialize(nullptr);
    view->SetPosition(glm::vec3(4.0f, 0.0f, 1.0f));
    // The position is set on the view but read from its "Body" child, the one that carries the
    // rigid body.
    Platform::Engine::Transform* body = view->transform().Find("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->position(), glm::vec3(4.0f, 0.0f, 1.0f)) << "the physics body moves";

    EXPECT_EQ(view->GetVisualId(), 1);
    // The suffix completes the template path: "People/Clients/Client_" and "01" give the template
    // made in ViewsWorld. It is the two-digit form of the id 1 above.
    view->ShowVisual("01");
    ASSERT_NE(view->Visual(), nullptr);
    ASSERT_NE(view->VisualData(), nullptr);
    EXPECT_EQ(view->VisualData()->Gender(), eBrovanPeopleGender::MALE);
    ASSERT_NE(view->VisualData()->FindAlertTransform(), nullptr);
    EXPECT_EQ(view->VisualData()->AlertTransform()->gameObject().name(), "pt_pos_circle");
    view->Hide();
    // Hide() switches off the visual and keeps it, so Show() can bring the same one back.
    EXPECT_FALSE(view->Visual()->activeSelf());
    view->Show();
    EXPECT_TRUE(view->Visual()->activeSelf());
}

TEST(ShadowActivatorTest, APersonsShadowIsHiddenInsideTheAreaAndShownAgainOutside) {
    ViewsWorld world;
    world.poolService->Initialize();
    auto* view = dynamic_cast<BrovanPeopleView*>(world.poolService->Spawn("CLIENT"));
    ASSERT_NE(view, nullptr);
    view->Initialize(nullptr);
    view->ShowVisual("01");
    // The person's collider sits on the view's own object, which moves.
    view->gameObject().AddComponent<Platform::Engine::Rigidbody>();
    view->gameObject().AddComponent<Platform::Engine::BoxCollider>();
    // The area stays at the origin, so 5 units away the person is outside and at 0.5 the boxes
    // overlap.
    view->transform().localPosition = {5, 0, 0};
    Platform::Engine::SceneObject& area = world.world.CreateObject("Lobby");
    area.AddComponent<ShadowActivator>();
    area.AddComponent<Platform::Engine::BoxCollider>().isTrigger = true;
    // A body without visual data beside it is left alone.
    Platform::Engine::SceneObject& stranger = world.world.CreateObject("Stranger");
    stranger.AddComponent<Platform::Engine::Rigidbody>();
    stranger.AddComponent<Platform::Engine::BoxCollider>();
    // Moving an object reports nothing by itself; enter and exit reach the activator when the
    // world steps.
    world.world.Step();
    Platform::Engine::Transform* shadow = view->Visual()->transform().Find("Root/ch_shadow");
    ASSERT_NE(shadow, nullptr);
    // The shadow is still on after a step with the person outside, so the change below is due to
    // entering.
    EXPECT_TRUE(shadow->gameObject().activeSelf());

    view->transform().localPosition = {0.5f, 0, 0};
    world.world.Step();
    EXPECT_FALSE(shadow->gameObject().activeSelf());
    view->transform().localPosition = {5, 0, 0};
    world.world.Step();
    EXPECT_TRUE(shadow->gameObject().activeSelf());
}

} // namespace
} // namespace Tamsel::Brovan::Game::People
