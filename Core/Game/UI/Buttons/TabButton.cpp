/*
 * Adds a selected state to the button and switches between two looks. A click passes through
 * OnClickDetected to Select, which stores the state, starts the animation in Switch and raises the
 * event; Deselect is left to the owner. Switch keeps its animation in _sequence and marks it with
 * _isTransitioning, which blocks clicks meanwhile.
 */
#include "Core/Game/UI/Buttons/TabButton.h"

#include "Core/Game/UI/UIAnimations.h"
#include "Platform/Engine/World.h"
#include "Platform/UI/LayoutElement.h"

namespace Tamsel::Core::UI {

using Platform::Tween::Sequence;

void TabButton::InitializeInternal() {
    // Listeners added before initialisation are lost, so owners subscribe afterwards. Only the
    // flag is reset; no look is shown here.
    onSelected.RemoveAllListeners();
    onDeselected.RemoveAllListeners();
    _isSelected = false;
}

void TabButton::DisposeInternal() {
    onSelected.RemoveAllListeners();
    onDeselected.RemoveAllListeners();
}

void TabButton::Select() {
    // Set first, so that listeners already see the new state. Calling Select again repeats the
    // animation and the event.
    _isSelected = true;
    ShowSelected();
    onSelected.Invoke(*this);
}

void TabButton::Deselect() {
    _isSelected = false;
    ShowDeselected();
    onDeselected.Invoke(*this);
}

Sequence TabButton::ShowSelected() {
    return Switch(_selectedArea, _nonSelectedArea, _nonSelectedWidth, _selectedWidth);
}

Sequence TabButton::ShowDeselected() {
    return Switch(_nonSelectedArea, _selectedArea, _selectedWidth, _nonSelectedWidth);
}

Sequence TabButton::Switch(const Platform::Engine::Ref<Platform::UI::CanvasGroup>& shown,
                           const Platform::Engine::Ref<Platform::UI::CanvasGroup>& hidden, float fromWidth,
                           float toWidth) {
    // A switch still running is finished before its handle is replaced, so two never work on the
    // same areas.
    if (_sequence.IsActive()) _sequence.Complete(true);
    _sequence = Sequence::Create(world());
    _sequence.SetLink(aliveHandle());
    _sequence.AppendCallback([this] { _isTransitioning = true; });
    // The fades and the resize are all inserted at this one time, so they run together.
    const float at = _sequence.Duration();
    if (Platform::UI::CanvasGroup* group = shown.Get())
        _sequence.Insert(at, UIAnimations::FadeIn(*group, SWITCH_SECONDS));
    if (Platform::UI::CanvasGroup* group = hidden.Get())
        _sequence.Insert(at, UIAnimations::FadeOut(*group, SWITCH_SECONDS));
    if (Platform::UI::CanvasGroup* area = _resizableArea.Get()) {
        const bool layout = area->gameObject().GetComponent<Platform::UI::LayoutElement>() != nullptr;
        _sequence.Insert(at, layout ? UIAnimations::ResizeHorizontalLayout(*area, fromWidth, toWidth, SWITCH_SECONDS)
                                    : UIAnimations::ResizeHorizontal(*area, fromWidth, toWidth, SWITCH_SECONDS));
    }
    _sequence.AppendCallback([this] { _isTransitioning = false; });
    return _sequence;
}

void TabButton::OnClickDetected() {
    // A click on the selected tab ends here, without sound or onClick.
    if (_isTransitioning || !Interactable() || _isSelected) return;
    Select();
    ButtonBase::OnClickDetected();
}

} // namespace Tamsel::Core::UI
