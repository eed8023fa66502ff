/*
 * Two popups are filled and opened here: a lawyer's card with an optional action button, and a
 * single attribute's icon, title and description. Either controller's ShowMenu hands the data to
 * its menu first and runs the base ShowMenu last, so the popup opens with its new content. Between
 * SetData and a click the lawyer popup holds the lawyer's id rather than the lawyer, and looks it
 * up again when the button is pressed.
 */
#include "Game/UI/Lawyers/LawyerPopups.h"

#include "Game/LawyerAttributes/UILawyerAttributesAdapter.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/UI/UILawyerAdapter.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Sprite.h"

namespace Tamsel::Brovan::Game::UI {

void LawyerInfoPopup::Inject(Platform::DI::DiContainer& c) {
    BrovanMenu::Inject(c);
    container = &c;
}

Lawyers::UILawyerAdapter* LawyerInfoPopup::Adapter() const {
    return container ? container->TryResolve<Lawyers::UILawyerAdapter>() : nullptr;
}

void LawyerInfoPopup::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    // The card's attribute rows open their detail through this controller; with no container it
    // gets null.
    if (LawyerDetailInfoWidget* card = _lawyerDetailInfoWidget.Get())
        card->SetAttributePopup(container ? container->TryResolve<AttributeDetailPopupController>() : nullptr);
    if (Core::UI::ButtonBase* button = _buttonOption.Get()) button->Initialize();
}

void LawyerInfoPopup::DisposeInternal() {
    if (LawyerDetailInfoWidget* card = _lawyerDetailInfoWidget.Get()) card->Dispose();
    if (Core::UI::ButtonBase* button = _buttonOption.Get()) button->Dispose();
    // The listener is not owned: it must stay alive until it is replaced by SetData or dropped
    // here.
    listener = nullptr;
    BrovanMenu::DisposeInternal();
}

void LawyerInfoPopup::SubscribeToEventsInternal() {
    BrovanMenu::SubscribeToEventsInternal();
    // The lambda captures this popup, so the handle is kept for UnSubscribeToEventsInternal to
    // take it off again.
    if (Core::UI::ButtonBase* button = _buttonOption.Get())
        optionListener = button->onClick.AddListener([this] { OnOptionClicked(); });
}

void LawyerInfoPopup::UnSubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = _buttonOption.Get()) button->onClick.RemoveListener(optionListener);
    optionListener = 0;
    BrovanMenu::UnSubscribeToEventsInternal();
}

void LawyerInfoPopup::SetData(const Lawyers::LawyerController& lawyer, const std::string& optionText,
                              ILawyerInfoPopupListener* optionListenerGiven, bool compare,
                              const Lawyers::LawyerController* lawyerToCompare) {
    // The id is what a later click works from; see OnOptionClicked.
    lawyerId = lawyer.Id();
    if (LawyerDetailInfoWidget* card = _lawyerDetailInfoWidget.Get()) {
        card->SetComparisonLawyerReference(compare, lawyerToCompare);
        card->SetLawyer(lawyer, Adapter());
    }
    listener = optionListenerGiven;
    const bool option = !optionText.empty();
    if (Platform::Engine::SceneObject* zone = _optionZone.Get()) zone->SetActive(option);
    // With an empty text the zone is already hidden, so the label and button keep their former
    // state unseen.
    if (!option) return;
    if (Platform::UI::Text* label = _buttonText.Get()) label->text = optionText;
    if (Core::UI::ButtonBase* button = _buttonOption.Get()) {
        button->Dispose();
        button->Initialize();
    }
}

void LawyerInfoPopup::OnOptionClicked() {
    Lawyers::UILawyerAdapter* adapter = Adapter();
    // The lawyer shown may have been fired since.
    Lawyers::LawyerController* lawyer = adapter ? adapter->FindHiredLawyer(lawyerId) : nullptr;
    // A null listener, a missing adapter or an id no longer found ends the click without a call.
    if (listener && lawyer) listener->OnOptionClicked(*lawyer);
}

void LawyerInfoPopupController::ShowMenu(const Lawyers::LawyerController& lawyer, const std::string& optionText,
                                         ILawyerInfoPopupListener* listener, bool compare,
                                         const Lawyers::LawyerController* lawyerToCompare) {
    if (menu) menu->SetData(lawyer, optionText, listener, compare, lawyerToCompare);
    MenuController<LawyerInfoPopup>::ShowMenu();
}

void LawyerInfoPopupController::TryHide() {
    if (menu && menu->IsVisible()) HideMenu();
}

void AttributeDetailPopup::SetData(const std::string& icon, const std::string& title, const std::string& description) {
    if (Platform::UI::Image* image = _icon.Get()) image->sprite = icon;
    if (Platform::UI::Text* label = _title.Get()) label->text = title;
    if (Platform::UI::Text* label = _description.Get()) label->text = description;
}

void AttributeDetailPopupController::Inject(Platform::DI::DiContainer& c) {
    MenuController<AttributeDetailPopup>::Inject(c);
    container = &c;
}

void AttributeDetailPopupController::ShowMenu(const Brovan::LawyerAttributes::UIAttributeModel& model) {
    const auto* attributes = container ? container->TryResolve<Lawyers::UILawyerAttributesAdapter>() : nullptr;
    if (menu && attributes) {
        const auto sprite = attributes->GetAttributeIcon(model);
        // The name of the sprite found wins; without one the row's own icon name is passed on.
        menu->SetData(sprite ? sprite->name : model.icon, attributes->GetAttributeTitle(model),
                      attributes->GetAttributeDescription(model));
    }
    // Runs even when the adapter is missing; the popup then opens with the content it had before.
    MenuController<AttributeDetailPopup>::ShowMenu();
}

} // namespace Tamsel::Brovan::Game::UI
