/*
 * Turns the answers of the zone and statistics adapters into text lines and writes them to the
 * log. Lines looks up the registry and both adapters in the container and leaves out what an
 * absent one would have supplied, so with none of them bound the list is empty. Zone lines need
 * the registry and the zone adapter together, the vault line that adapter alone, and the
 * statistics lines their own adapter. Write builds the lines afresh at each call and logs them in
 * that order.
 */
#include "Game/Zones/ZoneMenusLog.h"

#include "Game/Zones/UIManagementStatisticsAdapter.h"
#include "Game/Zones/UIZonesAdapter.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"

#include <cstdio>

namespace Tamsel::Brovan::Game::Zones {

namespace {

// Each figure is its icon path, its title if it has one, and its label: icon a with label 5, then
// icon b with title T and label 7, give "a 5; b T 7".
std::string Figures(const std::vector<StatModel>& stats) {
    std::string text;
    for (const StatModel& stat : stats) {
        if (!text.empty()) text += "; ";
        text += stat.GetTemplateIconPath();
        if (!stat.GetTitleText().empty()) text += " " + stat.GetTitleText();
        text += " " + stat.GetLabelText();
    }
    return text;
}

// The comma depends on the text so far, not on the index: "a" and "b" give "a, b", and an empty
// list gives an empty text.
std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

} // namespace

std::vector<std::string> ZoneMenusLog::Lines(Platform::DI::DiContainer& container) {
    std::vector<std::string> lines;
    const auto* zones = container.TryResolve<Tamsel::Zones::IZonesSystem>();
    const auto* menus = container.TryResolve<UIZonesAdapter>();
    if (zones && menus)
        for (Tamsel::Zones::ZoneController* each :
             zones->Find([](const Tamsel::Zones::ZoneController&) { return true; })) {
            // The registry hands out the base type, while the adapter's methods take a
            // BrovanZoneController; a zone of another kind gets no line.
            auto* zone = dynamic_cast<Brovan::Zones::BrovanZoneController*>(each);
            if (!zone) continue;
            // Holds 15 characters and the terminator; snprintf cuts a longer number instead of
            // overrunning. Half built reads 0.50.
            char progress[16];
            std::snprintf(progress, sizeof progress, "%.2f", static_cast<double>(menus->GetBuildProgress(*zone)));
            // Kept in a variable because it is tested and then appended: an empty requirement
            // drops its comma too, so the bracket ends right after the gems, as in "gems 3): ".
            std::string requirement = menus->GetZoneDependencyTextShort(*zone);
            lines.push_back("zone " + zone->Model().id + " \"" + menus->GetZoneName(*zone) + "\" (" +
                            menus->GetZoneCurrentLevelLabel(*zone) + ", next " + menus->GetZoneNextLevelLabel(*zone) +
                            ", build " + progress + ", gems " + std::to_string(menus->GetInstantBuildGemsCost(*zone)) +
                            (requirement.empty() ? "" : ", " + requirement) +
                            "): " + Figures(menus->GetZoneStats(*zone)));
        }
    // Stands outside the registry test, so the vault is reported even when there are no zones to
    // list.
    if (menus)
        lines.push_back("vault " + std::to_string(menus->GetVaultCapacity()) + ", next " +
                        std::to_string(menus->GetNextVaultCapacity()));
    if (auto* statistics = container.TryResolve<UIManagementStatisticsAdapter>()) {
        lines.push_back("statistics revenue " + statistics->GetTotalRevenue() + ", salaries " +
                        statistics->GetTotalEmployeesSalaries() + ", free lawyers " +
                        statistics->GetTotalFreeLawyersCost() + ", balance " + statistics->GetBalancePerHour() +
                        ", best " + statistics->GetRentabilityProcedureType());
        for (const std::string& type : statistics->GetProcedureTypes())
            lines.push_back("statistics case " + statistics->GetProcedureTypeLabel(type) + " [" +
                            statistics->GetProcedureTypeIcon(type) +
                            "]: " + Figures(statistics->GetProcedureTypeStats(type)));
        // Production lines carry a capacity amount and percentage before the figures, which the
        // case and service lines do not have.
        for (const std::string& type : statistics->GetProductionTypes())
            lines.push_back("statistics production " + statistics->GetProductionTypeLabel(type) + " [" +
                            statistics->GetProductionTypeIcon(type) + "] capacity " +
                            statistics->GetProductionTypeCapacityAmount(type) + " " +
                            statistics->GetProductionTypeCapacityPercentage(type) + ": " +
                            Figures(statistics->GetProductionTypeStats(type)));
        for (const std::string& type : statistics->GetCustomerServiceTypes())
            lines.push_back("statistics service " + statistics->GetCustomerServiceTypeLabel(type) + " [" +
                            statistics->GetCustomerServiceTypeIcon(type) +
                            "]: " + Figures(statistics->GetCustomerServiceTypeStats(type)));
        // The three type lists again, this time as bare ids on one line; an empty list leaves only
        // its heading word.
        lines.push_back("statistics sections: cases " + Joined(statistics->GetProcedureTypes()) + "; production " +
                        Joined(statistics->GetProductionTypes()) + "; service " +
                        Joined(statistics->GetCustomerServiceTypes()));
    }
    return lines;
}

void ZoneMenusLog::Write(Platform::DI::DiContainer& container) {
    for (const std::string& line : Lines(container)) Platform::Engine::Log::Info("#UI# " + line);
}

} // namespace Tamsel::Brovan::Game::Zones
