/*
 * Fills the three widgets that present a lawyer: an attribute row, a detail page and a staff
 * entry. Each can be copied from a template, so the copy constructors remember where the child
 * references sit in the original, and Relink later points the copy at its own children. The fill
 * methods relink before they write anything. A page hands its attributes to the rows already lying
 * under its parent object. Clicks are subscribed during a fill and released in Clear, which also
 * runs at the start of the next fill, so a reused widget does not answer one click twice.
 */
#include "Game/UI/Lawyers/LawyerDraftWidgets.h"

#include "Game/Lawyers/LawyerController.h"
#include "Game/LawyerAttributes/UILawyerAttributesAdapter.h"
#include "Game/Lawyers/LawyerModel.h"
#include "Game/Lawyers/UI/UILawyerAdapter.h"
#include "Game/UI/Lawyers/LawyerPopups.h"
#include "Modules/Zones/Runtime/Secondary/ILawyerOffice.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"

namespace Tamsel::Brovan::Game::UI {

// The copied references still point at the original's children, and Remember notes the place of
// each one under the original object. The row's model, popup and click subscription are not taken
// over, so a copy answers no clicks until its own SetData.
LawyerAttributeWidget::LawyerAttributeWidget(const LawyerAttributeWidget& other)
    : ClonableComponent(other), iconImage(other.iconImage), titleLabel(other.titleLabel), valueLabel(other.valueLabel),
      compareLabel(other.compareLabel), infoButton(other.infoButton) {
    iconInCopy.Remember(other.gameObject(), other.iconImage);
    titleInCopy.Remember(other.gameObject(), other.titleLabel);
    valueInCopy.Remember(other.gameObject(), other.valueLabel);
    compareInCopy.Remember(other.gameObject(), other.compareLabel);
    infoInCopy.Remember(other.gameObject(), other.infoButton);
}

// Without this step a copy would write its texts into the template. It uses the widget's own
// object, so the children must be in place by the time it runs.
void LawyerAttributeWidget::Relink() {
    iconInCopy.Apply(gameObject(), iconImage);
    titleInCopy.Apply(gameObject(), titleLabel);
    valueInCopy.Apply(gameObject(), valueLabel);
    compareInCopy.Apply(gameObject(), compareLabel);
    infoInCopy.Apply(gameObject(), infoButton);
}

void LawyerAttributeWidget::SetData(const Brovan::LawyerAttributes::UIAttributeModel& row, const std::string& compared,
                                    const Lawyers::UILawyerAttributesAdapter& attributes,
                                    AttributeDetailPopupController* detailPopup) {
    // Clear goes first, while infoButton is still the reference the last subscription was made on;
    // Relink may then change it.
    Clear();
    Relink();
    // Kept in the widget because the click comes later, when the list of rows that SetLawyer built
    // is gone.
    model = row;
    popup = detailPopup;
    if (Platform::UI::Image* icon = iconImage.Get()) icon->sprite = row.icon;
    if (Platform::UI::Text* title = titleLabel.Get()) title->text = attributes.GetAttributeTitle(row);
    if (Platform::UI::Text* value = valueLabel.Get()) value->text = attributes.GetAttributeValueFormatted(row);
    if (Platform::UI::Text* label = compareLabel.Get()) {
        label->text = compared;
        // An empty text means that nobody is compared, and it hides the whole label object.
        label->gameObject().SetActive(!compared.empty());
    }
    if (Core::UI::ButtonBase* button = infoButton.Get()) {
        button->Initialize();
        buttonReady = true;
        // The callback holds a bare this, so Clear has to run before the widget is destroyed.
        clickListener = button->onClick.AddListener([this] {
            if (popup) popup->ShowMenu(model);
        });
    }
}

void LawyerAttributeWidget::Clear() {
    // buttonReady limits this to a button that this widget initialized itself, so clearing twice,
    // or before the first fill, does nothing to it.
    if (Core::UI::ButtonBase* button = infoButton.Get(); button && buttonReady) {
        button->onClick.RemoveListener(clickListener);
        button->Dispose();
    }
    buttonReady = false;
    clickListener = 0;
    popup = nullptr;
}

// Each child reference is remembered except attributePopup, which is copied as it is: all pages
// made from one template open the same popup.
LawyerDetailInfoWidget::LawyerDetailInfoWidget(const LawyerDetailInfoWidget& other)
    : ClonableComponent(other), portraitImage(other.portraitImage), nameLabel(other.nameLabel),
      rarityLabel(other.rarityLabel), salaryLabel(other.salaryLabel), rarityTab(other.rarityTab),
      gradientImage(other.gradientImage), patternImage(other.patternImage), seasonalIcon(other.seasonalIcon),
      attributesParent(other.attributesParent), attributePopup(other.attributePopup) {
    portraitInCopy.Remember(other.gameObject(), other.portraitImage);
    nameInCopy.Remember(other.gameObject(), other.nameLabel);
    rarityInCopy.Remember(other.gameObject(), other.rarityLabel);
    salaryInCopy.Remember(other.gameObject(), other.salaryLabel);
    rarityTabInCopy.Remember(other.gameObject(), other.rarityTab);
    gradientInCopy.Remember(other.gameObject(), other.gradientImage);
    patternInCopy.Remember(other.gameObject(), other.patternImage);
    seasonalInCopy.Remember(other.gameObject(), other.seasonalIcon);
    rowsInCopy.Remember(other.gameObject(), other.attributesParent);
}

void LawyerDetailInfoWidget::Relink() {
    portraitInCopy.Apply(gameObject(), portraitImage);
    nameInCopy.Apply(gameObject(), nameLabel);
    rarityInCopy.Apply(gameObject(), rarityLabel);
    salaryInCopy.Apply(gameObject(), salaryLabel);
    rarityTabInCopy.Apply(gameObject(), rarityTab);
    gradientInCopy.Apply(gameObject(), gradientImage);
    patternInCopy.Apply(gameObject(), patternImage);
    seasonalInCopy.Apply(gameObject(), seasonalIcon);
    rowsInCopy.Apply(gameObject(), attributesParent);
}

// Only stores the wish, so call it before SetLawyer, which reads it. The flag without a lawyer
// compares nothing. The id is kept instead of the pointer, and -1 stands for nobody.
void LawyerDetailInfoWidget::SetComparisonLawyerReference(bool shouldCompare,
                                                          const Lawyers::LawyerController* lawyerToCompare) {
    compare = shouldCompare && lawyerToCompare;
    comparedId = lawyerToCompare ? lawyerToCompare->Id() : -1;
}

namespace {

// The compared lawyer's row of the same title, as text; empty when it has none.
std::string ComparedValue(const std::vector<Brovan::LawyerAttributes::UIAttributeModel>& compared,
                          const Brovan::LawyerAttributes::UIAttributeModel& row,
                          const Lawyers::UILawyerAttributesAdapter& attributes) {
    // Rows are matched by title, not by position, because two lawyers need not have the same
    // attributes in the same order.
    for (const auto& other : compared)
        if (other.title == row.title) return attributes.GetAttributeValueFormatted(other);
    // A dash, not an empty text, because the row hides its compare label when the text is empty.
    // An attribute the compared lawyer lacks thus still shows as compared.
    return "-";
}

} // namespace

void LawyerDetailInfoWidget::SetLawyer(const Lawyers::LawyerController& lawyer,
                                       const Lawyers::UILawyerAdapter* adapter) {
    Relink();
    lawyerId = lawyer.Id();
    if (Platform::UI::Text* label = nameLabel.Get()) label->text = lawyer.GetName();
    const Lawyers::LawyerModel* model = lawyer.Lawyer();
    // A lawyer without a model counts as not seasonal, and so does one whose season is empty.
    if (Platform::Engine::SceneObject* icon = seasonalIcon.Get()) icon->SetActive(model && !model->season.empty());
    // Without an adapter only the id, the name and the seasonal icon are updated; everything below
    // needs it for its values.
    if (!adapter) return;
    if (Platform::UI::Image* image = portraitImage.Get())
        image->sprite = Lawyers::UILawyerAdapter::GetLawyerPortraitName(lawyer);
    if (Platform::UI::Image* image = gradientImage.Get())
        image->sprite = Lawyers::UILawyerAdapter::GetLawyerGradientName(lawyer);
    if (Platform::UI::Image* image = patternImage.Get())
        image->color = Platform::Engine::ToColor32(adapter->GetLawyerPatternColor(lawyer));
    if (Platform::UI::Image* image = rarityTab.Get())
        image->color = Platform::Engine::ToColor32(adapter->GetRarityTabColor(lawyer));
    if (Platform::UI::Text* label = rarityLabel.Get()) label->text = adapter->GetLawyerRarityText(lawyer);
    if (Platform::UI::Text* label = salaryLabel.Get())
        label->text = adapter->GetHourlySalaryFormatted(adapter->GetLawyerBaseSalary(lawyer));
    Platform::Engine::SceneObject* parent = attributesParent.Get();
    if (!parent) return;
    const Lawyers::UILawyerAttributesAdapter& attributes = adapter->Attributes();
    const auto rows = adapter->GetListOfAttributes(lawyer, true);
    // Looked up afresh at each fill. If the lawyer is no longer among the hired, this is null, the
    // rows get empty texts and the comparison disappears.
    const Lawyers::LawyerController* compared = compare ? adapter->FindHiredLawyer(comparedId) : nullptr;
    const auto comparedRows = compared ? adapter->GetListOfAttributes(*compared, true)
                                       : std::vector<Brovan::LawyerAttributes::UIAttributeModel>();
    std::size_t shown = 0;
    // The argument true includes inactive rows. An earlier fill may have hidden some, and they
    // must be found again when this lawyer has more attributes. With 4 rows and 3 attributes,
    // shown runs from 0 to 3: the first three rows are filled, the fourth fails 3 < 3 and is
    // hidden. Attributes beyond the number of rows are not shown.
    for (LawyerAttributeWidget* row : parent->GetComponentsInChildren<LawyerAttributeWidget>(true)) {
        const bool used = shown < rows.size();
        row->gameObject().SetActive(used);
        if (used) {
            row->SetData(rows[shown], compared ? ComparedValue(comparedRows, rows[shown], attributes) : std::string(),
                         attributes, attributePopup);
            ++shown;
        } else {
            // A hidden row also gives up its click subscription and its popup pointer.
            row->Clear();
        }
    }
}

void LawyerDetailInfoWidget::Dispose() {
    // A page that was never filled may still refer to the template's rows; relinking first makes
    // the loop clear its own.
    Relink();
    if (Platform::Engine::SceneObject* parent = attributesParent.Get())
        for (LawyerAttributeWidget* row : parent->GetComponentsInChildren<LawyerAttributeWidget>(true)) row->Clear();
}

// The lawyer id, the listener and the subscriptions stay behind with the original; a copy gets its
// own in SetData.
LawyerDetailStaffWidget::LawyerDetailStaffWidget(const LawyerDetailStaffWidget& other)
    : ClonableComponent(other), nameLabel(other.nameLabel), officeLabel(other.officeLabel),
      actionButton(other.actionButton), actionLabel(other.actionLabel), infoButton(other.infoButton) {
    infoButtonInCopy.Remember(other.gameObject(), other.infoButton);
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
    infoButtonInCopy.Apply(gameObject(), infoButton);
}

void LawyerDetailStaffWidget::SetData(const Lawyers::LawyerController& lawyer, const std::string& actionText,
                                      ILawyerDetailStaffWidgetListener* widgetListener) {
    // Clear also drops the old listener, so the new one may only be stored after it.
    Clear();
    Relink();
    lawyerId = lawyer.Id();
    listener = widgetListener;
    if (Platform::UI::Text* label = nameLabel.Get()) label->text = lawyer.GetName();
    if (Platform::UI::Text* label = officeLabel.Get()) {
        Brovan::Zones::ILawyerOffice* office = lawyer.Office();
        // Shows the id of the office's zone, and an empty text for a lawyer without an office.
        label->text = office ? office->Zone().Model().id : "";
    }
    if (Platform::UI::Text* label = actionLabel.Get()) label->text = actionText;
    if (Core::UI::ButtonBase* button = actionButton.Get()) {
        button->Initialize();
        buttonReady = true;
        clickListener = button->onClick.AddListener([this] {
            // Passes the widget itself, so that one listener can serve all entries and tell them
            // apart.
            if (listener) listener->OnLawyerClicked(*this);
        });
    }
    if (Core::UI::ButtonBase* button = infoButton.Get()) {
        button->Initialize();
        // Has its own flag beside buttonReady, because either button may be absent and Clear must
        // release just those that were set up.
        infoReady = true;
        infoListener = button->onClick.AddListener([this] {
            if (listener) listener->OnLawyerInfoClicked(*this);
        });
    }
}

void LawyerDetailStaffWidget::Clear() {
    if (Core::UI::ButtonBase* button = actionButton.Get(); button && buttonReady) {
        button->onClick.RemoveListener(clickListener);
        button->Dispose();
    }
    if (Core::UI::ButtonBase* button = infoButton.Get(); button && infoReady) {
        button->onClick.RemoveListener(infoListener);
        button->Dispose();
    }
    // Resetting flags and numbers makes a second Clear harmless, and a refill starts from the same
    // state as a new widget.
    buttonReady = false;
    infoReady = false;
    clickListener = 0;
    infoListener = 0;
    listener = nullptr;
}

} // namespace Tamsel::Brovan::Game::UI
