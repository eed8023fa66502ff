#pragma once

#include "Core/Game/UI/BaseWidget.h"
#include "Platform/Engine/SceneObject.h"

#include <vector>

namespace Platform::UI {
class Image;
class Slider;
class Text;
} // namespace Platform::UI
namespace Tamsel::Brovan::Skills {
class SkillController;
}

namespace Tamsel::Brovan::Game::Skills {

class UISkillAdapter;

// The base of the skill cards: an unlocked skill's name, description, icon, level, token progress and one icon per
// energy point of its cost; a locked one shows only its not-available tab.
class SkillWidget : public Core::UI::BaseWidget {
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

    void SetData(Brovan::Skills::SkillController& skill);
    virtual void Refresh();
    Brovan::Skills::SkillController* Skill() const { return skill; }

protected:
    void InitializeInternal() override {}
    void DisposeInternal() override { skill = nullptr; }
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    void UpdateSharedInfo();
    void UpdateEnergyCost();

private:
    Brovan::Skills::SkillController* skill = nullptr;
};

} // namespace Tamsel::Brovan::Game::Skills
