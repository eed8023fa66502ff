/*
 * Checks a controller that keeps a single view: the first Show makes it, later calls reuse it, and
 * freeing parks it instead of destroying it. The fixture hands each test a fresh world with a
 * template, a parent object and a controller already injected and initialised, so a test starts
 * directly with Show. The recording views supply the evidence, since they list each model they
 * were asked to show.
 */
#include "Core/Frameworks/MVC/ComponentController.h"

#include "Core/Frameworks/MVC/Tests/TestViews.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

namespace {

using namespace Tamsel::Frameworks::MVC;
using namespace Tamsel::Frameworks::MVC::Testing;
using Platform::Engine::SceneObject;
using Platform::Engine::World;

using CardController = ComponentController<CardModel, CardView>;

// Differs from ViewParent's position (3, 0, 0), so a view found here was really moved to the
// pooled position and not just left at its parent.
const glm::vec3 kParked{0.0f, -50.0f, 0.0f};

class ComponentControllerTest : public ::testing::Test {
protected:
    // Order matters: Services is bound first because a CardView resolves it when injected, and the
    // template, parent and position are set before Initialize.
    ComponentControllerTest() {
        container.Bind<Services>().AsSingle();
        templateObject.AddComponent<CardView>();
        templateObject.SetActive(false);
        viewParent.transform().SetPosition({3.0f, 0.0f, 0.0f});
        controller.ViewTemplate = templateObject.GetComponent<CardView>();
        controller.ViewParent = &viewParent;
        controller._pooledPosition = kParked;
        container.Inject(controller);
        controller.Initialize();
    }

    // The argument true includes inactive objects, so the deactivated template is counted: one
    // view made by the controller gives 2.
    std::size_t ViewCount() const { return world.FindObjectsOfType<CardView>(true).size(); }

    // Declared first because the references below are initialised from it in declaration order; it
    // is also destroyed last.
    World world;
    Platform::DI::DiContainer container;
    SceneObject& templateObject = world.CreateObject("CardTemplate");
    SceneObject& viewParent = world.CreateObject("Profile");
    CardController& controller = world.CreateObject("CardController").AddComponent<CardController>();
    CardModel first{"first"};
    CardModel second{"second"};
};

TEST_F(ComponentControllerTest, ShowMakesOneInjectedViewOnFirstUseAndUpdatesItAfterwards) {
    CardView* view = controller.Show(&first);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gameObject().parent(), &viewParent);
    EXPECT_EQ(view->transform().position(), kParked);
    EXPECT_TRUE(view->gameObject().activeSelf());
    EXPECT_EQ(view->services, &container.Resolve<Services>());

    EXPECT_EQ(controller.Show(&second), view);
    EXPECT_EQ(view->Model, &second);
    EXPECT_EQ(view->shown, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(ViewCount(), 2u); // the template and the one view
    // The function refuses every model and the view is still returned: this Find does not filter
    // its only view, unlike the one of PooledController.
    EXPECT_EQ(controller.Find([](CardModel*) { return false; }), view);
}

TEST_F(ComponentControllerTest, FreeViewOfAModelFreesOnlyTheVeryModelShown) {
    CardView* view = controller.Show(&first);
    // Same id but another address, so a comparison by id would wrongly free the view.
    CardModel lookalike{"first"};

    EXPECT_FALSE(controller.FreeView(static_cast<IModel*>(&lookalike)));
    EXPECT_TRUE(view->gameObject().activeSelf());
    EXPECT_EQ(view->Model, &first);

    EXPECT_TRUE(controller.FreeView(static_cast<IModel*>(&first)));
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_EQ(view->Model, nullptr);
}

TEST_F(ComponentControllerTest, AFreedViewIsParkedAtTheRootAndShownAgainFromThere) {
    CardView* view = controller.Show(&first);
    controller.FreeView();
    EXPECT_EQ(view->gameObject().parent(), nullptr);
    EXPECT_EQ(view->transform().position(), kParked);
    EXPECT_FALSE(view->gameObject().activeSelf());

    EXPECT_EQ(controller.Show(&second), view);
    EXPECT_TRUE(view->gameObject().activeSelf());
    EXPECT_EQ(view->gameObject().parent(), nullptr); // not moved back under ViewParent
    EXPECT_EQ(ViewCount(), 2u);
}

TEST_F(ComponentControllerTest, ShowUnderAParentPlacesTheViewAtItsOrigin) {
    SceneObject& slot = world.CreateObject("Slot");
    slot.transform().SetPosition({1.0f, 2.0f, 3.0f});
    // The slot's offset and scale make the checks telling: a local position of 0 under it gives
    // the world position (1, 2, 3), and the view's local scale must be 1 although the slot's is 2.
    slot.transform().localScale = glm::vec3(2.0f);
    CardView* view = controller.Show(&first, &slot);
    EXPECT_EQ(view->gameObject().parent(), &slot);
    EXPECT_EQ(view->transform().localPosition, glm::vec3(0.0f));
    EXPECT_EQ(view->transform().localScale, glm::vec3(1.0f));
    EXPECT_EQ(view->transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST_F(ComponentControllerTest, AModelOfAnotherTypeIsShownAsNoModel) {
    BadgeModel badge{"badge"};
    // Goes through the interface because the typed Show takes a CardModel. The failed cast gives
    // null, which the view records as "null".
    IController& untyped = controller;
    IUpdatableView<>* view = untyped.Show(&badge);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->BaseModel(), nullptr);
    EXPECT_EQ(controller.View->shown, (std::vector<std::string>{"null"}));
}

TEST_F(ComponentControllerTest, AnInitialViewIsAdoptedAndDisposeDestroysTheView) {
    SceneObject& placed = world.CreateObject("PlacedCard");
    CardView& initial = placed.AddComponent<CardView>();
    auto& adopting = world.CreateObject("Adopting").AddComponent<CardController>();
    adopting.ViewTemplate = templateObject.GetComponent<CardView>();
    adopting.InitialView = &initial;
    adopting.Initialize();

    EXPECT_EQ(adopting.Show(&first), &initial);
    // The fixture's own controller has shown nothing and so made no view; the 2 are the template
    // and the placed card.
    EXPECT_EQ(ViewCount(), 2u); // no copy made

    // A Ref can be tested after its object is gone, where the plain reference would dangle.
    Platform::Engine::Ref<SceneObject> placedRef = &placed;
    adopting.Dispose();
    world.Step();
    EXPECT_FALSE(placedRef);
    EXPECT_FALSE(adopting.View);
}

} // namespace
