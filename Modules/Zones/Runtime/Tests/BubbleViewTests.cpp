/*
 * Drives a BubbleView inside a small engine world and checks its scale animation, its visibility
 * and the clips it plays. The fixture builds one object with the component. The two animation
 * tests call Show or Hide and then run world frames, while the sound tests read what an
 * AudioSource recorded, without running any frames. The random source and the audio source are set
 * by the tests that need them.
 */
#include "Modules/Zones/Runtime/Primary/BubbleView.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Platform::Engine::AudioSource;
using Platform::Engine::SceneObject;
using Tamsel::Brovan::Zones::BubbleView;

class BubbleViewTest : public ::testing::Test {
protected:
    // The order of these members matters: object is made from world and bubble from object, and
    // members are initialised in the order they are declared.
    Platform::Engine::World world;
    SceneObject& object = world.CreateObject("Bubble");
    BubbleView& bubble = object.AddComponent<BubbleView>();

    // The cast drops a partial frame and the extra frame makes up for it, so at least the asked
    // time passes. With a step of 0.05, 0.12 seconds is 2.4 frames, cut to 2 and raised to 3.
    void RunSeconds(float seconds) { world.Run(static_cast<int>(seconds / static_cast<float>(world.frameStep())) + 1); }
};

TEST_F(BubbleViewTest, ShowScalesInAndHideScalesOutThenHides) {
    bubble.scaleMultiplier = 2.0f;
    // Starting inactive and at zero scale means that Show has to do both jobs itself: activate the
    // object and grow it to scaleMultiplier.
    object.transform().localScale = glm::vec3(0.0f);
    object.SetActive(false);

    bubble.Show();
    EXPECT_TRUE(object.activeSelf());
    RunSeconds(0.2f);
    EXPECT_EQ(object.transform().localScale, glm::vec3(2.0f));

    Platform::Tween::Sequence hide = bubble.Hide();
    RunSeconds(0.1f);
    // Halfway through, the object must still be active, because switching it off at the start
    // would cut the shrinking animation short.
    EXPECT_TRUE(object.activeSelf());
    RunSeconds(0.1f);
    EXPECT_TRUE(hide.IsComplete());
    EXPECT_EQ(object.transform().localScale, glm::vec3(0.0f));
    EXPECT_FALSE(object.activeSelf());
}

TEST_F(BubbleViewTest, AShowDuringAHideCompletesTheHideFirstAndEndsShown) {
    bubble.Show();
    RunSeconds(0.2f);
    Platform::Tween::Sequence hide = bubble.Hide();
    RunSeconds(0.1f);

    // No frame runs between this call and the checks, so Show itself has to finish the running
    // hide. The deactivation at the end of the hide must come before the activation by the show.
    Platform::Tween::Sequence show = bubble.Show();
    EXPECT_TRUE(hide.IsComplete());
    EXPECT_TRUE(object.activeSelf()) << "the completed hide does not leave the new show invisible";
    RunSeconds(0.2f);
    EXPECT_TRUE(show.IsComplete());
    EXPECT_EQ(object.transform().localScale, glm::vec3(1.0f));
    EXPECT_TRUE(object.activeSelf());
}

TEST_F(BubbleViewTest, EachShowPlaysAClipDrawnFromTheBoundRandomSource) {
    AudioSource& source = world.CreateObject("Speaker", &object).AddComponent<AudioSource>();
    bubble.audioSource = &source;
    bubble.audioClips = {"pop_a", "pop_b", "pop_c"};
    Platform::Engine::Random random(7);
    Platform::DI::DiContainer container;
    container.Bind<Platform::Engine::Random>().FromInstance(random);
    bubble.Inject(container);

    // A second generator with the same seed repeats the draws of the bound one. The lists match
    // only if each Show takes exactly one Next(3), an index from 0 to 2; an extra draw would shift
    // the later clips.
    Platform::Engine::Random same(7);
    std::vector<std::string> expected;
    for (int i = 0; i < 4; ++i) {
        bubble.Show();
        expected.push_back(bubble.audioClips[static_cast<std::size_t>(same.Next(3))]);
    }
    EXPECT_EQ(source.playedClips(), expected);
}

TEST_F(BubbleViewTest, WithoutASourceOrClipsItShowsSilently) {
    bubble.audioClips = {"pop"};
    bubble.Show(); // no source: nothing to play on
    AudioSource& source = object.AddComponent<AudioSource>();
    bubble.audioSource = &source;
    bubble.audioClips.clear();
    bubble.Show();
    EXPECT_TRUE(source.playedClips().empty());
    EXPECT_TRUE(object.activeSelf());
}

// The original's audioSource points at its own component, so instantiating has to redirect that
// reference to the copy's component. Checking both sources catches a copy that still plays through
// the original.
TEST_F(BubbleViewTest, ACopyPlaysOnItsOwnSource) {
    bubble.audioSource = &object.AddComponent<AudioSource>();
    bubble.audioClips = {"pop"};
    SceneObject& copy = world.Instantiate(object);
    auto* copied = copy.GetComponent<BubbleView>();
    ASSERT_NE(copied, nullptr);
    copied->Show();
    EXPECT_EQ(copy.GetComponent<AudioSource>()->playedClips(), std::vector<std::string>{"pop"});
    EXPECT_TRUE(object.GetComponent<AudioSource>()->playedClips().empty());
}

} // namespace
