/*
 * Fills a skill card and keeps a cloned card working on its own parts. The copy constructor
 * remembers where each part belongs under the original, and Relink later applies that to the copy.
 * SetData relinks, stores the skill and calls Refresh, which shows either the locked tab or the
 * filled card.
 */
#include "Game/Skills/SkillWidget.h"

#include "Game/Skills/UISkillAdapter.h"
#include "Modules/Skills/Runtime/Primary/SkillController.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"

namespace Tamsel::Brovan::Game::Skills {

namespace {

// Unassigned parts are skipped, so a card may leave some out.
void SetActive(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const Platform::Engine::Ref<Platform::UI::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

} // namespace

// The references copied here still point at the original's parts until Relink runs. The shown
// skill is not copied, so a clone starts with none.
SkillWidget::SkillWidget(const SkillWidget& other)
    : ClonableComponent(other), skillAdapter(other.skillAdapter), availableTab(other.availableTab),
      notAvailableTab(other.notAvailableTab), nameLabel(other.nameLabel), descriptionLabel(other.descriptionLabel),
      levelLabel(other.levelLabel), levelProgressLabel(other.levelProgressLabel), icon(other.icon),
      tokenProgressSlider(other.tokenProgressSlider), energyCostObjects(other.energyCostObjects) {
    const Platform::Engine::SceneObject& original = other.gameObject();
    availableInCopy.Remember(original, other.availableTab);
    notAvailableInCopy.Remember(original, other.notAvailableTab);
    nameInCopy.Remember(original, other.nameLabel);
    descriptionInCopy.Remember(original, other.descriptionLabel);
    levelInCopy.Remember(original, other.levelLabel);
    progressInCopy.Remember(original, other.levelProgressLabel);
    iconInCopy.Remember(original, other.icon);
    sliderInCopy.Remember(original, other.tokenProgressSlider);
    energyCostInCopy.Remember(original, other.energyCostObjects);
}

// Mirrors the copy constructor pair by pair: a new part must be copied and remembered there and
// applied here, or a clone would go on changing the original's part.
void SkillWidget::Relink() {
    Platform::Engine::SceneObject& copy = gameObject();
    availableInCopy.Apply(copy, availableTab);
    notAvailableInCopy.Apply(copy, notAvailableTab);
    nameInCopy.Apply(copy, nameLabel);
    descriptionInCopy.Apply(copy, descriptionLabel);
    levelInCopy.Apply(copy, levelLabel);
    progressInCopy.Apply(copy, levelProgressLabel);
    iconInCopy.Apply(copy, icon);
    sliderInCopy.Apply(copy, tokenProgressSlider);
    energyCostInCopy.Apply(copy, energyCostObjects);
}

void SkillWidget::SetData(Brovan::Skills::SkillController& skillToShow) {
    // Must come before Refresh, which would otherwise write this skill into the original card's
    // labels.
    Relink();
    skill = &skillToShow;
    Refresh();
}

void SkillWidget::Refresh() {
    // There is no skill before SetData or after disposal. The update methods below use the pointer
    // unchecked and rely on this test.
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
    // The tabs are already switched by now; without an adapter the texts, icon and slider keep
    // their earlier content.
    if (!skillAdapter) return;
    SetText(nameLabel, skillAdapter->GetSkillName(*skill));
    SetText(descriptionLabel, skillAdapter->GetSkillDescription(*skill));
    if (icon) {
        const auto sprite = skillAdapter->GetSkillIcon(*skill);
        // A missing sprite clears the name, so a reused card does not keep the previous skill's
        // icon.
        icon->sprite = sprite ? sprite->name : std::string();
    }
    SetText(levelLabel, std::to_string(skill->Model().Level()));
    SetText(levelProgressLabel, skillAdapter->GetSkillTokenProgressString(*skill));
    if (tokenProgressSlider)
        tokenProgressSlider->SetValueWithoutNotify(skillAdapter->GetSkillTokenProgressPercentage(*skill));
}

void SkillWidget::UpdateEnergyCost() {
    const std::int32_t points = Brovan::Skills::SkillModel::FloorToInt(skill->GetActivationCost());
    // With a cost of 3.8 and five icons, points is 3: icons 0 to 2 show, 3 and 4 hide. A cost
    // above the icon count shows them all. The signed cast matters for a negative cost, which an
    // unsigned comparison would turn into a huge number and so light every icon.
    for (std::size_t i = 0; i < energyCostObjects.size(); ++i)
        SetActive(energyCostObjects[i], static_cast<std::int64_t>(i) < points);
}

} // namespace Tamsel::Brovan::Game::Skills
