/*
 * Steps a World frame by frame and checks tween values, callback order and lifetimes. The fixture
 * supplies the world, a float tween helper and a journal that callbacks write to. Times are chosen
 * by counting frames: 0.2 s is 12 frames, so checks on either side of an end show that it comes
 * neither early nor late. Nothing moves until the world steps, except where a test kills or
 * completes a tween directly.
 */
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Tween/Animation.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenRunner.h"
#include "Platform/Tween/Tweens.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include <string>
#include <vector>

namespace {

using namespace Platform::Tween;
using Platform::Engine::World;

class TweenTest : public ::testing::Test {
protected:
    // Frames of 1/60 s; float tween times are compared to a frame's worth.
    World world;
    // Callbacks append here, so one comparison checks their order and how often each ran.
    std::vector<std::string> journal;

    // The lambdas hold a reference, so the float must outlive every step that plays the tween.
    Tween Value(float& target, float end, float duration) {
        return Tweens::To(
            world, [&target] { return target; }, [&target](float v) { target = v; }, end, duration);
    }
};

TEST_F(TweenTest, AValueTweenStartsAtTheNextUpdateFromTheValueThenAndEndsExactlyOnItsEnd) {
    float value = 0.0f;
    int completions = 0;
    Tween tween = Value(value, 10.0f, 0.2f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    value = 4.0f; // read when it begins, not when it is made
    EXPECT_FALSE(tween.IsPlaying());
    world.Step();
    EXPECT_TRUE(tween.IsPlaying());
    // The tween takes 12 frames over the 6 units left from 4 to 10, so the first frame adds 0.5
    // and gives 4.5.
    EXPECT_NEAR(value, 4.0f + 6.0f / 12.0f, 1e-4);
    // After 11 of 12 frames the value is about 4 + 6 * 11 / 12 = 9.5, and completion must still be
    // one frame away.
    world.Run(10);
    EXPECT_LT(value, 10.0f);
    EXPECT_EQ(completions, 0);
    world.Step();
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween.IsComplete());
    // Extra frames show that a finished tween does not complete twice and leaves the runner.
    world.Run(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(TweenRunner::Of(world).ActiveCount(), 0u);
}

TEST_F(TweenTest, GameTimeTweensStopWithTheTimeScaleAndRealTimeTweensDoNot) {
    float game = 0.0f, real = 0.0f;
    Value(game, 1.0f, 0.5f);
    Value(real, 1.0f, 0.5f).SetTimeMode(TimeMode::Real);
    world.time().SetTimeScale(0.0f);
    // 40 frames are about 0.67 s, longer than both tweens, so the real-time one reaches its end
    // while the game-time one gets no time at all.
    world.Run(40);
    EXPECT_EQ(game, 0.0f);
    EXPECT_EQ(real, 1.0f);
}

TEST_F(TweenTest, EasesKeepTheirEndsAndTheBackEasesGoBeyondOnTheWay) {
    // Flash is left out because its end depends on its count: 1.7 rounds to 2 flashes, which end
    // at 0, not 1.
    for (Ease ease :
         {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InBack, Ease::OutBack, Ease::InOutBack}) {
        EXPECT_EQ(Evaluate(ease, 0.0f, 1.7f), 0.0f);
        EXPECT_FLOAT_EQ(Evaluate(ease, 1.0f, 1.7f), 1.0f);
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.25f), 0.25f);
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 1; i < 100; ++i) {
        lowest = std::min(lowest, Evaluate(Ease::InBack, i / 100.0f, 1.7f));
        highest = std::max(highest, Evaluate(Ease::OutBack, i / 100.0f, 1.7f));
    }
    // With an overshoot of 1.7, InBack is lowest near t = 0.42, at about -0.0998. OutBack mirrors
    // it and peaks at about 1.0998.
    EXPECT_LT(lowest, -0.09f);
    EXPECT_GT(highest, 1.09f);
    // A stronger bounce goes further.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f, 3.0f), Evaluate(Ease::OutBack, 0.7f, 1.7f));
}

TEST_F(TweenTest, ASequencePlaysItsItemsInTimeOrderWithIntervalsJoinsAndCallbacks) {
    float a = 0.0f, b = 0.0f;
    Sequence sequence = Sequence::Create(world);
    // The timeline is: "start" at 0, a from 0 to 0.1, b beside it from 0 to 0.2, the interval up
    // to 0.3 and "end" at 0.3.
    sequence.AppendCallback([&] { journal.push_back("start"); })
        .Append(Value(a, 1.0f, 0.1f).OnComplete([&] { journal.push_back("a"); }))
        .Join(Value(b, 1.0f, 0.2f).OnComplete([&] { journal.push_back("b"); }))
        .AppendInterval(0.1f)
        .AppendCallback([&] { journal.push_back("end"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.3f);
    EXPECT_TRUE(journal.empty()); // callbacks at the start run when it plays
    world.Step();
    EXPECT_EQ(journal, std::vector<std::string>{"start"});
    EXPECT_GT(a, 0.0f);
    EXPECT_GT(b, 0.0f);
    // Seven frames in all, about 0.117 s: past the end of a at 0.1, short of the end of b at 0.2.
    world.Run(6);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "a"}));
    // Thirteen frames, about 0.217 s: b is done, and the interval still holds back the last
    // callback.
    world.Run(6);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "a", "b"}));
    // Nineteen frames, about 0.317 s, pass the end at 0.3.
    world.Run(6);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "a", "b", "end"}));
    EXPECT_TRUE(sequence.IsComplete());
}

TEST_F(TweenTest, AFrameThatPassesSeveralItemsPlaysEachToItsEndInOrder) {
    float a = 0.0f, b = 0.0f;
    Sequence sequence = Sequence::Create(world);
    sequence.Append(Value(a, 1.0f, 0.1f).OnComplete([&] { journal.push_back("a " + std::to_string(b)); }))
        .AppendCallback([&] { journal.push_back("between"); })
        .Append(Value(b, 2.0f, 0.1f).OnComplete([&] { journal.push_back("b"); }));
    // One frame has to cover the whole 0.2 s sequence, so the cap on frame time is raised along
    // with the low frame rate.
    world.time().SetMaximumDeltaTime(5.0f);
    Platform::Engine::Application::SetTargetFrameRate(1);
    world.Step();
    // The rate is set by a static call and not on this world, so it is put back before the checks
    // to keep it from reaching other tests.
    Platform::Engine::Application::SetTargetFrameRate(-1);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    // The text "a 0.000000" records b at the moment a completed, which proves that b had not begun
    // by then.
    EXPECT_EQ(journal, (std::vector<std::string>{"a 0.000000", "between", "b"}));
}

// A sequence placed after an interval, inside a sequence inside another: the outer end comes where the float
// lengths add up, a hair before the inner sequence's own end, which is still played to the last callback.
TEST_F(TweenTest, ASequenceThatEndsFinishesTheItemsItHoldsWhateverTheirLengthsAddUpTo) {
    // Different gaps give different float roundings when the nested lengths are added, and the
    // order must hold for each.
    for (const float gap : {0.0f, 0.1f, 0.3f, 0.7f}) {
        SCOPED_TRACE(gap);
        journal.clear();
        float faded = 0.0f;
        Sequence outer = Sequence::Create(world);
        Sequence middle = Sequence::Create(world);
        Sequence inner = Sequence::Create(world);
        Sequence last = Sequence::Create(world);
        inner.AppendCallback([&] { journal.push_back("inner"); }).Append(Value(faded, 1.0f, 0.2f)).AppendCallback([&] {
            journal.push_back("inner end");
        });
        // Place reads an item's length when it is placed, so each sequence is filled before it
        // goes into the next; an empty inner would count as 0 s.
        last.Append(inner);
        middle.AppendInterval(gap).Append(last);
        outer.Append(middle).AppendCallback([&] { journal.push_back("outer end"); });
        // 90 frames are 1.5 s, well past the longest case of 0.7 + 0.2 = 0.9 s.
        world.Run(90);
        EXPECT_EQ(journal, (std::vector<std::string>{"inner", "inner end", "outer end"}));
        EXPECT_EQ(faded, 1.0f);
    }
}

TEST_F(TweenTest, ALinkedTweenDiesWithItsTargetAndKillCanCompleteFirst) {
    auto& object = world.CreateObject("Panel");
    int completions = 0;
    Tweens::Scale(object.transform(), glm::vec3(2.0f), 0.5f).OnComplete([&] { ++completions; });
    world.Run(3);
    world.Destroy(object);
    // A tween still alive would pass its 0.5 s here and count a completion; one whose link has
    // expired is marked killed and runs no completion callbacks.
    world.Run(60);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(TweenRunner::Of(world).ActiveCount(), 0u);

    float value = 0.0f;
    Tween tween = Value(value, 5.0f, 1.0f).OnComplete([&] { ++completions; });
    // No step has run yet, so Finish has to begin the tween first: it reads the start value,
    // writes the end value and then calls back.
    tween.Kill(true);
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(completions, 1);
    Tween stopped = Value(value, 0.0f, 1.0f).OnComplete([&] { ++completions; });
    world.Step();
    stopped.Kill();
    world.Run(70);
    // One frame of OutQuad from 5 towards 0 gives an eased progress of about 0.033 and a value
    // near 4.83, which must stay there after the kill.
    EXPECT_GT(value, 4.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ARotationTakesTheShorterArcAndKillingATargetStopsOnlyItsTweens) {
    auto& body = world.CreateObject("Body");
    auto& other = world.CreateObject("Other");
    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    // The same rotation with the opposite sign: the turn is still a quarter, not three.
    Tweens::Rotate(body.transform(), -quarter, 0.5f).SetEase(Ease::Linear);
    world.Run(15); // half of 30 frames
    // A turn about y carries +z to (sin, 0, cos), so atan2(x, z) reads the angle turned so far.
    const glm::vec3 halfway = body.transform().rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(glm::degrees(std::atan2(halfway.x, halfway.z)), 45.0f, 0.5f);
    world.Run(20);
    // A quaternion and its negative are the same rotation, so a dot product of -1 counts as a
    // match too.
    EXPECT_NEAR(std::abs(glm::dot(body.transform().rotation(), quarter)), 1.0f, 1e-6f);

    Tweens::Rotate(body.transform(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 1.0f);
    Tweens::Move(body.transform(), glm::vec3(1.0f), 1.0f);
    Tweens::Move(other.transform(), glm::vec3(1.0f), 1.0f);
    world.Step();
    // The rotation and the move of body are counted; the move of the other object stays active.
    EXPECT_EQ(Tweens::Kill(world, &body.transform()), 2);
    world.Step();
    EXPECT_EQ(TweenRunner::Of(world).ActiveCount(), 1u);
    EXPECT_EQ(Tweens::Kill(world, nullptr), 0);
}

TEST_F(TweenTest, AnItemGoesIntoOneSequenceBeforeItBegins) {
    float value = 0.0f;
    Platform::Engine::LogCapture log;
    Tween playing = Value(value, 1.0f, 1.0f);
    world.Step();
    Sequence first = Sequence::Create(world);
    // The step above has begun this tween, so it is refused and adds nothing to the duration of
    // first.
    first.Append(playing);
    EXPECT_TRUE(log.Contains("#Tween# An item goes into one sequence", Platform::Engine::LogType::Warning));
    Tween item = Value(value, 1.0f, 0.1f);
    first.Append(item);
    Sequence second = Sequence::Create(world);
    // Both are refused: item already belongs to first, and a sequence cannot hold itself. The
    // duration of second therefore stays 0.
    second.Append(item).Append(second);
    EXPECT_FLOAT_EQ(first.Duration(), 0.1f);
    EXPECT_FLOAT_EQ(second.Duration(), 0.0f);
}

TEST_F(TweenTest, TweensFoundByTheirIdCompleteWithTheirCallbacksOrWithoutAndAreKilledWithout) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    Sequence ui = Sequence::Create(world);
    ui.AppendCallback([&] { journal.push_back("ui start"); }).Append(Value(a, 1.0f, 1.0f)).AppendCallback([&] {
        journal.push_back("ui end");
    });
    ui.SetId("UI");
    Value(b, 1.0f, 1.0f).SetId("UI").OnComplete([&] { journal.push_back("b"); });
    Value(c, 1.0f, 1.0f).SetId("other").OnComplete([&] { journal.push_back("c"); });
    // The sequence begins in this step and runs "ui start", so completing it later must not run
    // that callback again.
    world.Step();
    // The sequence and b carry the id. The tween of a has none and is brought to its end as an
    // item of the sequence.
    EXPECT_EQ(Tweens::CompleteById(world, "UI"), 2);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"ui start", "ui end", "b"}));
    EXPECT_EQ(Tweens::KillById(world, "other"), 1);
    // 90 frames would have carried c to its end had the kill not stopped it after one frame.
    world.Run(90);
    EXPECT_LT(c, 1.0f);
    EXPECT_EQ(journal.size(), 3u) << "a killed tween runs no callbacks";

    // Completed without callbacks: the values end, nothing is called, not even the callbacks at the start.
    journal.clear();
    a = 0.0f;
    Sequence quiet = Sequence::Create(world);
    // Append returns the sequence, so this OnComplete belongs to the sequence and not to the tween
    // of a.
    quiet.AppendCallback([&] { journal.push_back("start"); }).Append(Value(a, 3.0f, 0.5f)).OnComplete([&] {
        journal.push_back("done");
    });
    // The sequence has not begun, so Finish begins it and passes the flag down to its items; the
    // tween still captures and writes its value.
    quiet.Complete(false);
    EXPECT_EQ(a, 3.0f);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(quiet.IsComplete());
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForthAndAYoyoOfEvenLoopsEndsWhereItBegan) {
    float restart = 0.0f, yoyo = 0.0f, forever = 0.0f;
    Value(restart, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2);
    Tween back = Value(yoyo, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(4, LoopType::Yoyo);
    Tween pulse = Value(forever, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    world.Run(45); // 0.75 s: the second loop, half way
    EXPECT_NEAR(restart, 0.5f, 0.02f);
    EXPECT_NEAR(yoyo, 0.5f, 0.02f) << "on its way back";
    world.Run(90); // 2.25 s
    // Two loops of 0.5 s end at 1 s and four at 2 s, so both are done by 2.25 s, and the even yoyo
    // count leaves 0.
    EXPECT_EQ(restart, 1.0f);
    EXPECT_EQ(yoyo, 0.0f);
    EXPECT_TRUE(back.IsComplete());
    EXPECT_TRUE(pulse.IsActive()) << "forever";
    EXPECT_NEAR(forever, 0.5f, 0.02f);
    // Completing a tween that loops forever ends the loop it is in: its fifth, on its way out, at its end.
    pulse.Complete();
    // The loop index is ceil(2.25 / 0.5) - 1 = 4, which is even and so runs forwards, giving 1 and
    // not 0.
    EXPECT_EQ(forever, 1.0f);
    EXPECT_TRUE(pulse.IsComplete());
}

TEST_F(TweenTest, AFlashGoesToTheEndAndBackItsCountOfTimes) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::Flash, 0.25f, 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Flash, 0.5f, 2.0f), 1.0f);
    // Here along is 0.75 * 2 = 1.5, so flash 1 is half done and, running backwards, gives 1 - 0.5.
    EXPECT_FLOAT_EQ(Evaluate(Ease::Flash, 0.75f, 2.0f), 0.5f);
    EXPECT_EQ(Evaluate(Ease::Flash, 1.0f, 2.0f), 0.0f) << "two flashes end where they began";
    EXPECT_EQ(Evaluate(Ease::Flash, 1.0f, 3.0f), 1.0f);
    float scale = 1.0f;
    Value(scale, 0.95f, 0.2f).SetEase(Ease::Flash, 2.0f);
    world.Run(6);
    // Six of 12 frames bring t to about 0.5, the peak of the first flash; the tolerance allows for
    // rounding in the summed frame times.
    EXPECT_NEAR(scale, 0.95f, 1e-3f);
    world.Run(6);
    EXPECT_EQ(scale, 1.0f);
}

TEST_F(TweenTest, APrependedItemPlaysFirstAndMovesTheOthersLater) {
    float a = 0.0f, b = 0.0f;
    Sequence sequence = Sequence::Create(world);
    sequence.Append(Value(a, 1.0f, 0.1f).OnComplete([&] { journal.push_back("a"); }))
        .AppendCallback([&] { journal.push_back("after a"); })
        .Prepend(Value(b, 1.0f, 0.2f).OnComplete([&] { journal.push_back("b"); }));
    // b now takes 0 to 0.2, a moves from 0 to 0.2 and the callback from 0.1 to 0.3.
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.3f);
    world.Run(6);
    // At about 0.1 s only b is playing, so a has not been touched.
    EXPECT_EQ(a, 0.0f);
    world.Run(20);
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a", "after a"}));
}

TEST_F(TweenTest, AnAnimationPlaysItsClipForItsLengthOfGameTime) {
    auto& object = world.CreateObject("Splash");
    auto& animation = object.AddComponent<Animation>();
    EXPECT_FALSE(animation.Play()); // no clip
    animation.clip = {"season_01", 0.5f};
    world.Step();
    EXPECT_TRUE(animation.Play());
    // 29 frames are about 0.483 s, just inside the 0.5 s clip; two more make about 0.517 s and
    // pass its end.
    world.Run(29);
    EXPECT_TRUE(animation.isPlaying());
    world.Run(2);
    EXPECT_FALSE(animation.isPlaying());
    // The call refused for want of a clip leaves no record.
    EXPECT_EQ(animation.recordedCalls(), std::vector<std::string>{"Play season_01"});
}

} // namespace
