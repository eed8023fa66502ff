/*
 * Builds the show and hide sequences shared by menus, using the menu's own animation or else a
 * fade of its canvas group. Both write to one sequence, and RestartSequence finishes the old one
 * before a new one starts. Each also settles the main menu by the size of the menu stack: it goes
 * before this menu appears and returns after this menu has gone. The header is raised over the
 * menu on showing and again on gaining focus.
 */
#include "Game/UI/BrovanMenu.h"

#include "Core/Game/Audio/ISoundService.h"
#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Core/Game/UI/UIAnimations.h"
#include "Game/UI/Animations/MenuAnimation.h"
#include "Game/UI/IBrovanHeader.h"
#include "Game/UI/BrovanUISystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/CanvasGroup.h"

namespace Tamsel::Brovan::Game::UI {

using Platform::Tween::Sequence;

void BrovanMenu::Inject(Platform::DI::DiContainer& container) {
    InjectDependencies(container.TryResolve<BrovanUISystem>(), container.TryResolve<Core::Audio::ISoundService>());
}

float BrovanMenu::ShowAnimationLength() const {
    const MenuAnimation* animation = _menuAnimation.Get();
    return animation ? animation->ShowAnimationLength() : 0.0f;
}

void BrovanMenu::InitializeInternal() {
    if (MenuAnimation* animation = _menuAnimation.Get()) animation->Initialize();
    if (Core::UI::ButtonBase* button = _closeButtonAlt.Get()) button->Initialize();
}

void BrovanMenu::DisposeInternal() {
    if (MenuAnimation* animation = _menuAnimation.Get()) animation->Dispose();
    if (Core::UI::ButtonBase* button = _closeButtonAlt.Get()) button->Dispose();
}

void BrovanMenu::SubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = _closeButtonAlt.Get())
        closeAltListener = button->onClick.AddListener([this] { OnAndroidBackButtonClicked(); });
}

void BrovanMenu::UnSubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = _closeButtonAlt.Get()) button->onClick.RemoveListener(closeAltListener);
    closeAltListener = 0;
}

void BrovanMenu::PlayMenuSound(const char* sound) {
    if (PlaySound() && _soundService) _soundService->PlaySound(sound);
}

void BrovanMenu::RestartSequence() {
    // Completed with callbacks, not killed, so a show cut short by a hide still reaches its end
    // state and runs its last steps.
    if (_sequence.IsActive()) _sequence.Complete(true);
    _sequence = NewSequence();
}

Sequence BrovanMenu::ShowInternal() {
    PlayMenuSound(APPEAR_SOUND);
    // HideInstantlyInternal leaves the alpha at 0, and a menu animation need not touch this group.
    if (Platform::UI::CanvasGroup* group = canvasGroup()) group->alpha = 1.0f;
    RestartSequence();
    Core::UI::Menu* main = _uISystem ? _uISystem->MainMenu() : nullptr;
    // The size of 1 counts this menu itself, already on the stack. A menu opened over another
    // finds 2 or more and leaves the main menu alone.
    if (ShouldHideMainMenuOnShow() && main && main->IsVisible() && _uISystem->MenusStack().size() == 1)
        _sequence.Append(main->Hide());
    if (MenuAnimation* animation = _menuAnimation.Get())
        _sequence.Append(animation->Show());
    else if (Platform::UI::CanvasGroup* group = canvasGroup())
        _sequence.Append(Core::UI::UIAnimations::FadeIn(*group, FADE_DURATION));
    return _sequence;
}

Sequence BrovanMenu::HideInternal() {
    PlayMenuSound(DISAPPEAR_SOUND);
    RestartSequence();
    if (MenuAnimation* animation = _menuAnimation.Get())
        _sequence.Append(animation->Hide());
    else if (Platform::UI::CanvasGroup* group = canvasGroup())
        _sequence.Append(Core::UI::UIAnimations::FadeOut(*group, FADE_DURATION));
    Core::UI::Menu* main = _uISystem ? _uISystem->MainMenu() : nullptr;
    // This menu has to be off the stack before its hide is built, as the test is made now, not
    // when the tweens end.
    if (ShouldShowMainMenuOnHide() && main && !main->IsVisible() && _uISystem->MenusStack().empty()) {
        // A Ref rather than the raw pointer, as the main menu may be gone by the time the callback
        // runs.
        const Platform::Engine::Ref<Core::UI::Menu> shown(main);
        _sequence.Append(main->Show());
        _sequence.AppendCallback([shown] {
            if (Core::UI::Menu* menu = shown.Get()) menu->GainFocus();
        });
    }
    return _sequence;
}

void BrovanMenu::ShowInstantlyInternal() {
    gameObject().SetActive(true);
    if (Platform::UI::CanvasGroup* group = canvasGroup()) group->alpha = 1.0f;
}

void BrovanMenu::HideInstantlyInternal() {
    gameObject().SetActive(false);
    if (Platform::UI::CanvasGroup* group = canvasGroup()) group->alpha = 0.0f;
}

void BrovanMenu::RaiseHeader() {
    // A menu drawing at 100 puts the header at 101.
    if (_showHeader && _uISystem) _uISystem->Header().ChangeSortingOrder(SortingOrder() + 1);
}

void BrovanMenu::PreShow() { RaiseHeader(); }

// A menu that lay above may have raised the header to its own order, so it is brought back to this
// one's.
void BrovanMenu::GainFocusInternal() { RaiseHeader(); }

void BrovanMenu::PostHide() {
    if (!_animationsId.empty()) Platform::Tween::Tweens::CompleteById(world(), _animationsId, true);
}

} // namespace Tamsel::Brovan::Game::UI
