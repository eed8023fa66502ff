/*
 * Checks that pointer input reaches components frame by frame and that application events reach
 * their listeners once per change. Presses and releases are queued between frames, and
 * PointerProbe records what its Update sees once the world steps. The event test needs no
 * stepping, since its listeners write to a journal while the setters run.
 */
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Platform::Engine;

// What a component's Update sees of the pointer, frame by frame: "D" down, "H" held, "U" up, "-" nothing.
class PointerProbe : public Component {
public:
    std::vector<std::string> seen;

protected:
    void Update() override {
        const Input& input = Input::Of(world());
        std::string s;
        if (input.GetPointerDown()) s += "D";
        if (input.GetPointer()) s += "H";
        if (input.GetPointerUp()) s += "U";
        seen.push_back(s.empty() ? "-" : s);
    }
};

TEST(Input, APressAndAReleaseShowInTheFrameAfterThemAndThePointerIsHeldBetween) {
    World world;
    auto& probe = world.CreateObject("Probe").AddComponent<PointerProbe>();
    Input& input = Input::Of(world);
    world.Step();
    input.PressPointer({10.0f, 20.0f});
    EXPECT_FALSE(input.GetPointer()) << "not before the next frame";
    world.Run(3);
    input.MovePointer({30.0f, 5.0f});
    input.ReleasePointer();
    world.Run(2);
    // A tap between two frames: down and up in one frame, never held.
    input.PressPointer({1.0f, 1.0f});
    input.ReleasePointer();
    world.Run(2);
    // By frame: "-" from the first Step, "DH", "H", "H" from Run(3), "U", "-" after the release,
    // then "DU", "-" for the tap.
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"-", "DH", "H", "H", "U", "-", "DU", "-"}));
    EXPECT_EQ(input.pointerPosition(), glm::vec2(1.0f, 1.0f));

    // The pointer is already up here, so this release must not disturb the press that follows.
    input.ReleasePointer();
    input.PressPointer({2.0f, 2.0f});
    input.PressPointer({3.0f, 3.0f});
    world.Run(2);
    EXPECT_EQ(probe.seen.back(), "H") << "a second press while pressed is only a move";
    EXPECT_EQ(input.pointerPosition(), glm::vec2(3.0f, 3.0f));
}

TEST(ApplicationEvents, ListenersHearChangesInOrderOnceEach) {
    World world;
    ApplicationEvents& app = ApplicationEvents::Of(world);
    std::vector<std::string> heard;
    int second = 0;
    app.AddPauseListener([&](bool paused) {
        heard.push_back(paused ? "pause" : "resume");
        // second is captured by reference, because its id is known only after the next
        // registration. On resume the id is already gone, and removing it again must do no harm.
        app.RemoveListener(second); // removed during a notice: not called for it
    });
    second = app.AddPauseListener([&](bool) { heard.push_back("second"); });
    app.AddFocusListener([&](bool focused) { heard.push_back(focused ? "focus" : "blur"); });
    app.AddQuitListener([&] { heard.push_back("quit"); });

    app.SetFocused(false);
    app.SetPaused(true);
    // Setting the state it already has tells nobody, which is why "pause" stands only once in the
    // journal.
    app.SetPaused(true);
    EXPECT_TRUE(app.isPaused());
    app.SetPaused(false);
    app.SetFocused(true);
    app.Quit();
    app.Quit();
    EXPECT_EQ(heard, (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
    EXPECT_TRUE(app.isQuitting());
}

} // namespace
