#pragma once

#include "Core/Game/UI/LoadingScreen.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Text.h"

#include <string>

namespace Platform::Engine {
class Random;
}
namespace Platform::UI {
class RectTransform;
}

namespace Tamsel::Core {
class KernelSettings;
class SceneModel;
} // namespace Tamsel::Core

namespace Tamsel::Core::User {
class UserModel;
}

namespace Tamsel::Game::UI {

// The boot's loading screen: the app's version, the player's id, a progress bar that follows the load of the
// game scene, and a tip that changes every few seconds. Shown by the splash step, which then enters the game
// scene through it; hidden by the step that ends the boot. An instant hide leaves it on display (opaque, its
// areas collapsed): only its animated hide takes it away.
class SplashScreen : public Core::UI::LoadingScreen {
public:
    static constexpr float AnimationSeconds = 0.2f;
    static constexpr float Bounciness = 1.7f;
    // How far to the left of its place the version area waits while the screen is hidden.
    static constexpr float VersionSlideDistance = 600.0f;
    static constexpr int GameSceneId = 1;

    Platform::Engine::Ref<Platform::UI::CanvasGroup> progressBarArea;
    Platform::Engine::Ref<Platform::UI::CanvasGroup> tipArea;
    Platform::Engine::Ref<Platform::UI::CanvasGroup> versionArea;
    // The line that bundle downloads write to.
    Platform::Engine::Ref<Platform::UI::Text> downloadingText;
    Platform::Engine::Ref<Platform::UI::Text> versionLabel;
    Platform::Engine::Ref<Platform::UI::Text> userIdLabel;
    Platform::Engine::Ref<Platform::UI::Text> tipLabel;
    // Tips are "UI_TIP_1" to "UI_TIP_<tipsCount>" of the sheet "UI".
    int tipsCount = 17;
    float secondsBetweenTips = 5.0f;
    // The scene being entered: the kernel settings' scene with id 1.
    Core::SceneModel* _sceneModel = nullptr;
    const Core::User::UserModel* userModel = nullptr;
    // The game context's random source, for the tips.
    Platform::Engine::Random* random = nullptr;

    static void DescribeFields(Platform::Fields::Fields<SplashScreen>& f) {
        Core::UI::LoadingScreen::DescribeFields(f);
        f("progressBarArea", &SplashScreen::progressBarArea);
        f("tipArea", &SplashScreen::tipArea);
        f("versionArea", &SplashScreen::versionArea);
        f("downloadingText", &SplashScreen::downloadingText);
        f("versionLabel", &SplashScreen::versionLabel);
        f("userIdLabel", &SplashScreen::userIdLabel);
        f("tipLabel", &SplashScreen::tipLabel);
        f("tipsCount", &SplashScreen::tipsCount).Min(0);
        f("secondsBetweenTips", &SplashScreen::secondsBetweenTips).Positive();
    }

    void Inject(Platform::DI::DiContainer& container) override;

    // Enters the game scene without a loading screen: the kernel loads it, and this screen shows the progress.
    void OnEnterButtonClick();

    // A tip picked at random (the same may come twice in a row).
    void PickTip();
    // The key of the tip shown; empty before the first.
    const std::string& tipKey() const { return _tipKey; }
    float secondsSinceLastTip() const { return _secondsSinceLastTip; }

protected:
    void InitializeInternal() override;
    // The progress follows the entered scene's load; the tip changes when its time is up.
    void Update() override;
    Platform::Tween::Sequence ShowInternal() override;
    Platform::Tween::Sequence HideInternal() override;
    void ShowInstantlyInternal() override;
    void HideInstantlyInternal() override;
    // The splash screen keeps its bar as it is when it shows.
    void PreShow() override {}

private:
    void ChangeTip();
    void Collapse(Platform::UI::CanvasGroup* area);
    // The version area's box, whose anchored position slides; none without one.
    Platform::UI::RectTransform* VersionBox() const;
    void PlaceVersion(float x);

    Core::KernelSettings* _kernelSettings = nullptr;
    float _secondsSinceLastTip = 0.0f;
    std::string _tipKey;
    float versionX = 0.0f;
};

} // namespace Tamsel::Game::UI
