/*
 * Keeps the card lists of the skill menus. Each Refresh clears the list, putting the old cards
 * back in a pool, then spawns one card per skill the adapter returns: those of one zone type in
 * the activate menu, the whole set in the inventory. The pool exists between InitializeInternal
 * and DisposeInternal, and without it no card can be spawned. A successful activation from a card
 * runs the same Refresh.
 */
#include "Game/UI/Skills/SkillMenus.h"

#include "Game/Skills/UISkillAdapter.h"
#include "Modules/Skills/Runtime/Primary/SkillController.h"
#include "Platform/DI/DiContainer.h"

#include <utility>

namespace Tamsel::Brovan::Game::UI {

using Brovan::Skills::SkillController;

template <class TWidget>
void SkillsListMenu<TWidget>::Inject(Platform::DI::DiContainer& container) {
    BrovanMenu::Inject(container);
    _container = &container;
}

template <class TWidget>
Skills::UISkillAdapter* SkillsListMenu<TWidget>::Adapter() {
    // Only a successful lookup is kept: while the adapter is not bound yet the pointer stays null
    // and the next call tries again.
    if (!_uiSkillAdapter && _container) _uiSkillAdapter = _container->TryResolve<Skills::UISkillAdapter>();
    return _uiSkillAdapter;
}

template <class TWidget>
void SkillsListMenu<TWidget>::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    TWidget* shape = _skillWidgetTemplate.Get();
    Platform::Engine::SceneObject* parent = _skillsWidgetContainer.Get();
    // An existing pool is kept if the menu is initialized twice. Without a template or a container
    // there is no pool, and SpawnWidget then returns null.
    if (shape && parent && !_skillWidgetPool)
        _skillWidgetPool =
            std::make_unique<Frameworks::Pools::InternalPool<TWidget>>(*shape, *parent, POOL_SIZE, _container);
    _widgets.clear();
    if (EnergyBarWidget* bar = _energyBarWidget.Get()) bar->Initialize();
}

template <class TWidget>
void SkillsListMenu<TWidget>::DisposeInternal() {
    // The cards are disposed while the pool still exists, and the base menu goes last, the reverse
    // of InitializeInternal.
    for (const auto& widget : _widgets)
        if (TWidget* card = widget.Get()) card->Dispose();
    _widgets.clear();
    if (_skillWidgetPool) _skillWidgetPool->Dispose();
    _skillWidgetPool.reset();
    if (EnergyBarWidget* bar = _energyBarWidget.Get()) bar->Dispose();
    BrovanMenu::DisposeInternal();
}

template <class TWidget>
void SkillsListMenu<TWidget>::TickInternal(float deltaTime) {
    BrovanMenu::TickInternal(deltaTime);
    if (EnergyBarWidget* bar = _energyBarWidget.Get()) bar->Tick(deltaTime);
}

template <class TWidget>
void SkillsListMenu<TWidget>::ClearWidgets() {
    if (EnergyBarWidget* bar = _energyBarWidget.Get()) bar->Refresh();
    for (const auto& widget : _widgets) {
        TWidget* card = widget.Get();
        if (!card) continue;
        card->Dispose();
        // An idle card answers to no skill's name.
        card->gameObject().SetName(IDLE_NAME);
        if (_skillWidgetPool) _skillWidgetPool->Despawn(card);
    }
    _widgets.clear();
}

template <class TWidget>
TWidget* SkillsListMenu<TWidget>::SpawnWidget() {
    TWidget* card = _skillWidgetPool ? _skillWidgetPool->Spawn() : nullptr;
    if (!card) return nullptr;
    // Spawned last in the container, so the cards stand in list order.
    card->gameObject().SetSiblingIndex(-1);
    card->skillAdapter = Adapter();
    card->Initialize();
    _widgets.emplace_back(card);
    return card;
}

template class SkillsListMenu<ActivateSkillWidget>;
template class SkillsListMenu<Skills::SkillWidget>;

void ActivateSkillsMenu::SetData(std::optional<std::string> showZoneType, std::optional<std::string> additionalData) {
    _showZoneType = std::move(showZoneType);
    _additionalData = std::move(additionalData);
}

void ActivateSkillsMenu::Refresh() {
    ClearWidgets();
    Skills::UISkillAdapter* adapter = Adapter();
    // The cards are already cleared here, so a menu without a zone type shows an empty list, not
    // the previous place's cards.
    if (!adapter || !_showZoneType) return;
    for (SkillController* skill : adapter->GetSkillsWithModelsForZone(*_showZoneType))
        if (ActivateSkillWidget* card = SpawnWidget()) card->SetData(*skill, this);
}

void ActivateSkillsMenu::OnSkillButtonClicked(SkillController& skill) {
    Skills::UISkillAdapter* adapter = Adapter();
    // Refresh clears the whole list, the card whose button led here included.
    if (adapter && adapter->TryActivateSkill(skill)) Refresh();
}

void ActivateSkillsMenu::TickInternal(float deltaTime) {
    // This calls the BrovanMenu tick, not that of SkillsListMenu, which ticks the energy bar
    // itself: with the call at the end the bar would tick twice a frame.
    BrovanMenu::TickInternal(deltaTime);
    for (const auto& widget : _widgets)
        if (ActivateSkillWidget* card = widget.Get()) card->Tick(deltaTime);
    if (EnergyBarWidget* bar = _energyBarWidget.Get()) bar->Tick(deltaTime);
}

void InventorySkillsMenu::Refresh() {
    Skills::UISkillAdapter* adapter = Adapter();
    if (Platform::UI::Text* label = _skillsObtainedLabel.Get(); label && adapter)
        label->text = adapter->GetSkillsObtainedString();
    ClearWidgets();
    if (!adapter) return;
    for (SkillController* skill : adapter->GetAllSkillsUnlockedFirst())
        if (Skills::SkillWidget* card = SpawnWidget()) {
            // Replaces the idle name from ClearWidgets, giving for example "Skill_SK_RARE_DRAFT".
            card->gameObject().SetName(ActivateSkillWidget::NAME_PREFIX + skill->Model().staticModel->id);
            card->SetData(*skill);
        }
}

} // namespace Tamsel::Brovan::Game::UI
