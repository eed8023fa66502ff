#pragma once

#include "Core/Frameworks/Pools/InternalPool.h"
#include "Game/UI/BrovanMenu.h"
#include "Game/UI/Skills/ActivateSkillWidget.h"
#include "Game/UI/Widgets/MainMenu/MainMenuWidgets.h"
#include "Modules/Energy/Runtime/Secondary/IEnergyEventsListener.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/UI/Text.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Skills {
class UISkillAdapter;
}

namespace Tamsel::Brovan::Game::UI {

// A menu listing skill cards over the energy bar: the cards are copies of a template (kept outside their
// container), rebuilt on every refresh, and every energy notification refreshes the menu.
template <class TWidget>
class SkillsListMenu : public BrovanMenu, public Brovan::Energy::IEnergyEventsListener {
public:
    static constexpr int POOL_SIZE = 2;
    static constexpr const char* IDLE_NAME = "SkillWidget";

    Platform::Engine::Ref<Platform::Engine::SceneObject> _skillsWidgetContainer;
    Platform::Engine::Ref<TWidget> _skillWidgetTemplate;
    Platform::Engine::Ref<EnergyBarWidget> _energyBarWidget;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        BrovanMenu::DescribeFields(f);
        f("_skillsWidgetContainer", &SkillsListMenu::_skillsWidgetContainer).Required();
        f("_skillWidgetTemplate", &SkillsListMenu::_skillWidgetTemplate).Required();
        f("_energyBarWidget", &SkillsListMenu::_energyBarWidget);
    }

    // The skills are looked up when the menu first refreshes: they are bound after the scene's menus.
    void Inject(Platform::DI::DiContainer& container) override;
    virtual void Refresh() = 0;
    // The cards in list order.
    const std::vector<Platform::Engine::Ref<TWidget>>& Widgets() const { return _widgets; }

    void OnEnergyAdded(std::int32_t) override { Refresh(); }
    void OnEnergyUsed(std::int32_t) override { Refresh(); }
    void OnTemporaryMaxCapacityAdded() override { Refresh(); }
    void OnTemporaryMaxCapacityRemoved() override { Refresh(); }
    void OnTemporaryGenerationBonusAdded() override { Refresh(); }
    void OnTemporaryGenerationBonusRemoved() override { Refresh(); }

protected:
    SkillsListMenu() = default;

    void InitializeInternal() override;
    void DisposeInternal() override;
    void TickInternal(float deltaTime) override;

    Skills::UISkillAdapter* Adapter();
    // The energy bar refreshed, every card disposed and back in the pool.
    void ClearWidgets();
    // A card from the pool, initialised with the adapter; null when the pool cannot make one.
    TWidget* SpawnWidget();

    Platform::DI::DiContainer* _container = nullptr;
    Skills::UISkillAdapter* _uiSkillAdapter = nullptr;
    std::unique_ptr<Frameworks::Pools::InternalPool<TWidget>> _skillWidgetPool;
    std::vector<Platform::Engine::Ref<TWidget>> _widgets;
};

extern template class SkillsListMenu<ActivateSkillWidget>;
extern template class SkillsListMenu<Skills::SkillWidget>;

// The skills of one place (a room's zone type, or the lawyer draft) with their cost, cooldown or active state;
// a card's activate button activates its skill. It keeps the zone it was opened for.
class ActivateSkillsMenu : public SkillsListMenu<ActivateSkillWidget>, public ISkillWidgetListener {
public:
    static void DescribeFields(Platform::Fields::Fields<ActivateSkillsMenu>& f) {
        SkillsListMenu<ActivateSkillWidget>::DescribeFields(f);
    }

    // The zone type whose skills are listed (none lists nothing) and the id of the zone the menu was opened from.
    void SetData(std::optional<std::string> showZoneType, std::optional<std::string> additionalData);
    const std::optional<std::string>& ShowZoneType() const { return _showZoneType; }
    const std::optional<std::string>& AdditionalData() const { return _additionalData; }
    void Refresh() override;

    // A refused activation (energy short, on cooldown) leaves the list as it is.
    void OnSkillButtonClicked(Brovan::Skills::SkillController& skill) override;

protected:
    void TickInternal(float deltaTime) override;

private:
    std::optional<std::string> _showZoneType;
    std::optional<std::string> _additionalData;
};

// Every skill, the obtained ones first, and how many are obtained ("2/5").
class InventorySkillsMenu : public SkillsListMenu<Skills::SkillWidget> {
public:
    Platform::Engine::Ref<Platform::UI::Text> _skillsObtainedLabel;

    static void DescribeFields(Platform::Fields::Fields<InventorySkillsMenu>& f) {
        SkillsListMenu<Skills::SkillWidget>::DescribeFields(f);
        f("_skillsObtainedLabel", &InventorySkillsMenu::_skillsObtainedLabel);
    }

    void Refresh() override;
};

} // namespace Tamsel::Brovan::Game::UI
