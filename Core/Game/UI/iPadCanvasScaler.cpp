/*
 * Picks whether a canvas scales by screen width or by screen height, and applies it once the main
 * camera exists. OnEnable starts a routine that waits for the camera, asks MatchFor for 0 or 1 and
 * writes it to the scaler. Two flags keep later enables from starting a second routine.
 */
#include "Core/Game/UI/iPadCanvasScaler.h"

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Routines/ComponentRoutines.h"
#include "Platform/Routines/NextFrame.h"
#include "Platform/Routines/Routine.h"

namespace Tamsel::Core::UI {

using Platform::Engine::Screen;

namespace {

bool ScreenIs(int width, int height) { return Screen::width() == width && Screen::height() == height; }

// With no main camera this gives 0, which is below the tablet limit, so the aspect queries then
// answer phone.
float MainAspect() {
    const Platform::Engine::Camera* camera = Platform::Engine::Camera::main();
    return camera ? camera->aspect() : 0.0f;
}

} // namespace

// The sizes are portrait pixels, so a rotated screen is decided by aspect: 1080 x 1920 gives
// 0.5625 and 0, while 800 x 1280 gives exactly 0.625 and 1.
float iPadCanvasScaler::MatchFor(int width, int height, float aspect) {
    const auto is = [&](int w, int h) { return width == w && height == h; };
    if (is(1125, 2436) || is(1440, 2960)) return 0.0f;
    if (is(2048, 2732) || is(1668, 2388) || is(1536, 2048)) return 1.0f;
    return aspect < TABLET_ASPECT ? 0.0f : 1.0f;
}

bool iPadCanvasScaler::IsMobileAspectRatio() { return MainAspect() < TABLET_ASPECT; }
bool iPadCanvasScaler::IsTabletAspectRatio() { return MainAspect() >= TABLET_ASPECT; }
bool iPadCanvasScaler::IsiPhoneX() { return ScreenIs(1125, 2436); }
bool iPadCanvasScaler::IsGalaxy9() { return ScreenIs(1440, 2960); }
bool iPadCanvasScaler::IsiPadPro12() { return ScreenIs(2048, 2732); }
bool iPadCanvasScaler::IsiPadPro11() { return ScreenIs(1668, 2388); }
bool iPadCanvasScaler::IsiPadAir2() { return ScreenIs(1536, 2048); }

Platform::UI::CanvasScaler* iPadCanvasScaler::Scaler() {
    if (Platform::UI::CanvasScaler* named = canvasScaler.Get()) return named;
    return gameObject().GetComponent<Platform::UI::CanvasScaler>();
}

void iPadCanvasScaler::AdjustForMobile() {
    if (Platform::UI::CanvasScaler* scaler = Scaler()) scaler->matchWidthOrHeight = 0.0f;
}

void iPadCanvasScaler::AdjustForTablet() {
    if (Platform::UI::CanvasScaler* scaler = Scaler()) scaler->matchWidthOrHeight = 1.0f;
}

void iPadCanvasScaler::OnEnable() {
    if (_isSetup || _settingUp) return;
    _settingUp = true;
    // The component is passed as a parameter because the coroutine keeps its parameters; a capture
    // would die with the temporary lambda.
    Platform::Routines::StartRoutine(*this, [](iPadCanvasScaler* self) -> Platform::Routines::Routine {
        while (!Platform::Engine::Camera::main()) co_await Platform::Routines::NextFrame{};
        if (MatchFor(Screen::width(), Screen::height(), MainAspect()) == 0.0f)
            self->AdjustForMobile();
        else
            self->AdjustForTablet();
        self->_isSetup = true;
        self->_settingUp = false;
    }(this));
}

} // namespace Tamsel::Core::UI
