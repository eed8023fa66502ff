#pragma once

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Game/Skills/SkillWidget.h"
#include "Game/UI/Widgets/AlertMessageWidget.h"
#include "Platform/Engine/ChildPath.h"
#include "Platform/Engine/Component.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Text.h"

namespace Tamsel::Brovan::Game::UI {

// Hears the activate buttons of the skill cards.
class ISkillWidgetListener {
public:
    virtual ~ISkillWidgetListener() = default;
    virtual void OnSkillButtonClicked(Brovan::Skills::SkillController& skill) = 0;
};

// A skill's card in the activate-skills menu, named "Skill_" + the skill's id: an unlocked skill shows exactly one
// of its cooldown (with the time until it is available), its active state (charges or time left) or its activate
// button with the energy cost, interactable while the skill can be activated; a locked one shows unavailable.
class ActivateSkillWidget : public Platform::Engine::ClonableComponent<ActivateSkillWidget, Skills::SkillWidget> {
public:
    static constexpr const char* NAME_PREFIX = "Skill_";

    Platform::Engine::Ref<AlertMessageWidget> _alertMessageWidget;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _availableIn;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _active;
    Platform::Engine::Ref<Platform::UI::Text> _availableInTimeLabel;
    Platform::Engine::Ref<Platform::UI::Text> _activeTimeLabel;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _timeIcon;
    Platform::Engine::Ref<Core::UI::ButtonBase> _activateSkillButton;

    static void DescribeFields(Platform::Fields::Fields<ActivateSkillWidget>& f) {
        SkillWidget::DescribeFields(f);
        f("_alertMessageWidget", &ActivateSkillWidget::_alertMessageWidget);
        f("_availableIn", &ActivateSkillWidget::_availableIn);
        f("_active", &ActivateSkillWidget::_active);
        f("_availableInTimeLabel", &ActivateSkillWidget::_availableInTimeLabel);
        f("_activeTimeLabel", &ActivateSkillWidget::_activeTimeLabel);
        f("_timeIcon", &ActivateSkillWidget::_timeIcon);
        f("_activateSkillButton", &ActivateSkillWidget::_activateSkillButton).Required();
    }

    ActivateSkillWidget() = default;
    ActivateSkillWidget(const ActivateSkillWidget& other);

    // The listener is the menu, which outlives its cards.
    void SetData(Brovan::Skills::SkillController& skill, ISkillWidgetListener* listener);
    void Refresh() override;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    void RelinkOwn();

    ISkillWidgetListener* _listener = nullptr;
    int clickListener = 0;
    Platform::Engine::CopiedRef<AlertMessageWidget> alertInCopy;
    Platform::Engine::CopiedRef<Platform::Engine::SceneObject> availableInInCopy, activeInCopy, timeIconInCopy;
    Platform::Engine::CopiedRef<Platform::UI::Text> availableInLabelInCopy, activeLabelInCopy;
    Platform::Engine::CopiedRef<Core::UI::ButtonBase> buttonInCopy;
};

} // namespace Tamsel::Brovan::Game::UI
