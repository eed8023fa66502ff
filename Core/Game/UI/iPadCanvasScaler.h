#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/CanvasScaler.h"

namespace Tamsel::Core::UI {

// Fits an authored canvas to the device once: phones match the screen's width, tablets its height. Known
// screens decide by their size; any other by the main camera's aspect (width over height, below 0.625 a
// phone). Waits, a frame at a time, for a main camera; later enables change nothing.
class iPadCanvasScaler : public Platform::Engine::Component {
public:
    static constexpr float TABLET_ASPECT = 0.625f;

    Platform::Engine::Ref<Platform::UI::CanvasScaler> canvasScaler;

    static void DescribeFields(Platform::Fields::Fields<iPadCanvasScaler>& f) {
        f("canvasScaler", &iPadCanvasScaler::canvasScaler);
    }

    void OnEnable() override;

    // 0 (width) or 1 (height) for a screen of that size whose main camera has that aspect.
    static float MatchFor(int width, int height, float aspect);

    static bool IsMobileAspectRatio();
    static bool IsTabletAspectRatio();
    static bool IsiPhoneX();
    static bool IsGalaxy9();
    static bool IsiPadPro12();
    static bool IsiPadPro11();
    static bool IsiPadAir2();
    void AdjustForMobile();
    void AdjustForTablet();

    bool IsSetUp() const { return _isSetup; }

private:
    // The scaler named, else the one on this object.
    Platform::UI::CanvasScaler* Scaler();

    bool _isSetup = false;
    bool _settingUp = false;
};

} // namespace Tamsel::Core::UI
