/*
 * Draws investigations for the menus: type tabs with an alert count, squares with three looks,
 * progress bars and icons. SetData stores the investigation or type with its adapter, and the
 * refresh methods read both again to redraw. The square reuses the static Draw and Show of the bar
 * and icon widgets on its own parts. Tabs and squares are cloned, so their copy constructors
 * remember where each part sat in the original, and SetData first points the references at the
 * copy's own parts.
 */
#include "Game/UI/Widgets/Investigations/InvestigationWidgets.h"

#include "Game/Investigation/UIInvestigationAdapter.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationController.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationModel.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::UI {

using Brovan::Investigation::eInvestigationType;
using Brovan::Investigation::InvestigationController;
using Platform::Localization::Localization;

namespace {

// A missing sprite gives an empty name, so callers can assign the result without a check of their
// own.
std::string SpriteName(const std::shared_ptr<Platform::Engine::Sprite>& sprite) {
    return sprite ? sprite->name : std::string();
}

void SetActive(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool active) {
    if (Platform::Engine::SceneObject* shown = object.Get()) shown->SetActive(active);
}

// The names are used in scene object names, so ECONOMY gives "Tab_ECONOMY". A value outside the
// enum gives an empty string and the bare prefix.
const char* TypeName(eInvestigationType type) {
    switch (type) {
    case eInvestigationType::BROVANFIRM: return "BROVANFIRM";
    case eInvestigationType::ECONOMY: return "ECONOMY";
    case eInvestigationType::EMPLOYEE: return "EMPLOYEE";
    }
    return "";
}

} // namespace

// The references copied here still point at the original's parts. Each Remember call records the
// part relative to the original's object, for FindCopiedParts to look up later in the copy.
// Adapter and type are not copied, so a new copy counts 0 alerts until SetData. A new part needs
// all three: the initialiser, a Remember and an Apply.
InvestigationTabButton::InvestigationTabButton(const InvestigationTabButton& other)
    : ClonableComponent(other), nameLabel(other.nameLabel), icon(other.icon), tag(other.tag), alert(other.alert),
      alertLabel(other.alertLabel) {
    nameLabelInCopy.Remember(other.gameObject(), other.nameLabel);
    iconInCopy.Remember(other.gameObject(), other.icon);
    tagInCopy.Remember(other.gameObject(), other.tag);
    alertInCopy.Remember(other.gameObject(), other.alert);
    alertLabelInCopy.Remember(other.gameObject(), other.alertLabel);
}

void InvestigationTabButton::FindCopiedParts() {
    nameLabelInCopy.Apply(gameObject(), nameLabel);
    iconInCopy.Apply(gameObject(), icon);
    tagInCopy.Apply(gameObject(), tag);
    alertInCopy.Apply(gameObject(), alert);
    alertLabelInCopy.Apply(gameObject(), alertLabel);
}

void InvestigationTabButton::SetData(eInvestigationType shown, const std::string& tagSprite,
                                     const Investigation::UIInvestigationAdapter& facade) {
    // Has to run before any part is written, or the name, icon and alert would be drawn on the
    // original's parts.
    FindCopiedParts();
    type = shown;
    adapter = &facade;
    gameObject().SetName(std::string(NAME_PREFIX) + TypeName(type));
    if (Platform::UI::Text* label = nameLabel.Get())
        label->text =
            Localization::GetText(Investigation::UIInvestigationAdapter::GetInvestigationTypeNameKey(type), SHEET);
    if (Platform::UI::Image* image = icon.Get()) image->sprite = SpriteName(facade.GetInvestigationTypeIcon(type));
    if (Platform::UI::Image* image = tag.Get()) image->sprite = tagSprite;
    // Comes last because the count depends on the type and adapter stored above.
    RefreshAlert();
}

void InvestigationTabButton::RefreshAlert() {
    // Before SetData there is no adapter, which counts as 0 and hides the alert.
    const int count = adapter ? adapter->GetAvailableInvestigations(type) : 0;
    SetActive(alert, count > 0);
    if (Platform::UI::Text* label = alertLabel.Get()) label->text = std::to_string(count);
}

// Static, so that the square can draw on its own slider and label. Either may be null and is then
// skipped. The label shows the time left only while the research runs, and otherwise the adapter's
// time string for the investigation.
void InvestigationProgressBarWidget::Draw(Platform::UI::Slider* slider, Platform::UI::Text* timeLabel,
                                          const InvestigationController& investigation,
                                          const Investigation::UIInvestigationAdapter& adapter) {
    if (slider) slider->SetValue(adapter.GetInvestigationProgress(investigation));
    if (timeLabel)
        timeLabel->text = investigation.Model().InProgress ? adapter.GetInvestigationTimeLeftString(investigation)
                                                           : adapter.GetInvestigationTimeString(investigation);
}

// Does nothing before SetData or after disposal, which clears the investigation. The tick calls
// this too, so the check also covers a bar that has not been given its data yet.
void InvestigationProgressBarWidget::Refresh() {
    if (investigation && adapter) Draw(slider.Get(), timeLabel.Get(), *investigation, *adapter);
}

void InvestigationIconWidget::Show(Platform::UI::Image* icon, Platform::UI::Image* secondaryIcon,
                                   const InvestigationController& investigation,
                                   const Investigation::UIInvestigationAdapter& adapter) {
    if (icon) icon->sprite = SpriteName(adapter.GetInvestigationIcon(investigation));
    if (!secondaryIcon) return;
    const bool second = adapter.HasSecondaryIcon(investigation);
    // Switched both ways and the sprite name cleared, so a widget that is given another
    // investigation doesn't keep the previous one's second icon.
    secondaryIcon->gameObject().SetActive(second);
    secondaryIcon->sprite = second ? SpriteName(adapter.GetInvestigationSecondaryIcon(investigation)) : std::string();
}

// Works like the tab's copy constructor. The investigation, adapter, listener and click listener
// id are left at their defaults, so a copy reports no taps until it has been initialised and given
// its own data.
InvestigationSquareWidget::InvestigationSquareWidget(const InvestigationSquareWidget& other)
    : ClonableComponent(other), nameLabel(other.nameLabel), icon(other.icon), secondaryIcon(other.secondaryIcon),
      availableContent(other.availableContent), inProgressContent(other.inProgressContent),
      unlockedContent(other.unlockedContent), progressSlider(other.progressSlider), timeLabel(other.timeLabel),
      animator(other.animator) {
    const Platform::Engine::SceneObject& original = other.gameObject();
    nameLabelInCopy.Remember(original, other.nameLabel);
    iconInCopy.Remember(original, other.icon);
    secondaryIconInCopy.Remember(original, other.secondaryIcon);
    availableInCopy.Remember(original, other.availableContent);
    inProgressInCopy.Remember(original, other.inProgressContent);
    unlockedInCopy.Remember(original, other.unlockedContent);
    sliderInCopy.Remember(original, other.progressSlider);
    timeLabelInCopy.Remember(original, other.timeLabel);
    animatorInCopy.Remember(original, other.animator);
}

void InvestigationSquareWidget::FindCopiedParts() {
    Platform::Engine::SceneObject& copy = gameObject();
    nameLabelInCopy.Apply(copy, nameLabel);
    iconInCopy.Apply(copy, icon);
    secondaryIconInCopy.Apply(copy, secondaryIcon);
    availableInCopy.Apply(copy, availableContent);
    inProgressInCopy.Apply(copy, inProgressContent);
    unlockedInCopy.Apply(copy, unlockedContent);
    sliderInCopy.Apply(copy, progressSlider);
    timeLabelInCopy.Apply(copy, timeLabel);
    animatorInCopy.Apply(copy, animator);
}

void InvestigationSquareWidget::InitializeInternal() {
    // Removing the earlier listener first keeps a second initialisation from reporting each tap
    // twice.
    onClick.RemoveListener(clickListener);
    // The fields are read at the time of the tap, so a later SetData redirects taps without
    // registering again.
    clickListener = onClick.AddListener([this] {
        if (listener && investigation) listener->OnInvestigationWidgetClicked(*investigation);
    });
}

// The adapter is left set. Refresh, Tick and the click check the investigation too, so clearing
// that is enough to stop them.
void InvestigationSquareWidget::DisposeInternal() {
    onClick.RemoveListener(clickListener);
    clickListener = 0;
    investigation = nullptr;
    listener = nullptr;
}

// Keeps plain pointers, so the investigation, the adapter and the listener must stay alive while
// the square uses them. The listener may be null, and taps are then ignored.
void InvestigationSquareWidget::SetData(InvestigationController& shown,
                                        const Investigation::UIInvestigationAdapter& facade,
                                        IInvestigationWidgetEventsListener* tapped) {
    FindCopiedParts();
    investigation = &shown;
    adapter = &facade;
    listener = tapped;
    gameObject().SetName(NAME_PREFIX + shown.Id());
    if (Platform::UI::Text* label = nameLabel.Get()) label->text = facade.GetInvestigationName(shown);
    InvestigationIconWidget::Show(icon.Get(), secondaryIcon.Get(), shown, facade);
    Refresh();
}

void InvestigationSquareWidget::Refresh() {
    if (!investigation || !adapter) return;
    const auto& model = investigation->Model();
    // Available is what remains when the other two flags are both false. With InProgress true and
    // IsUnlocked false, for example, only the in-progress content is active.
    SetActive(availableContent, !model.IsUnlocked && !model.InProgress);
    SetActive(inProgressContent, model.InProgress);
    SetActive(unlockedContent, model.IsUnlocked);
    InvestigationProgressBarWidget::Draw(progressSlider.Get(), timeLabel.Get(), *investigation, *adapter);
}

// Redraws just the bar and the time, and only during research. The switch to another look when the
// research ends needs a call to Refresh.
void InvestigationSquareWidget::Tick(float) {
    if (investigation && adapter && investigation->Model().InProgress)
        InvestigationProgressBarWidget::Draw(progressSlider.Get(), timeLabel.Get(), *investigation, *adapter);
}

// Only fires the trigger; the unlocked look itself comes from Refresh.
void InvestigationSquareWidget::PlayUnlockAnimation() {
    if (Platform::Engine::Animator* shown = animator.Get()) shown->SetTrigger(UNLOCK_TRIGGER);
}

} // namespace Tamsel::Brovan::Game::UI
