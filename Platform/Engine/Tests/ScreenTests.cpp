/*
 * Checks the defaults of the static Screen state, the clipping of its safe area and the refusal of
 * bad values.
 */
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Screen.h"

#include <gtest/gtest.h>

namespace {

using namespace Platform::Engine;

class ScreenTest : public ::testing::Test {
protected:
    // The state is shared by the whole process, so it is reset on both sides of a test.
    ScreenTest() { Screen::Reset(); }
    ~ScreenTest() override { Screen::Reset(); }
};

TEST_F(ScreenTest, AScreenIsAPhoneUntilSetAndItsSafeAreaStaysOnIt) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1920}));
    const auto before = Screen::version();

    Screen::SetResolution(1125, 2436);
    Screen::SetSafeArea({0, 102, 1125, 2202});
    EXPECT_GT(Screen::version(), before);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 102, 1125, 2202}));
    // A safe area beyond the screen is cut to it; a new size makes all of it safe again.
    Screen::SetSafeArea({-10, 100, 2000, 3000});
    // x is cut to 0 to 1125, and y runs from 100 to the screen's end at 2436, which leaves a
    // height of 2336.
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 100, 1125, 2336}));
    Screen::SetResolution(1536, 2048);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1536, 2048}));

    LogCapture log;
    Screen::SetResolution(0, 100);
    Screen::SetDpi(-1.0f);
    // Both calls are refused with an error, and the values from before stay.
    EXPECT_EQ(log.Count(LogType::Error), 2u);
    EXPECT_EQ(Screen::width(), 1536);
    EXPECT_EQ(Screen::dpi(), Screen::DefaultDpi);
}

} // namespace
