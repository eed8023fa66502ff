// The delivery worker's bubble: which document kind it shows, how the kinds take turns through the animator's
// clips, and how it follows its pivot.
#include "Game/Employees/Delivery/DeliveryWorkerDocumentsBubbleView.h"
#include "Game/Employees/Delivery/DeliveryWorkerDocumentsBubbleViewAnimationEvents.h"
#include "Modules/Zones/Runtime/Primary/DocumentBubbleView.h"
#include "Modules/Zones/Runtime/Primary/ZoneStorageSubController.h"
#include "Modules/Zones/Runtime/Tests/GameZoneTestContext.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/UI/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace Tamsel::Brovan;
using Game::Employees::DeliveryWorkerDocumentsBubbleView;
using Platform::Engine::SceneObject;

// A bubble of three kinds over a trolley of capacity 10, its animator's clips a quarter second long.
struct Bubble {
    Bubble() {
        t.Row("BOOTH", 1).capacity = {10};
        trolley = &t.Zone("BOOTH_01", "BOOTH", 1).Storage();
        SceneObject& root = world.CreateObject("Bubble");
        view = &root.AddComponent<DeliveryWorkerDocumentsBubbleView>();
        // One full turn of a kind therefore takes about 1.5 seconds: 0.25 to appear, 1.0 idle and
        // 0.25 to leave.
        view->_idleTime = 1.0f;
        SceneObject& animated = world.CreateObject("Animated");
        animated.SetParent(&root);
        animator = &animated.AddComponent<Platform::Engine::Animator>();
        animator->AddState("Shown");
        animator->AddState("Appear", 0.25f, "Shown");
        animator->AddState("Dissapear", 0.25f, "Hidden");
        animator->AddState("Hidden");
        animator->AddTransition("", "Appear", "Appear");
        animator->AddTransition("", "Dissapear", "Dissapear");
        // Both clips carry the event behaviour, since the view has to learn when a kind has
        // finished appearing and when it has finished leaving.
        for (const char* clip : {"Appear", "Dissapear"})
            animator->AddBehaviour(clip, std::make_shared<Game::Employees::DeliveryWorkerDocumentsBubbleClipEvent>());
        animated.AddComponent<Game::Employees::DeliveryWorkerDocumentsBubbleViewAnimationEvents>();
        view->_animator = animator;
        for (const char* document : {"PARALEGAL", "ARCHIVE", "DETECTIVE"}) {
            SceneObject& kind = world.CreateObject(document);
            kind.SetParent(&animated);
            auto& bubble = kind.AddComponent<Zones::DocumentBubbleView>();
            SceneObject& number = world.CreateObject("Number");
            number.SetParent(&kind);
            bubble.text = &number.AddComponent<Platform::UI::Text>();
            view->_documentBubbles.push_back({document, &bubble});
        }
        pivot = &world.CreateObject("Pivot");
        view->SetData(pivot, trolley);
    }
    void Seconds(float seconds) {
        // Counts time in frames of a sixtieth of a second. Adding 0.5 before the cut rounds to the
        // nearest frame: 0.9 seconds is 54 frames even if the float product lands just below 54.
        for (int frames = static_cast<int>(seconds * 60.0f + 0.5f); frames > 0; --frames) world.Step();
    }

    // Stands ahead of the world, so the world and the view in it are destroyed before the trolley
    // that the view was given.
    Zones::Testing::GameZoneTestContext t;
    Platform::Engine::World world;
    Zones::ZoneStorageSubController* trolley = nullptr;
    DeliveryWorkerDocumentsBubbleView* view = nullptr;
    Platform::Engine::Animator* animator = nullptr;
    SceneObject* pivot = nullptr;
};

TEST(DeliveryWorkerBubble, ShowsTheHeldKindsInTurnAndLeavesOneThatRunsOut) {
    Bubble b;
    b.trolley->TryAddElement("ARCHIVE", 2);
    b.trolley->TryAddElement("DETECTIVE", 1);
    b.view->UpdateFromStorage();
    b.view->Show();
    EXPECT_TRUE(b.view->IsActive());
    EXPECT_EQ(b.view->CurrentDocument(), "ARCHIVE") << "the first kind held";
    EXPECT_EQ(b.view->ShownAmount("ARCHIVE"), 2);
    // Amounts are kept for the kinds that are waiting as well as for the one showing.
    EXPECT_EQ(b.view->ShownAmount("DETECTIVE"), 1);
    EXPECT_EQ(b.view->ShownAmount("PARALEGAL"), 0);

    // Shown for the idle time, then the next kind held takes its turn, wrapping round.
    b.view->OnAppearAnimationFinished();
    // Still inside the idle second that began with the call above.
    b.Seconds(0.9f);
    EXPECT_EQ(b.view->CurrentDocument(), "ARCHIVE");
    // 1.4 seconds in total, past the idle second and the 0.25 of the leaving clip, so the next
    // kind has taken over.
    b.Seconds(0.5f);
    EXPECT_EQ(b.view->CurrentDocument(), "DETECTIVE");
    // At 3.0 seconds DETECTIVE has appeared, idled and left as well. PARALEGAL is passed over
    // because none is held.
    b.Seconds(1.6f);
    EXPECT_EQ(b.view->CurrentDocument(), "ARCHIVE");

    // The kind showing runs out: it leaves at once for the one left, which then stays.
    b.trolley->RemoveMaxElementsPossible("ARCHIVE", 2);
    b.view->UpdateFromStorage();
    // Long enough for one kind to leave and the next to appear, but only half the idle time, so
    // the change cannot come from an ordinary turn.
    b.Seconds(0.5f);
    EXPECT_EQ(b.view->CurrentDocument(), "DETECTIVE");
    // Two whole turns' worth of time, in which a kind that is alone has nothing to give way to.
    b.Seconds(3.0f);
    EXPECT_EQ(b.view->CurrentDocument(), "DETECTIVE");

    b.view->Hide();
    EXPECT_FALSE(b.view->IsActive());
    EXPECT_EQ(b.view->CurrentDocument(), "");
}

TEST(DeliveryWorkerBubble, FollowsItsPivotAndHidesWhenThePivotGoes) {
    Bubble b;
    b.trolley->TryAddElement("PARALEGAL", 1);
    b.pivot->transform().SetPosition(glm::vec3(1.0f, 2.0f, 3.0f));
    b.view->Show();
    b.Seconds(0.5f);
    b.pivot->transform().SetPosition(glm::vec3(4.0f, 2.0f, 0.0f));
    // A single frame is enough to catch up with the pivot.
    b.world.Step();
    // Compared exactly: the bubble takes the pivot's position as it is, without an offset or
    // smoothing.
    EXPECT_EQ(b.view->transform().position(), glm::vec3(4.0f, 2.0f, 0.0f));
    b.world.Destroy(*b.pivot);
    // Leaves time for a leaving clip of 0.25 seconds before the bubble is checked.
    b.Seconds(0.5f);
    EXPECT_FALSE(b.view->IsActive());
}

} // namespace
