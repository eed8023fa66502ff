/*
 * Builds the splash screen's show and hide sequences and refreshes its progress and tips each
 * frame. Inject collects the collaborators, InitializeInternal reads the scene model, labels and
 * version position from them and the scene, and Update then does nothing until initialization is
 * done. The animated and instant variants share the same end positions, both worked out from
 * versionX, so initialization has to come before showing or hiding.
 */
#include "BaseGame/UI/SplashScreen.h"

#include "Core/Game/Kernel/Kernel.h"
#include "Core/Game/Kernel/KernelSettings.h"
#include "Core/Game/UI/UIAnimations.h"
#include "Core/Game/User/UserModel.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/World.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/RectTransform.h"

namespace Tamsel::Game::UI {

using Core::UI::UIAnimations;
using Platform::Tween::Sequence;

// Uses TryResolve, and the code below checks each pointer, so the screen still works in a context
// that lacks some of these bindings.
void SplashScreen::Inject(Platform::DI::DiContainer& container) {
    LoadingScreen::Inject(container);
    _kernelSettings = container.TryResolve<Core::KernelSettings>();
    userModel = container.TryResolve<Core::User::UserModel>();
    random = container.TryResolve<Platform::Engine::Random>();
}

void SplashScreen::InitializeInternal() {
    _sceneModel = _kernelSettings ? _kernelSettings->GetSceneById(GameSceneId) : nullptr;
    if (Platform::UI::Text* label = userIdLabel.Get()) label->text = userModel ? userModel->id_user : std::string();
    if (Platform::UI::Text* label = versionLabel.Get()) label->text = Platform::Engine::Application::version();
    // Taken before any hide has moved the box. Read later, it could be the hidden position, and
    // each slide would start from the wrong place.
    if (Platform::UI::RectTransform* box = VersionBox()) versionX = box->anchoredPosition().x;
    PickTip();
}

void SplashScreen::OnEnterButtonClick() {
    if (!Kernel) {
        Platform::Engine::Log::Error("#UI# The splash screen has no kernel to enter the game scene with");
        return;
    }
    Kernel->EnterScene(_sceneModel, nullptr);
}

void SplashScreen::PickTip() {
    // With no tips the key and the label are emptied, which also avoids a draw from an empty
    // range. Otherwise the upper bound is excluded: 17 tips draw from Range(1, 18).
    if (tipsCount < 1) {
        _tipKey.clear();
    } else {
        // A splash outside a composed game, whose context binds no source, draws from the engine's.
        const int n = (random ? *random : Platform::Engine::Random::Shared()).Range(1, tipsCount + 1);
        _tipKey = "UI_TIP_" + std::to_string(n);
    }
    if (Platform::UI::Text* label = tipLabel.Get())
        label->text = _tipKey.empty() ? std::string() : Platform::Localization::Localization::GetText(_tipKey, "UI");
}

void SplashScreen::Update() {
    if (!IsInitialized()) return;
    if (_sceneModel) SetProgress(_sceneModel->loadProgress);
    _secondsSinceLastTip += world().time().deltaTime();
    if (_secondsSinceLastTip >= secondsBetweenTips) {
        // Set to zero instead of subtracting the interval, so a long frame causes one change: 5 s
        // against a 2 s interval drops the other 3 s.
        _secondsSinceLastTip = 0.0f;
        ChangeTip();
    }
}

void SplashScreen::ChangeTip() {
    Sequence sequence = NewSequence();
    Platform::UI::CanvasGroup* area = tipArea.Get();
    if (area) sequence.Append(UIAnimations::BouncyScaleOut(*area, Bounciness, AnimationSeconds));
    // The text is swapped between the two scalings, while the area is shrunk away. Without a tip
    // area the callback still runs and the tip changes with no animation.
    sequence.AppendCallback([this] { PickTip(); });
    if (area) sequence.Append(UIAnimations::BouncyScaleIn(*area, Bounciness, AnimationSeconds));
}

Platform::UI::RectTransform* SplashScreen::VersionBox() const {
    Platform::UI::CanvasGroup* area = versionArea.Get();
    return area ? area->gameObject().GetComponent<Platform::UI::RectTransform>() : nullptr;
}

void SplashScreen::PlaceVersion(float x) {
    // Moves the box sideways and keeps its height.
    if (Platform::UI::RectTransform* box = VersionBox()) box->SetAnchoredPosition({x, box->anchoredPosition().y});
}

void SplashScreen::Collapse(Platform::UI::CanvasGroup* area) {
    if (area) area->transform().localScale = glm::vec3(0.0f);
}

Sequence SplashScreen::ShowInternal() {
    // Collapsed at once, before the fade begins, so the bar and tip do not appear at full size and
    // then jump to zero when their own scaling starts.
    Collapse(progressBarArea.Get());
    Collapse(tipArea.Get());
    Sequence sequence = NewSequence();
    if (Platform::UI::CanvasGroup* group = canvasGroup())
        sequence.Append(UIAnimations::FadeIn(*group, AnimationSeconds));
    if (Platform::UI::CanvasGroup* area = progressBarArea.Get())
        sequence.Append(UIAnimations::BouncyScaleIn(*area, Bounciness, AnimationSeconds));
    if (Platform::UI::CanvasGroup* area = tipArea.Get())
        sequence.Append(UIAnimations::BouncyScaleIn(*area, Bounciness, AnimationSeconds));
    // Joined to the step appended last, so it slides in alongside the tip, from versionX - 600 to
    // versionX.
    if (Platform::UI::CanvasGroup* area = versionArea.Get())
        sequence.Join(
            UIAnimations::AppearHorizontal(*area, versionX - VersionSlideDistance, versionX, AnimationSeconds));
    return sequence;
}

Sequence SplashScreen::HideInternal() {
    Sequence sequence = NewSequence();
    if (Platform::UI::CanvasGroup* area = progressBarArea.Get())
        sequence.Append(UIAnimations::BouncyScaleOut(*area, Bounciness, AnimationSeconds));
    if (Platform::UI::CanvasGroup* area = tipArea.Get())
        sequence.Join(UIAnimations::BouncyScaleOut(*area, Bounciness, AnimationSeconds));
    // Holds the opaque, emptied screen for 0.2 s between the shrinking and the fade.
    sequence.AppendInterval(AnimationSeconds);
    if (Platform::UI::CanvasGroup* group = canvasGroup())
        sequence.Append(UIAnimations::FadeOut(*group, AnimationSeconds));
    return sequence;
}

void SplashScreen::ShowInstantlyInternal() {
    // An animated hide leaves the object inactive, so it has to be activated again here.
    gameObject().SetActive(true);
    if (Platform::UI::CanvasGroup* group = canvasGroup()) group->alpha = 1.0f;
    for (Platform::UI::CanvasGroup* area : {progressBarArea.Get(), tipArea.Get()})
        if (area) area->transform().localScale = glm::vec3(1.0f);
    PlaceVersion(versionX);
}

void SplashScreen::HideInstantlyInternal() {
    // Stays opaque and active on purpose of the timeline: the areas are put where ShowInternal
    // starts them, with the version 600 to the left.
    if (Platform::UI::CanvasGroup* group = canvasGroup()) group->alpha = 1.0f;
    Collapse(progressBarArea.Get());
    Collapse(tipArea.Get());
    PlaceVersion(versionX - VersionSlideDistance);
}

} // namespace Tamsel::Game::UI
