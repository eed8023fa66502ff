/*
 * Shows a zone's employee, name and figures, reading them afresh at each refresh. When a widget is
 * copied, the copy constructor remembers the original's parts, and SetData applies that to the
 * copy's own object before drawing. SetData must come first: until then Refresh has no zone and
 * does nothing.
 */
#include "Game/UI/Widgets/Zones/EmployeeZoneInfoWidget.h"

#include "Game/Employees/UIEmployeesAdapter.h"
#include "Game/UI/Widgets/Zones/ZoneStatLines.h"
#include "Game/Zones/EmployeeZone/BrovanEmployeeZoneController.h"
#include "Game/Zones/UIZonesAdapter.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::UI {

// The shown zone is not copied, so a copy starts without one. The container is, so a copy can look
// up the adapters without an Inject of its own.
EmployeeZoneInfoWidget::EmployeeZoneInfoWidget(const EmployeeZoneInfoWidget& other)
    : Core::UI::BaseWidget(other), Platform::DI::IInjectable(other), portraitImage(other.portraitImage),
      nameLabel(other.nameLabel), zoneNameLabel(other.zoneNameLabel), statLines(other.statLines),
      container(other.container) {
    portraitInCopy.Remember(other.gameObject(), other.portraitImage);
    nameInCopy.Remember(other.gameObject(), other.nameLabel);
    zoneNameInCopy.Remember(other.gameObject(), other.zoneNameLabel);
    statLinesInCopy.Remember(other.gameObject(), other.statLines);
}

void EmployeeZoneInfoWidget::SetData(Zones::BrovanEmployeeZoneController& zone) {
    // The parts are relinked before Refresh writes to them; otherwise a copy would draw into the
    // original's labels.
    portraitInCopy.Apply(gameObject(), portraitImage);
    nameInCopy.Apply(gameObject(), nameLabel);
    zoneNameInCopy.Apply(gameObject(), zoneNameLabel);
    statLinesInCopy.Apply(gameObject(), statLines);
    shown = &zone;
    Refresh();
}

void EmployeeZoneInfoWidget::Refresh() {
    if (!shown) return;
    const Brovan::Employees::EmployeeController* employee = shown->AssociatedEmployee();
    const auto* employees = container ? container->TryResolve<Employees::UIEmployeesAdapter>() : nullptr;
    if (Platform::UI::Text* label = nameLabel.Get())
        label->text =
            employee ? employee->GetName() : Platform::Localization::Localization::GetText(NO_EMPLOYEE_KEY, "UI");
    // Nobody assigned gives the locked portrait, an employee gives its icon, and an employee
    // without the adapter gives an empty sprite name.
    if (Platform::UI::Image* image = portraitImage.Get())
        image->sprite = employee ? (employees ? employees->GetEmployeeIcon(*employee) : std::string())
                                 : std::string(NO_EMPLOYEE_PORTRAIT);
    const auto* zones = container ? container->TryResolve<Zones::UIZonesAdapter>() : nullptr;
    // The worker's name and portrait are already set here; only the zone's name and figures need
    // this adapter.
    if (!zones) return;
    if (Platform::UI::Text* label = zoneNameLabel.Get()) label->text = zones->GetZoneName(*shown);
    ShowStatLines(statLines, zones->GetZoneStats(*shown));
}

} // namespace Tamsel::Brovan::Game::UI
