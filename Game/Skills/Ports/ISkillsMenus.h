#pragma once

#include <string>

namespace Tamsel::Brovan::Game::Skills {

// The menus that show skills, as the skills and the skills buttons reach them: the activate-skills menu opened,
// each refreshed when shown, and the zone the activate-skills menu was opened for (the office the player came
// from).
class ISkillsMenus {
public:
    virtual ~ISkillsMenus() = default;
    // The activate-skills menu listing the skills of that zone type, opened from the menu of that zone (its id;
    // empty when none).
    virtual void OpenActivateSkillsMenu(std::string showZoneType, std::string additionalData) = 0;
    virtual void RefreshActivateSkillsMenu() = 0;
    virtual void RefreshOfficeRoomMenu() = 0;
    virtual void RefreshDeliveryRoomMenu() = 0;
    virtual void RefreshDeliveryZoneMenu() = 0;
    // The activate-skills menu's additional data: the id of the zone it was opened for; empty when none.
    virtual std::string ActivateSkillsMenuAdditionalData() const = 0;
};

} // namespace Tamsel::Brovan::Game::Skills
