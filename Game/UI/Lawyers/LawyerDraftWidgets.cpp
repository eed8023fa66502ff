#include "Game/UI/Lawyers/LawyerDraftWidgets.h"

#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/UI/UILawyerAdapter.h"
#include "Modules/Zones/Runtime/Secondary/ILawyerOffice.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"

namespace Tamsel::Brovan::Game::UI {

LawyerDetailInfoWidget::LawyerDetailInfoWidget(const LawyerDetailInfoWidget& other)
    : ClonableComponent(other), portraitImage(other.portraitImage), nameLabel(other.nameLabel),
      rarityLabel(other.rarityLabel), salaryLabel(other.salaryLabel) {
    portraitInCopy.Remember(other.gameObject(), other.portraitImage);
    nameInCopy.Remember(other.gameObject(), other.nameLabel);
    rarityInCopy.Remember(other.gameObject(), other.rarityLabel);
    salaryInCopy.Remember(other.gameObject(), other.salaryLabel);
}

void LawyerDetailInfoWidget::Relink() {
    portraitInCopy.Apply(gameObject(), portraitImage);
    nameInCopy.Apply(gameObject(), nameLabel);
    rarityInCopy.Apply(gameObject(), rarityLabel);
    salaryInCopy.Apply(gameObject(), salaryLabel);
}

void LawyerDetailInfoWidget::SetLawyer(const Lawyers::LawyerController& lawyer,
                                       const Lawyers::UILawyerAdapter* adapter) {
    Relink();
    lawyerId = lawyer.Id();
    if (Platform::UI::Text* label = nameLabel.Get()) label->text = lawyer.GetName();
    if (!adapter) return;
    if (Platform::UI::Image* image = portraitImage.Get())
        image->sprite = Lawyers::UILawyerAdapter::GetLawyerPortraitName(lawyer);
    if (Platform::UI::Text* label = rarityLabel.Get()) label->text = adapter->GetLawyerRarityText(lawyer);
    if (Platform::UI::Text* label = salaryLabel.Get())
        label->text = adapter->GetHourlySalaryFormatted(adapter->GetLawyerBaseSalary(lawyer));
}

LawyerDetailStaffWidget::LawyerDetailStaffWidget(const LawyerDetailStaffWidget& other)
    : ClonableComponent(other), nameLabel(other.nameLabel), officeLabel(other.officeLabel),
      actionButton(other.actionButton), actionLabel(other.actionLabel) {
    nameInCopy.Remember(other.gameObject(), other.nameLabel);
    officeInCopy.Remember(other.gameObject(), other.officeLabel);
    actionButtonInCopy.Remember(other.gameObject(), other.actionButton);
    actionLabelInCopy.Remember(other.gameObject(), other.actionLabel);
}

void LawyerDetailStaffWidget::Relink() {
    nameInCopy.Apply(gameObject(), nameLabel);
    officeInCopy.Apply(gameObject(), officeLabel);
    actionButtonInCopy.Apply(gameObject(), actionButton);
    actionLabelInCopy.Apply(gameObject(), actionLabel);
}

void LawyerDetailStaffWidget::SetData(const Lawyers::LawyerController& lawyer, const std::string& actionText,
                                      ILawyerDetailStaffWidgetListener* widgetListener) {
    Clear();
    Relink();
    lawyerId = lawyer.Id();
    listener = widgetListener;
    if (Platform::UI::Text* label = nameLabel.Get()) label->text = lawyer.GetName();
    if (Platform::UI::Text* label = officeLabel.Get()) {
        Brovan::Zones::ILawyerOffice* office = lawyer.Office();
        label->text = office ? office->Zone().Model().id : "";
    }
    if (Platform::UI::Text* label = actionLabel.Get()) label->text = actionText;
    if (Core::UI::ButtonBase* button = actionButton.Get()) {
        button->Initialize();
        buttonReady = true;
        clickListener = button->onClick.AddListener([this] {
            if (listener) listener->OnLawyerClicked(*this);
        });
    }
}

void LawyerDetailStaffWidget::Clear() {
    if (Core::UI::ButtonBase* button = actionButton.Get(); button && buttonReady) {
        button->onClick.RemoveListener(clickListener);
        button->Dispose();
    }
    buttonReady = false;
    clickListener = 0;
    listener = nullptr;
}

} // namespace Tamsel::Brovan::Game::UI
