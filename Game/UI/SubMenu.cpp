/*
 * Builds the sequences that open and close a tab page. Each puts the animated part between two
 * callbacks: the first readies the page and the last settles it. The callbacks run only as the
 * sequence plays, while the animated part is created, and the page's previous one completed, as
 * soon as Show or Hide is called.
 */
#include "Game/UI/SubMenu.h"

#include "Core/Game/UI/UIAnimations.h"
#include "Platform/Tween/Tweens.h"

namespace Tamsel::Brovan::Game::UI {

using Platform::Tween::Sequence;

void SubMenu::Initialize() {
    if (MenuAnimation* animation = menuAnimation.Get()) animation->Initialize();
}

void SubMenu::Dispose() {
    if (MenuAnimation* animation = menuAnimation.Get()) animation->Dispose();
}

Sequence SubMenu::NewSequence() const {
    Sequence next = Sequence::Create(world());
    next.SetLink(aliveHandle());
    return next;
}

Sequence SubMenu::Restart(Sequence next) {
    // Completed before the assignment, which drops the handle the page holds to it.
    if (sequence.IsActive()) sequence.Complete(true);
    sequence = next;
    return sequence;
}

Sequence SubMenu::ShowInternal() {
    Sequence next = NewSequence();
    // The page's own animation wins over the plain fade; with neither, the sequence stays empty
    // and Show's two callbacks follow each other directly.
    if (MenuAnimation* animation = menuAnimation.Get())
        next.Append(animation->Show());
    else if (Platform::UI::CanvasGroup* group = canvasGroup.Get())
        next.Append(Core::UI::UIAnimations::FadeIn(*group, FADE_DURATION));
    return Restart(next);
}

Sequence SubMenu::HideInternal() {
    Sequence next = NewSequence();
    if (MenuAnimation* animation = menuAnimation.Get())
        next.Append(animation->Hide());
    else if (Platform::UI::CanvasGroup* group = canvasGroup.Get())
        next.Append(Core::UI::UIAnimations::FadeOut(*group, FADE_DURATION));
    return Restart(next);
}

Sequence SubMenu::Show() {
    Sequence show = NewSequence();
    // The page is refreshed before its object is activated, and alpha starts at 0 so that a fade
    // in begins from nothing.
    show.AppendCallback([this] {
        PreShow();
        Refresh();
        SubscribeToEvents();
        gameObject().SetActive(true);
        if (Platform::UI::CanvasGroup* group = canvasGroup.Get()) {
            group->alpha = 0.0f;
            group->interactable = false;
        }
    });
    show.Append(ShowInternal());
    show.AppendCallback([this] {
        PostShow();
        if (Platform::UI::CanvasGroup* group = canvasGroup.Get()) group->interactable = true;
    });
    return show;
}

Sequence SubMenu::Hide() {
    Sequence hide = NewSequence();
    hide.AppendCallback([this] {
        PreHide();
        UnSubscribeToEvents();
        if (Platform::UI::CanvasGroup* group = canvasGroup.Get()) group->interactable = false;
    });
    hide.Append(HideInternal());
    hide.AppendCallback([this] {
        gameObject().SetActive(false);
        // Tagged tweens are completed after the object is off, so their jump to the end is not
        // seen.
        if (!animationsId.empty()) Platform::Tween::Tweens::CompleteById(world(), animationsId, true);
        PostHide();
    });
    return hide;
}

} // namespace Tamsel::Brovan::Game::UI
