/*
 * Shows one skill's state on a card and reports taps on its activate button to a listener. SetData
 * ties the card to a skill and a listener, Refresh chooses which of the cooldown, active and
 * button parts is visible, and TickInternal keeps the visible part's text or interactability
 * current between refreshes. Cards can be cloned from an original, so the copy constructor and
 * RelinkOwn work together to point a copy's refs at its own children.
 */
#include "Game/UI/Skills/ActivateSkillWidget.h"

#include "Core/Game/Utils/TimeExtensionsUtil.h"
#include "Game/Skills/UISkillAdapter.h"
#include "Modules/Skills/Runtime/Primary/SkillController.h"

namespace Tamsel::Brovan::Game::UI {

using Core::Game::Utils::TimeExtensionsUtil;

namespace {

// An empty ref is skipped, since of the fields this class adds only the button is required.
void SetActive(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

// Copied refs still name the original's children, so each one is remembered here relative to the
// original's object for RelinkOwn to apply to the copy. The listener and the click registration
// are not taken over: a copy starts with null and 0.
ActivateSkillWidget::ActivateSkillWidget(const ActivateSkillWidget& other)
    : ClonableComponent(other), _alertMessageWidget(other._alertMessageWidget), _availableIn(other._availableIn),
      _active(other._active), _availableInTimeLabel(other._availableInTimeLabel),
      _activeTimeLabel(other._activeTimeLabel), _timeIcon(other._timeIcon),
      _activateSkillButton(other._activateSkillButton) {
    const Platform::Engine::SceneObject& original = other.gameObject();
    alertInCopy.Remember(original, other._alertMessageWidget);
    availableInInCopy.Remember(original, other._availableIn);
    activeInCopy.Remember(original, other._active);
    availableInLabelInCopy.Remember(original, other._availableInTimeLabel);
    activeLabelInCopy.Remember(original, other._activeTimeLabel);
    timeIconInCopy.Remember(original, other._timeIcon);
    buttonInCopy.Remember(original, other._activateSkillButton);
}

// Called from both InitializeInternal and SetData, so a copy's refs are put right whichever of the
// two runs first.
void ActivateSkillWidget::RelinkOwn() {
    Platform::Engine::SceneObject& copy = gameObject();
    alertInCopy.Apply(copy, _alertMessageWidget);
    availableInInCopy.Apply(copy, _availableIn);
    activeInCopy.Apply(copy, _active);
    availableInLabelInCopy.Apply(copy, _availableInTimeLabel);
    activeLabelInCopy.Apply(copy, _activeTimeLabel);
    timeIconInCopy.Apply(copy, _timeIcon);
    buttonInCopy.Apply(copy, _activateSkillButton);
}

void ActivateSkillWidget::InitializeInternal() {
    SkillWidget::InitializeInternal();
    // Has to come before the button and the alert are touched, or a copy would initialise and hide
    // the original's.
    RelinkOwn();
    if (Core::UI::ButtonBase* button = _activateSkillButton.Get()) button->Initialize();
    if (AlertMessageWidget* alert = _alertMessageWidget.Get()) alert->Hide();
}

void ActivateSkillWidget::DisposeInternal() {
    if (Core::UI::ButtonBase* button = _activateSkillButton.Get()) button->Dispose();
    if (AlertMessageWidget* alert = _alertMessageWidget.Get()) alert->Hide();
    // With the listener cleared, a late click finds nobody to tell.
    _listener = nullptr;
    SkillWidget::DisposeInternal();
}

void ActivateSkillWidget::SubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = _activateSkillButton.Get())
        clickListener = button->onClick.AddListener([this] {
            // Listener and skill are read at the time of the click, so a later SetData takes
            // effect without subscribing again.
            if (_listener && Skill()) _listener->OnSkillButtonClicked(*Skill());
        });
}

void ActivateSkillWidget::UnSubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = _activateSkillButton.Get()) button->onClick.RemoveListener(clickListener);
    clickListener = 0;
}

// The skill's static model must be set, as its id is read unchecked. Without an adapter the time
// icon is hidden.
void ActivateSkillWidget::SetData(Brovan::Skills::SkillController& skill, ISkillWidgetListener* listener) {
    RelinkOwn();
    _listener = listener;
    gameObject().SetName(NAME_PREFIX + skill.Model().staticModel->id);
    SetActive(_timeIcon, skillAdapter && skillAdapter->ShouldShowTimeIcon(skill));
    SkillWidget::SetData(skill);
}

void ActivateSkillWidget::Refresh() {
    Brovan::Skills::SkillController* skill = Skill();
    if (!skill) return;
    SkillWidget::Refresh();
    const bool unlocked = skill->Model().IsUnlocked();
    // The flags exclude one another, with cooldown first: an unlocked skill that is both cooling
    // and active shows only its cooldown. A locked skill makes all of them false, which hides the
    // button too.
    const bool cooling = unlocked && skill->IsOnCooldown();
    const bool active = unlocked && !cooling && skill->IsActive();
    SetActive(_availableIn, cooling);
    SetActive(_active, active);
    if (Core::UI::ButtonBase* button = _activateSkillButton.Get()) {
        button->gameObject().SetActive(unlocked && !cooling && !active);
        button->SetInteractable(skill->CanActivate());
    }
    // Fills the label at once instead of leaving old text until the next tick; the time passed in
    // is ignored.
    TickInternal(0.0f);
}

void ActivateSkillWidget::TickInternal(float) {
    Brovan::Skills::SkillController* skill = Skill();
    if (!skill || !skill->Model().IsUnlocked()) return;
    // Tests the states in the same order as Refresh, so the text written belongs to the part that
    // Refresh would show. Switching the parts on and off is left to Refresh.
    if (skill->IsOnCooldown()) {
        if (Platform::UI::Text* label = _availableInTimeLabel.Get())
            label->text = TimeExtensionsUtil::ToShortReadableTime(skill->CooldownTimeLeft(), -1,
                                                                  TimeExtensionsUtil::TIME_UNIT::SECOND,
                                                                  TimeExtensionsUtil::TIME_UNIT::DAY);
    } else if (skill->IsActive()) {
        // Without an adapter the label keeps its earlier text.
        if (Platform::UI::Text* label = _activeTimeLabel.Get(); label && skillAdapter)
            label->text = skillAdapter->GetActiveString(*skill);
    } else if (Core::UI::ButtonBase* button = _activateSkillButton.Get()) {
        button->SetInteractable(skill->CanActivate());
    }
}

} // namespace Tamsel::Brovan::Game::UI
