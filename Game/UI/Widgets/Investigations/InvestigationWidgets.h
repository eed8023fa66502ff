#pragma once

#include "Core/Game/UI/BaseWidget.h"
#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Core/Game/UI/Buttons/TabButton.h"
#include "Modules/Investigation/Runtime/Primary/eInvestigationType.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/ChildPath.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"

#include <string>

namespace Tamsel::Brovan::Investigation {
class InvestigationController;
}
namespace Tamsel::Brovan::Game::Investigation {
class UIInvestigationAdapter;
}

namespace Tamsel::Brovan::Game::UI {

// Told of a tap on an investigation's square.
class IInvestigationWidgetEventsListener {
public:
    virtual ~IInvestigationWidgetEventsListener() = default;
    virtual void OnInvestigationWidgetClicked(Brovan::Investigation::InvestigationController& investigation) = 0;
};

// A type's tab, named "Tab_" + the type: the type's name and icon, and the count of what can be investigated in
// it now (hidden at 0).
class InvestigationTabButton : public Platform::Engine::ClonableComponent<InvestigationTabButton, Core::UI::TabButton> {
public:
    static constexpr const char* NAME_PREFIX = "Tab_";
    static constexpr const char* SHEET = "INVESTIGATIONS";

    Platform::Engine::Ref<Platform::UI::Text> nameLabel;
    Platform::Engine::Ref<Platform::UI::Image> icon;
    Platform::Engine::Ref<Platform::UI::Image> tag;
    Platform::Engine::Ref<Platform::Engine::SceneObject> alert;
    Platform::Engine::Ref<Platform::UI::Text> alertLabel;

    static void DescribeFields(Platform::Fields::Fields<InvestigationTabButton>& f) {
        TabButton::DescribeFields(f);
        f("nameLabel", &InvestigationTabButton::nameLabel);
        f("icon", &InvestigationTabButton::icon);
        f("tag", &InvestigationTabButton::tag);
        f("alert", &InvestigationTabButton::alert);
        f("alertLabel", &InvestigationTabButton::alertLabel);
    }

    InvestigationTabButton() = default;
    // A pool's copy: its parts are found again in the copy.
    InvestigationTabButton(const InvestigationTabButton& other);

    void SetData(Brovan::Investigation::eInvestigationType type, const std::string& tagSprite,
                 const Investigation::UIInvestigationAdapter& adapter);
    void RefreshAlert();
    Brovan::Investigation::eInvestigationType Type() const { return type; }

private:
    void FindCopiedParts();

    const Investigation::UIInvestigationAdapter* adapter = nullptr;
    Brovan::Investigation::eInvestigationType type = Brovan::Investigation::eInvestigationType::BROVANFIRM;
    Platform::Engine::CopiedRef<Platform::UI::Text> nameLabelInCopy;
    Platform::Engine::CopiedRef<Platform::UI::Image> iconInCopy;
    Platform::Engine::CopiedRef<Platform::UI::Image> tagInCopy;
    Platform::Engine::CopiedRef<Platform::Engine::SceneObject> alertInCopy;
    Platform::Engine::CopiedRef<Platform::UI::Text> alertLabelInCopy;
};

// An investigation's research bar: filled with its progress, its time left under it.
class InvestigationProgressBarWidget : public Core::UI::BaseWidget {
public:
    Platform::Engine::Ref<Platform::UI::Slider> slider;
    Platform::Engine::Ref<Platform::UI::Text> timeLabel;

    static void DescribeFields(Platform::Fields::Fields<InvestigationProgressBarWidget>& f) {
        f("slider", &InvestigationProgressBarWidget::slider);
        f("timeLabel", &InvestigationProgressBarWidget::timeLabel);
    }

    // The investigation lives with the investigations system, longer than the menus.
    void SetData(const Brovan::Investigation::InvestigationController& shown,
                 const Investigation::UIInvestigationAdapter& facade) {
        investigation = &shown;
        adapter = &facade;
    }
    void Refresh();
    // The fill and time left of an investigation, on any slider and label.
    static void Draw(Platform::UI::Slider* slider, Platform::UI::Text* timeLabel,
                     const Brovan::Investigation::InvestigationController& investigation,
                     const Investigation::UIInvestigationAdapter& adapter);

protected:
    void InitializeInternal() override {}
    void DisposeInternal() override { investigation = nullptr; }
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    void TickInternal(float) override { Refresh(); }

private:
    const Brovan::Investigation::InvestigationController* investigation = nullptr;
    const Investigation::UIInvestigationAdapter* adapter = nullptr;
};

// An investigation's picture: its icon and, when it has one, its second icon.
class InvestigationIconWidget : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Platform::UI::Image> icon;
    Platform::Engine::Ref<Platform::UI::Image> secondaryIcon;

    static void DescribeFields(Platform::Fields::Fields<InvestigationIconWidget>& f) {
        f("icon", &InvestigationIconWidget::icon);
        f("secondaryIcon", &InvestigationIconWidget::secondaryIcon);
    }

    static void Show(Platform::UI::Image* icon, Platform::UI::Image* secondaryIcon,
                     const Brovan::Investigation::InvestigationController& investigation,
                     const Investigation::UIInvestigationAdapter& adapter);
    void SetData(const Brovan::Investigation::InvestigationController& investigation,
                 const Investigation::UIInvestigationAdapter& adapter) {
        Show(icon.Get(), secondaryIcon.Get(), investigation, adapter);
    }
};

// An investigation's square, named "Investigation_" + its id: its name and icon, and one of three looks:
// available (locked, not running), in progress with its bar and time left, or unlocked. A tap tells its listener.
class InvestigationSquareWidget
    : public Platform::Engine::ClonableComponent<InvestigationSquareWidget, Core::UI::ButtonBase> {
public:
    static constexpr const char* NAME_PREFIX = "Investigation_";
    static constexpr const char* UNLOCK_TRIGGER = "Unlock";

    Platform::Engine::Ref<Platform::UI::Text> nameLabel;
    Platform::Engine::Ref<Platform::UI::Image> icon;
    Platform::Engine::Ref<Platform::UI::Image> secondaryIcon;
    Platform::Engine::Ref<Platform::Engine::SceneObject> availableContent;
    Platform::Engine::Ref<Platform::Engine::SceneObject> inProgressContent;
    Platform::Engine::Ref<Platform::Engine::SceneObject> unlockedContent;
    Platform::Engine::Ref<Platform::UI::Slider> progressSlider;
    Platform::Engine::Ref<Platform::UI::Text> timeLabel;
    Platform::Engine::Ref<Platform::Engine::Animator> animator;

    static void DescribeFields(Platform::Fields::Fields<InvestigationSquareWidget>& f) {
        ButtonBase::DescribeFields(f);
        f("nameLabel", &InvestigationSquareWidget::nameLabel);
        f("icon", &InvestigationSquareWidget::icon);
        f("secondaryIcon", &InvestigationSquareWidget::secondaryIcon);
        f("availableContent", &InvestigationSquareWidget::availableContent);
        f("inProgressContent", &InvestigationSquareWidget::inProgressContent);
        f("unlockedContent", &InvestigationSquareWidget::unlockedContent);
        f("progressSlider", &InvestigationSquareWidget::progressSlider);
        f("timeLabel", &InvestigationSquareWidget::timeLabel);
        f("animator", &InvestigationSquareWidget::animator);
    }

    InvestigationSquareWidget() = default;
    // A pool's copy: its parts are found again in the copy.
    InvestigationSquareWidget(const InvestigationSquareWidget& other);

    void SetData(Brovan::Investigation::InvestigationController& shown,
                 const Investigation::UIInvestigationAdapter& facade, IInvestigationWidgetEventsListener* tapped);
    void Refresh();
    // Its bar and time left follow the research.
    void Tick(float deltaTime);
    void PlayUnlockAnimation();
    Brovan::Investigation::InvestigationController* Investigation() const { return investigation; }
    // A copy's parts, found in it; a template that is itself a copy does this before it is copied again.
    void FindCopiedParts();

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;

private:
    Brovan::Investigation::InvestigationController* investigation = nullptr;
    const Investigation::UIInvestigationAdapter* adapter = nullptr;
    IInvestigationWidgetEventsListener* listener = nullptr;
    int clickListener = 0;
    Platform::Engine::CopiedRef<Platform::UI::Text> nameLabelInCopy;
    Platform::Engine::CopiedRef<Platform::UI::Image> iconInCopy;
    Platform::Engine::CopiedRef<Platform::UI::Image> secondaryIconInCopy;
    Platform::Engine::CopiedRef<Platform::Engine::SceneObject> availableInCopy;
    Platform::Engine::CopiedRef<Platform::Engine::SceneObject> inProgressInCopy;
    Platform::Engine::CopiedRef<Platform::Engine::SceneObject> unlockedInCopy;
    Platform::Engine::CopiedRef<Platform::UI::Slider> sliderInCopy;
    Platform::Engine::CopiedRef<Platform::UI::Text> timeLabelInCopy;
    Platform::Engine::CopiedRef<Platform::Engine::Animator> animatorInCopy;
};

} // namespace Tamsel::Brovan::Game::UI
