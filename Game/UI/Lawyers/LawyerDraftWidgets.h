#pragma once

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Platform/Engine/ChildPath.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

#include "Modules/LawyerAttributes/Runtime/Primary/UIAttributeModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Lawyers {
class LawyerController;
class UILawyerAdapter;
class UILawyerAttributesAdapter;
} // namespace Tamsel::Brovan::Game::Lawyers

namespace Tamsel::Brovan::Game::UI {

class AttributeDetailPopupController;

// One attribute row of a lawyer card: icon, title, value, the value of the lawyer compared with (when there is
// one), and the info button that opens the attribute's popup.
class LawyerAttributeWidget : public Platform::Engine::ClonableComponent<LawyerAttributeWidget> {
public:
    Platform::Engine::Ref<Platform::UI::Image> iconImage;
    Platform::Engine::Ref<Platform::UI::Text> titleLabel;
    Platform::Engine::Ref<Platform::UI::Text> valueLabel;
    Platform::Engine::Ref<Platform::UI::Text> compareLabel;
    Platform::Engine::Ref<Core::UI::ButtonBase> infoButton;

    static void DescribeFields(Platform::Fields::Fields<LawyerAttributeWidget>& f) {
        f("iconImage", &LawyerAttributeWidget::iconImage);
        f("titleLabel", &LawyerAttributeWidget::titleLabel);
        f("valueLabel", &LawyerAttributeWidget::valueLabel);
        f("compareLabel", &LawyerAttributeWidget::compareLabel);
        f("infoButton", &LawyerAttributeWidget::infoButton);
    }

    LawyerAttributeWidget() = default;
    LawyerAttributeWidget(const LawyerAttributeWidget& other);

    // `compared` is the compared lawyer's value as text, or empty for none.
    void SetData(const Brovan::LawyerAttributes::UIAttributeModel& model, const std::string& compared,
                 const Lawyers::UILawyerAttributesAdapter& attributes, AttributeDetailPopupController* popup);
    // Stops hearing the info button.
    void Clear();
    const Brovan::LawyerAttributes::UIAttributeModel& Model() const { return model; }

private:
    void Relink();

    Brovan::LawyerAttributes::UIAttributeModel model;
    AttributeDetailPopupController* popup = nullptr;
    int clickListener = 0;
    bool buttonReady = false;
    Platform::Engine::CopiedRef<Platform::UI::Image> iconInCopy;
    Platform::Engine::CopiedRef<Platform::UI::Text> titleInCopy, valueInCopy, compareInCopy;
    Platform::Engine::CopiedRef<Core::UI::ButtonBase> infoInCopy;
};

// A lawyer's card: portrait, name, rarity with its tab colour, gradient, pattern colour, the seasonal icon, salary
// and one row per attribute (the salary's first), optionally compared with another lawyer. It keeps the lawyer's
// id, not the lawyer: the menu finds the lawyer again, so one fired under the card reads as gone.
class LawyerDetailInfoWidget : public Platform::Engine::ClonableComponent<LawyerDetailInfoWidget> {
public:
    Platform::Engine::Ref<Platform::UI::Image> portraitImage;
    Platform::Engine::Ref<Platform::UI::Text> nameLabel;
    Platform::Engine::Ref<Platform::UI::Text> rarityLabel;
    Platform::Engine::Ref<Platform::UI::Text> salaryLabel;
    Platform::Engine::Ref<Platform::UI::Image> rarityTab;
    Platform::Engine::Ref<Platform::UI::Image> gradientImage;
    Platform::Engine::Ref<Platform::UI::Image> patternImage;
    Platform::Engine::Ref<Platform::Engine::SceneObject> seasonalIcon;
    // Its row widgets, in child order: as many show as the lawyer has attributes, the salary's included.
    Platform::Engine::Ref<Platform::Engine::SceneObject> attributesParent;

    static void DescribeFields(Platform::Fields::Fields<LawyerDetailInfoWidget>& f) {
        f("portraitImage", &LawyerDetailInfoWidget::portraitImage);
        f("nameLabel", &LawyerDetailInfoWidget::nameLabel);
        f("rarityLabel", &LawyerDetailInfoWidget::rarityLabel);
        f("salaryLabel", &LawyerDetailInfoWidget::salaryLabel);
        f("rarityTab", &LawyerDetailInfoWidget::rarityTab);
        f("gradientImage", &LawyerDetailInfoWidget::gradientImage);
        f("patternImage", &LawyerDetailInfoWidget::patternImage);
        f("seasonalIcon", &LawyerDetailInfoWidget::seasonalIcon);
        f("attributesParent", &LawyerDetailInfoWidget::attributesParent);
    }

    LawyerDetailInfoWidget() = default;
    // A pool's copy finds its own children again.
    LawyerDetailInfoWidget(const LawyerDetailInfoWidget& other);

    // The rows' info buttons open this popup (none: they do nothing).
    void SetAttributePopup(AttributeDetailPopupController* popup) { attributePopup = popup; }
    // Kept by id; read at the next SetLawyer.
    void SetComparisonLawyerReference(bool compare, const Lawyers::LawyerController* lawyerToCompare);
    void SetLawyer(const Lawyers::LawyerController& lawyer, const Lawyers::UILawyerAdapter* adapter);
    // The rows stop hearing their buttons.
    void Dispose();
    std::int32_t LawyerId() const { return lawyerId; }
    bool Compares() const { return compare; }
    std::int32_t ComparedLawyerId() const { return comparedId; }

protected:
    void Relink();

private:
    std::int32_t lawyerId = -1;
    bool compare = false;
    std::int32_t comparedId = -1;
    AttributeDetailPopupController* attributePopup = nullptr;
    Platform::Engine::CopiedRef<Platform::UI::Image> portraitInCopy, rarityTabInCopy, gradientInCopy, patternInCopy;
    Platform::Engine::CopiedRef<Platform::UI::Text> nameInCopy, rarityInCopy, salaryInCopy;
    Platform::Engine::CopiedRef<Platform::Engine::SceneObject> seasonalInCopy, rowsInCopy;
};

class LawyerDetailStaffWidget;

class ILawyerDetailStaffWidgetListener {
public:
    virtual ~ILawyerDetailStaffWidgetListener() = default;
    virtual void OnLawyerClicked(LawyerDetailStaffWidget& widget) = 0;
    // The card's info button: the lawyer's info popup, with the card's comparison.
    virtual void OnLawyerInfoClicked(LawyerDetailStaffWidget& widget) = 0;
};

// A hired lawyer's card of the staff tab: name, the office it works in and the action button ("fire", "remove
// from the office", ...). Kept by the lawyer's id.
class LawyerDetailStaffWidget : public Platform::Engine::ClonableComponent<LawyerDetailStaffWidget> {
public:
    Platform::Engine::Ref<Platform::UI::Text> nameLabel;
    Platform::Engine::Ref<Platform::UI::Text> officeLabel;
    Platform::Engine::Ref<Core::UI::ButtonBase> actionButton;
    Platform::Engine::Ref<Platform::UI::Text> actionLabel;
    Platform::Engine::Ref<Core::UI::ButtonBase> infoButton;

    static void DescribeFields(Platform::Fields::Fields<LawyerDetailStaffWidget>& f) {
        f("nameLabel", &LawyerDetailStaffWidget::nameLabel);
        f("officeLabel", &LawyerDetailStaffWidget::officeLabel);
        f("actionButton", &LawyerDetailStaffWidget::actionButton).Required();
        f("actionLabel", &LawyerDetailStaffWidget::actionLabel);
        f("infoButton", &LawyerDetailStaffWidget::infoButton);
    }

    LawyerDetailStaffWidget() = default;
    LawyerDetailStaffWidget(const LawyerDetailStaffWidget& other);

    // The action's label is the localised key given.
    void SetData(const Lawyers::LawyerController& lawyer, const std::string& actionText,
                 ILawyerDetailStaffWidgetListener* listener);
    // Stops hearing the button (a card goes back to its pool cleared).
    void Clear();
    std::int32_t LawyerId() const { return lawyerId; }

private:
    void Relink();

    std::int32_t lawyerId = -1;
    Platform::Engine::CopiedRef<Platform::UI::Text> nameInCopy, officeInCopy, actionLabelInCopy;
    Platform::Engine::CopiedRef<Core::UI::ButtonBase> actionButtonInCopy, infoButtonInCopy;
    ILawyerDetailStaffWidgetListener* listener = nullptr;
    int clickListener = 0;
    int infoListener = 0;
    bool buttonReady = false;
    bool infoReady = false;
};

} // namespace Tamsel::Brovan::Game::UI
