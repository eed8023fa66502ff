/*
 * Runs the same three checks on two informers, each paired with the listener interface it reports
 * to and the one it must ignore. The fixture builds a chain of three objects with an animator on
 * the lowest. A test places recording listeners on chosen objects, plays states and steps the
 * world. The recorders write into one shared list, so its order is the order in which they were
 * told.
 */
#include "Game/Utils/Animations/AnimationFinishedInformer.h"
#include "Game/Utils/Animations/IAnimationFinishedListener.h"
#include "packages/people/Runtime/Secondary/IPeopleAnimationEventsListener.h"
#include "Game/Utils/Animations/PeopleAnimationFinishedInformer.h"

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::Utils::Animations;
using Tamsel::People::IPeopleAnimationEventsListener;
using Platform::Engine::Animator;
using Platform::Engine::SceneObject;
using Platform::Engine::World;

// Component and listener at once, so it can be added to a scene object and found there through the
// interface. It writes down the name of the object it sits on.
template <class Listener>
class RecordingListener final : public Platform::Engine::Component, public Listener {
public:
    explicit RecordingListener(std::vector<std::string>& heard) : heard(&heard) {}
    void OnAnimationFinished() override { heard->push_back(name()); }

private:
    // Not owned: the fixture's list, shared by the recorders of a test.
    std::vector<std::string>* heard;
};

// TOtherListener is the interface of the opposite informer; a recorder of that type must stay
// silent.
template <class TInformer, class TListener, class TOtherListener>
struct Kind {
    using Informer = TInformer;
    using Listener = TListener;
    using OtherListener = TOtherListener;
};

// A character: a root, a body under it, and the animated model under the body, whose animator plays
// "Celebrate" for half a second and then goes back to "Idle"; the informer sits on "Celebrate".
template <class K>
class InformerTest : public ::testing::Test {
protected:
    InformerTest() {
        animator.AddState("Idle");
        animator.AddState("Celebrate", 0.5f, "Idle");
        animator.AddState("Wave");
        animator.AddBehaviour("Celebrate", std::make_shared<typename K::Informer>());
    }

    template <class L>
    void Listen(SceneObject& on) {
        on.AddComponent<RecordingListener<L>>(heard);
    }

    // The step after Play lets the animator enter the state before the check. A failed ASSERT
    // leaves this helper but not the test that called it.
    void Celebrate() {
        animator.Play("Celebrate");
        world.Step();
        ASSERT_EQ(animator.GetCurrentAnimatorStateInfo().name, "Celebrate");
    }

    // Must stay the first member: the objects below are created from it in declaration order, each
    // parent before its child.
    World world;
    SceneObject& root = world.CreateObject("Root");
    SceneObject& body = world.CreateObject("Body", &root);
    SceneObject& model = world.CreateObject("Model", &body);
    Animator& animator = model.AddComponent<Animator>();
    std::vector<std::string> heard;
};

using Kinds =
    ::testing::Types<Kind<AnimationFinishedInformer, IAnimationFinishedListener, IPeopleAnimationEventsListener>,
                     Kind<PeopleAnimationFinishedInformer, IPeopleAnimationEventsListener, IAnimationFinishedListener>>;
TYPED_TEST_SUITE(InformerTest, Kinds);

TYPED_TEST(InformerTest, TheListenersOnTheAnimatorsObjectHearOnceWhenTheStateIsLeft) {
    using L = typename TypeParam::Listener;
    this->template Listen<L>(this->model);
    // A second listener on the same object, so a lookup that stopped at the first one would give
    // "Model" once.
    this->template Listen<L>(this->model);
    this->template Listen<L>(this->body); // not asked: the animator's object has listeners
    this->template Listen<typename TypeParam::OtherListener>(this->model);

    this->Celebrate();
    EXPECT_TRUE(this->heard.empty()); // entering and playing say nothing
    // With the step in Celebrate() this makes 21 steps, which must stay under the state's half
    // second; the next run brings it to 36, which must pass it. Both counts depend on the world's
    // frame length.
    this->world.Run(20);
    EXPECT_TRUE(this->heard.empty());
    this->world.Run(15); // past half a second: back to Idle
    EXPECT_EQ(this->animator.GetCurrentAnimatorStateInfo().name, "Idle");
    EXPECT_EQ(this->heard, (std::vector<std::string>{"Model", "Model"}));

    this->world.Run(60); // leaving Idle is not reported
    this->animator.Play("Wave");
    this->world.Step();
    EXPECT_EQ(this->heard.size(), 2u);
}

TYPED_TEST(InformerTest, WithoutListenersOnItsObjectTheAncestorsListenersHearNearestFirst) {
    using L = typename TypeParam::Listener;
    // The root's listener is added before the body's, so the expected "Body", "Root" cannot come
    // from the order of adding.
    this->template Listen<L>(this->root);
    this->template Listen<L>(this->body);

    this->Celebrate();
    this->animator.Play("Wave"); // leaving early by another state counts too
    this->world.Step();
    EXPECT_EQ(this->heard, (std::vector<std::string>{"Body", "Root"}));
}

TYPED_TEST(InformerTest, WithNoListenerAnywhereNothingHappens) {
    this->template Listen<typename TypeParam::OtherListener>(this->model);
    // Opened before the state is entered, so that messages from entering, playing and leaving are
    // all caught.
    Platform::Engine::LogCapture log;
    this->Celebrate();
    this->world.Run(40);
    EXPECT_EQ(this->animator.GetCurrentAnimatorStateInfo().name, "Idle");
    EXPECT_TRUE(this->heard.empty());
    EXPECT_TRUE(log.Messages().empty()); // the game layer's warning goes through the silent facade
}

} // namespace
