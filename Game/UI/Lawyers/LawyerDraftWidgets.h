#pragma once

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Platform/Engine/ChildPath.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Game::Lawyers {
class LawyerController;
class UILawyerAdapter;
} // namespace Tamsel::Brovan::Game::Lawyers

namespace Tamsel::Brovan::Game::UI {

// A candidate's page of the hire tab: portrait, name, rarity and salary. It keeps the lawyer's id, not the lawyer:
// the menu finds the lawyer again, so one fired under the page reads as gone.
class LawyerDetailInfoWidget : public Platform::Engine::ClonableComponent<LawyerDetailInfoWidget> {
public:
    Platform::Engine::Ref<Platform::UI::Image> portraitImage;
    Platform::Engine::Ref<Platform::UI::Text> nameLabel;
    Platform::Engine::Ref<Platform::UI::Text> rarityLabel;
    Platform::Engine::Ref<Platform::UI::Text> salaryLabel;

    static void DescribeFields(Platform::Fields::Fields<LawyerDetailInfoWidget>& f) {
        f("portraitImage", &LawyerDetailInfoWidget::portraitImage);
        f("nameLabel", &LawyerDetailInfoWidget::nameLabel);
        f("rarityLabel", &LawyerDetailInfoWidget::rarityLabel);
        f("salaryLabel", &LawyerDetailInfoWidget::salaryLabel);
    }

    LawyerDetailInfoWidget() = default;
    // A pool's copy finds its own children again.
    LawyerDetailInfoWidget(const LawyerDetailInfoWidget& other);

    void SetLawyer(const Lawyers::LawyerController& lawyer, const Lawyers::UILawyerAdapter* adapter);
    std::int32_t LawyerId() const { return lawyerId; }

private:
    void Relink();

    std::int32_t lawyerId = -1;
    Platform::Engine::CopiedRef<Platform::UI::Image> portraitInCopy;
    Platform::Engine::CopiedRef<Platform::UI::Text> nameInCopy, rarityInCopy, salaryInCopy;
};

class LawyerDetailStaffWidget;

class ILawyerDetailStaffWidgetListener {
public:
    virtual ~ILawyerDetailStaffWidgetListener() = default;
    virtual void OnLawyerClicked(LawyerDetailStaffWidget& widget) = 0;
};

// A hired lawyer's card of the staff tab: name, the office it works in and the action button ("fire", "remove
// from the office", ...). Kept by the lawyer's id.
class LawyerDetailStaffWidget : public Platform::Engine::ClonableComponent<LawyerDetailStaffWidget> {
public:
    Platform::Engine::Ref<Platform::UI::Text> nameLabel;
    Platform::Engine::Ref<Platform::UI::Text> officeLabel;
    Platform::Engine::Ref<Core::UI::ButtonBase> actionButton;
    Platform::Engine::Ref<Platform::UI::Text> actionLabel;

    static void DescribeFields(Platform::Fields::Fields<LawyerDetailStaffWidget>& f) {
        f("nameLabel", &LawyerDetailStaffWidget::nameLabel);
        f("officeLabel", &LawyerDetailStaffWidget::officeLabel);
        f("actionButton", &LawyerDetailStaffWidget::actionButton).Required();
        f("actionLabel", &LawyerDetailStaffWidget::actionLabel);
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
    Platform::Engine::CopiedRef<Core::UI::ButtonBase> actionButtonInCopy;
    ILawyerDetailStaffWidgetListener* listener = nullptr;
    int clickListener = 0;
    bool buttonReady = false;
};

} // namespace Tamsel::Brovan::Game::UI
