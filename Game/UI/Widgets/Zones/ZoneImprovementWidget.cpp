/*
 * Shows one improvement as a row with its level, progress and buy button, and reports taps to a
 * listener. SetData binds the row: it clears the former binding, relinks a copied row's parts,
 * sets up the button and ends in Refresh, which can also be called alone to update the values. The
 * buttonReady flag pairs the button's Initialize with its Dispose, and Tick and Clear touch the
 * button only while it is set.
 */
#include "Game/UI/Widgets/Zones/ZoneImprovementWidget.h"

#include "Modules/Improvements/Runtime/Primary/ImprovementModel.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::UI {

ZoneImprovementWidget::ZoneImprovementWidget(const ZoneImprovementWidget& other)
    : ClonableComponent(other), nameLabel(other.nameLabel), descriptionLabel(other.descriptionLabel),
      levelLabel(other.levelLabel), progressSlider(other.progressSlider), improveButton(other.improveButton) {
    // The Refs above are copied as they are; what is remembered here lets Relink point them at the
    // copy's own parts.
    nameInCopy.Remember(other.gameObject(), other.nameLabel);
    descriptionInCopy.Remember(other.gameObject(), other.descriptionLabel);
    levelInCopy.Remember(other.gameObject(), other.levelLabel);
    progressInCopy.Remember(other.gameObject(), other.progressSlider);
    buttonInCopy.Remember(other.gameObject(), other.improveButton);
}

void ZoneImprovementWidget::Relink() {
    nameInCopy.Apply(gameObject(), nameLabel);
    descriptionInCopy.Apply(gameObject(), descriptionLabel);
    levelInCopy.Apply(gameObject(), levelLabel);
    progressInCopy.Apply(gameObject(), progressSlider);
    buttonInCopy.Apply(gameObject(), improveButton);
}

void ZoneImprovementWidget::SetData(const Brovan::Improvements::ImprovementModel& improvement, double price,
                                    std::string description, IZoneImprovementWidgetListener* rowListener) {
    // Clear comes before Relink, so a button set up by an earlier SetData is disposed through the
    // Ref it was set up with. Without it, a reused row would gain a second click handler and
    // report one tap twice.
    Clear();
    Relink();
    improvementId = improvement.Id();
    listener = rowListener;
    gameObject().SetName("ZoneImprovementWidget_" + improvement.Id());
    if (BuyButton* button = improveButton.Get()) {
        button->gameObject().SetName(BUTTON_PREFIX + improvement.StatToImprove());
        button->Initialize();
        button->SetCurrencyType(BuyButton::eCurrencyType::MONEY);
        buttonReady = true;
        button->onClick.AddListener([this] {
            if (listener) listener->OnImproveButtonClicked(*this);
        });
    }
    Refresh(improvement, price, std::move(description));
}

void ZoneImprovementWidget::Refresh(const Brovan::Improvements::ImprovementModel& improvement, double price,
                                    std::string description) {
    const bool atMax = improvement.IsAtMaxLevel();
    if (Platform::UI::Text* label = nameLabel.Get()) label->text = improvement.Name();
    if (Platform::UI::Text* label = descriptionLabel.Get()) label->text = std::move(description);
    // Level 3 with a maxLevel of 10 reads "3/10". At the top level a fixed text replaces it, and
    // the slider and button below are hidden.
    if (Platform::UI::Text* label = levelLabel.Get())
        label->text =
            atMax ? Platform::Localization::Localization::GetText(MAX_KEY, "UI")
                  : std::to_string(improvement.Level()) + "/" + std::to_string(improvement.StaticModel().maxLevel);
    if (Platform::UI::Slider* slider = progressSlider.Get()) {
        slider->gameObject().SetActive(!atMax);
        slider->SetValue(improvement.Progress());
    }
    if (BuyButton* button = improveButton.Get()) {
        button->gameObject().SetActive(!atMax);
        button->SetPrice(price);
    }
}

// A button hidden at the top level gets no ticks, nor does one that SetData has not yet set up.
void ZoneImprovementWidget::Tick(float deltaTime) {
    if (BuyButton* button = improveButton.Get(); button && buttonReady && button->gameObject().activeSelf())
        button->Tick(deltaTime);
}

void ZoneImprovementWidget::Clear() {
    if (BuyButton* button = improveButton.Get(); button && buttonReady) {
        button->onClick.RemoveAllListeners();
        button->Dispose();
    }
    // These resets run even when there is no button. With the flag down, a second Clear does not
    // dispose the button again, and Tick leaves it alone until the next SetData.
    buttonReady = false;
    listener = nullptr;
    improvementId.clear();
}

} // namespace Tamsel::Brovan::Game::UI
