#pragma once

#include "Game/UI/BrovanMenu.h"
#include "Game/UI/Widgets/ZoneSkillsWidget.h"

#include <optional>
#include <string>

namespace Tamsel::Brovan::Game::UI {

// A menu of a place whose skills the player may activate there: its skills button shows before each show
// exactly when some owned skill lists the place's zone type, and a tap opens the activate-skills menu for that
// type and the zone the menu shows.
class BrovanSkillMenu : public BrovanMenu, public IZoneSkillsWidgetListener {
public:
    Platform::Engine::Ref<ZoneSkillsWidget> _skillWidget;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        BrovanMenu::DescribeFields(f);
        f("_skillWidget", &BrovanSkillMenu::_skillWidget);
    }

    // The skills and their menus are looked up when used.
    void Inject(Platform::DI::DiContainer& container) override;

    // The zone type whose skills apply (none: the button never shows) and the id of the zone shown (none for a
    // place that is no zone).
    void SetData(std::optional<std::string> showZoneType, std::optional<std::string> additionalData);
    const std::optional<std::string>& ShowZoneType() const { return _showZoneType; }
    const std::optional<std::string>& AdditionalData() const { return _additionalData; }

    void OnZoneSkillWidgetClicked() override;

protected:
    BrovanSkillMenu() = default;

    void InitializeInternal() override;
    void DisposeInternal() override;
    void PreShow() override;

private:
    Platform::DI::DiContainer* container = nullptr;
    std::optional<std::string> _showZoneType;
    std::optional<std::string> _additionalData;
};

// A room's menu with its skills button: the room's zone type and id.
template <class T>
class BrovanSkillZoneMenu : public BrovanSkillMenu {
public:
    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        BrovanSkillMenu::DescribeFields(f);
    }

    // The room lives with its scene's zones, as long as the menu that shows it.
    void SetZone(T& zone) {
        _zone = &zone;
        SetData(zone.Model().Template().zoneType, zone.Model().id);
    }
    T* Zone() const { return _zone; }

protected:
    BrovanSkillZoneMenu() = default;

    T* _zone = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI
