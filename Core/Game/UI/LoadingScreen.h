#pragma once

#include "Core/Game/Kernel/ILoadingScreen.h"
#include "Core/Game/UI/Menu.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/UI/Slider.h"

namespace Tamsel::Core {
class Kernel;
}

namespace Tamsel::Core::UI {

// The screen shown while a scene loads: a menu with a progress bar (a slider 0..1). Before it shows it sets
// the bar to 0; once its show has finished it tells the kernel (MarksLoadingScreenAsShown). The kernel drives
// it through its loading-screen port (kernelScreen()): shown with Show, its progress set from the scene's
// load, hidden with Hide. Its own show and hide set it opaque or transparent; the game's screens animate.
class LoadingScreen : public Menu, public Platform::DI::IInjectable {
public:
    Platform::Engine::Ref<Platform::UI::Slider> _progressBar;
    Core::Kernel* Kernel = nullptr;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        Menu::DescribeFields(f);
        f("_progressBar", &LoadingScreen::_progressBar);
    }

    LoadingScreen();
    ~LoadingScreen() override;

    void Inject(Platform::DI::DiContainer& container) override;

    // The bar's value (0 to 1; kept even without a bar).
    float Progress() const;
    void SetProgress(float value);
    void AddProgress(float progressDelta) { SetProgress(Progress() + progressDelta); }

    // The screen as the kernel's port: initialised on first use, shown and hidden with its animations.
    ILoadingScreen& kernelScreen();

protected:
    Platform::Tween::Sequence ShowInternal() override;
    Platform::Tween::Sequence HideInternal() override;
    void ShowInstantlyInternal() override;
    void HideInstantlyInternal() override;
    void PreShow() override { SetProgress(0.0f); }
    void PostShow() override;

private:
    class KernelPort;
    std::unique_ptr<KernelPort> port;
    float progress = 0.0f;
};

} // namespace Tamsel::Core::UI
