#pragma once

#include "Core/Game/UI/BaseWidget.h"
#include "Platform/Engine/ChildPath.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"

#include <vector>

namespace Tamsel::Brovan::Skills {
class SkillController;
}

namespace Tamsel::Brovan::Game::Skills {

class UISkillAdapter;

// The base of the skill cards: an unlocked skill's name, description, icon, level, token progress and one icon per
// energy point of its cost; a locked one shows only its not-available tab. A pool's copy finds its own parts
// again before it shows a skill.
class SkillWidget : public Platform::Engine::ClonableComponent<SkillWidget, Core::UI::BaseWidget> {
public:
    UISkillAdapter* skillAdapter = nullptr;
    Platform::Engine::Ref<Platform::Engine::SceneObject> availableTab;
    Platform::Engine::Ref<Platform::Engine::SceneObject> notAvailableTab;
    Platform::Engine::Ref<Platform::UI::Text> nameLabel;
    Platform::Engine::Ref<Platform::UI::Text> descriptionLabel;
    Platform::Engine::Ref<Platform::UI::Text> levelLabel;
    Platform::Engine::Ref<Platform::UI::Text> levelProgressLabel;
    Platform::Engine::Ref<Platform::UI::Image> icon;
    Platform::Engine::Ref<Platform::UI::Slider> tokenProgressSlider;
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> energyCostObjects;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        f("availableTab", &SkillWidget::availableTab);
        f("notAvailableTab", &SkillWidget::notAvailableTab);
        f("nameLabel", &SkillWidget::nameLabel);
        f("descriptionLabel", &SkillWidget::descriptionLabel);
        f("levelLabel", &SkillWidget::levelLabel);
        f("levelProgressLabel", &SkillWidget::levelProgressLabel);
        f("icon", &SkillWidget::icon);
        f("tokenProgressSlider", &SkillWidget::tokenProgressSlider);
        f("energyCostObjects", &SkillWidget::energyCostObjects);
    }

    SkillWidget() = default;
    SkillWidget(const SkillWidget& other);

    void SetData(Brovan::Skills::SkillController& skill);
    virtual void Refresh();
    Brovan::Skills::SkillController* Skill() const { return skill; }

protected:
    void InitializeInternal() override { Relink(); }
    void DisposeInternal() override { skill = nullptr; }
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    void UpdateSharedInfo();
    void UpdateEnergyCost();
    // In a pool's copy, the parts are the copy's own from here on.
    void Relink();

private:
    Brovan::Skills::SkillController* skill = nullptr;
    Platform::Engine::CopiedRef<Platform::Engine::SceneObject> availableInCopy, notAvailableInCopy;
    Platform::Engine::CopiedRef<Platform::UI::Text> nameInCopy, descriptionInCopy, levelInCopy, progressInCopy;
    Platform::Engine::CopiedRef<Platform::UI::Image> iconInCopy;
    Platform::Engine::CopiedRef<Platform::UI::Slider> sliderInCopy;
    Platform::Engine::CopiedRefs<Platform::Engine::SceneObject> energyCostInCopy;
};

} // namespace Tamsel::Brovan::Game::Skills
