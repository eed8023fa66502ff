#include "Game/Skills/SkillWidget.h"

#include "Game/Skills/UISkillAdapter.h"
#include "Modules/Skills/Runtime/Primary/SkillController.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"

namespace Tamsel::Brovan::Game::Skills {

namespace {

void SetActive(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const Platform::Engine::Ref<Platform::UI::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

} // namespace

void SkillWidget::SetData(Brovan::Skills::SkillController& skillToShow) {
    skill = &skillToShow;
    Refresh();
}

void SkillWidget::Refresh() {
    if (!skill) return;
    if (skill->Model().IsUnlocked()) {
        UpdateEnergyCost();
        UpdateSharedInfo();
        return;
    }
    SetActive(availableTab, false);
    SetActive(notAvailableTab, true);
}

void SkillWidget::UpdateSharedInfo() {
    SetActive(availableTab, true);
    SetActive(notAvailableTab, false);
    if (!skillAdapter) return;
    SetText(nameLabel, skillAdapter->GetSkillName(*skill));
    SetText(descriptionLabel, skillAdapter->GetSkillDescription(*skill));
    if (icon) {
        const auto sprite = skillAdapter->GetSkillIcon(*skill);
        icon->sprite = sprite ? sprite->name : std::string();
    }
    SetText(levelLabel, std::to_string(skill->Model().Level()));
    SetText(levelProgressLabel, skillAdapter->GetSkillTokenProgressString(*skill));
    if (tokenProgressSlider)
        tokenProgressSlider->SetValueWithoutNotify(skillAdapter->GetSkillTokenProgressPercentage(*skill));
}

void SkillWidget::UpdateEnergyCost() {
    const std::int32_t points = Brovan::Skills::SkillModel::FloorToInt(skill->GetActivationCost());
    for (std::size_t i = 0; i < energyCostObjects.size(); ++i)
        SetActive(energyCostObjects[i], static_cast<std::int64_t>(i) < points);
}

} // namespace Tamsel::Brovan::Game::Skills
