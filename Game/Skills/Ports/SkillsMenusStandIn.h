#pragma once

#include "Game/Skills/Ports/ISkillsMenus.h"
#include "Platform/Common/RecentRecord.h"

#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Skills {

// For a scene without the skill menus (and the skills' tests): the activate-skills menu keeps the zone it was
// opened for, and every opening and every refresh asked of the four menus is recorded by the menu's name.
class SkillsMenusStandIn : public ISkillsMenus {
public:
    void OpenActivateSkillsMenu(std::string showZoneType, std::string additionalData) override {
        opened.push_back(showZoneType + " " + (additionalData.empty() ? "-" : additionalData));
        shownZoneType = std::move(showZoneType);
        zoneId = std::move(additionalData);
    }
    void RefreshActivateSkillsMenu() override { refreshes.emplace_back("ActivateSkills"); }
    void RefreshOfficeRoomMenu() override { refreshes.emplace_back("OfficeRoom"); }
    void RefreshDeliveryRoomMenu() override { refreshes.emplace_back("DeliveryRoom"); }
    void RefreshDeliveryZoneMenu() override { refreshes.emplace_back("DeliveryZone"); }
    std::string ActivateSkillsMenuAdditionalData() const override { return zoneId; }

    const std::string& ShownZoneType() const { return shownZoneType; }
    Platform::RecentRecord<std::string> refreshes;
    // Each opening of the activate-skills menu: "<zone type> <zone id>" ("-" for no zone).
    Platform::RecentRecord<std::string> opened;

private:
    std::string shownZoneType;
    std::string zoneId;
};

} // namespace Tamsel::Brovan::Game::Skills
