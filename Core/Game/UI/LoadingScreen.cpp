/*
 * Shows load progress and reports to the kernel when the screen is up. The kernel works through
 * KernelPort, which forwards to the inherited Menu methods, and these call back the hooks defined
 * here. Progress lives in the slider when there is one and otherwise in the progress field.
 */
#include "Core/Game/UI/LoadingScreen.h"

#include "Core/Game/Kernel/Kernel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Slider.h"

#include <algorithm>

namespace Tamsel::Core::UI {

// Adapts the screen to ILoadingScreen. It initialises the screen before each show or hide, which
// costs nothing after the first time because Menu::Initialize returns early. The sequences that
// Show and Hide return are not kept; they play on their own.
class LoadingScreen::KernelPort final : public ILoadingScreen {
public:
    explicit KernelPort(LoadingScreen& screen) : screen(&screen) {}
    bool IsVisible() const override { return screen->IsInitialized() && screen->IsVisible(); }
    void Show() override {
        screen->Initialize();
        screen->Show();
    }
    void Hide() override {
        screen->Initialize();
        screen->Hide();
    }
    float Progress() const override { return screen->Progress(); }
    void SetProgress(float value) override { screen->SetProgress(value); }

private:
    LoadingScreen* screen;
};

LoadingScreen::LoadingScreen() : port(std::make_unique<KernelPort>(*this)) {}
// Defined here because the unique_ptr can only destroy KernelPort where that class is complete.
LoadingScreen::~LoadingScreen() = default;

void LoadingScreen::Inject(Platform::DI::DiContainer& container) { Kernel = container.TryResolve<Core::Kernel>(); }

ILoadingScreen& LoadingScreen::kernelScreen() { return *port; }

float LoadingScreen::Progress() const {
    const Platform::UI::Slider* bar = _progressBar.Get();
    return bar ? bar->value() : progress;
}

void LoadingScreen::SetProgress(float value) {
    // Values outside the range are cut off: adding 0.3 to 0.9 ends at 1.
    progress = std::clamp(value, 0.0f, 1.0f);
    if (Platform::UI::Slider* bar = _progressBar.Get()) bar->SetValue(progress);
}

// Without these the screen would keep the alpha its last instant hide left: a screen shown transparent.
Platform::Tween::Sequence LoadingScreen::ShowInternal() {
    Platform::Tween::Sequence sequence = NewSequence();
    sequence.AppendCallback([this] {
        // Done in a callback, so the object becomes active when the show plays and not when the
        // sequence is built.
        gameObject().SetActive(true);
        if (Platform::UI::CanvasGroup* group = canvasGroup()) group->alpha = 1.0f;
    });
    return sequence;
}

Platform::Tween::Sequence LoadingScreen::HideInternal() {
    Platform::Tween::Sequence sequence = NewSequence();
    // Only the alpha changes; the object stays active.
    sequence.AppendCallback([this] {
        if (Platform::UI::CanvasGroup* group = canvasGroup()) group->alpha = 0.0f;
    });
    return sequence;
}

void LoadingScreen::ShowInstantlyInternal() {
    if (Platform::UI::CanvasGroup* group = canvasGroup()) group->alpha = 1.0f;
}

void LoadingScreen::HideInstantlyInternal() {
    if (Platform::UI::CanvasGroup* group = canvasGroup()) group->alpha = 0.0f;
}

// Menu calls this after an instant show as well as an animated one, so the kernel is told in both
// cases.
void LoadingScreen::PostShow() {
    if (Kernel)
        Kernel->MarksLoadingScreenAsShown();
    else
        Platform::Engine::Log::Warning("#UI# The loading screen " + name() + " has no kernel to tell it has shown");
}

} // namespace Tamsel::Core::UI
