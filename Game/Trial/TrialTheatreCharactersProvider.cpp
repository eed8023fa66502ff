/*
 * Gathers the people who appear in one trial. Lawyer and client are fixed at construction, while
 * judge, prosecutor and partner are looked up among the zones by Initialize, so their getters
 * return null before it runs. Afterwards a null still means that no fitting zone was found, and
 * callers have to allow for it.
 */
#include "Game/Trial/TrialTheatreCharactersProvider.h"

#include "Game/Cases/BrovanCaseController.h"
#include "Game/Zones/Court/CourtZoneController.h"
#include "Game/Zones/EmployeeZone/BrovanEmployeeZoneController.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneStaticModel.h"
#include "Modules/Zones/Runtime/Primary/BrovanZonesConstants.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"

namespace Tamsel::Brovan::Game::Trial {

namespace {

using Tamsel::Zones::ZoneController;

// Finds the first court zone of the given type and has it hire its employee for the case; null if
// there is no such zone. The controller's Case must be set, as it is dereferenced.
Brovan::People::BrovanPeopleController* CourtCharacter(Tamsel::Zones::IZonesSystem& zones, const char* zoneType,
                                                       const Cases::BrovanCaseController& trialCase) {
    ZoneController* zone = zones.FindFirst([zoneType](const ZoneController& z) {
        // The class test belongs in the search: a zone of the right type but another class is
        // passed over, and the static_cast below relies on it.
        return z.Model().Template().zoneType == zoneType && dynamic_cast<const Zones::CourtZoneController*>(&z);
    });
    if (!zone) return nullptr;
    return static_cast<Zones::CourtZoneController*>(zone)->HireEmployee(*trialCase.Case);
}

} // namespace

// The client pointer is read here once, so a Client set on the case controller later is not picked
// up. The provider owns none of these objects.
TrialTheatreCharactersProvider::TrialTheatreCharactersProvider(Tamsel::Zones::IZonesSystem& zones,
                                                               Cases::BrovanCaseController& caseForTrial,
                                                               Brovan::People::BrovanPeopleController* lawyer)
    : zones(zones), caseForTrial(caseForTrial), lawyer(lawyer), client(caseForTrial.Client.get()) {}

void TrialTheatreCharactersProvider::Initialize() {
    // Each run asks the zones to hire again, so Initialize is more than a plain lookup.
    judge = CourtCharacter(zones, JUDGE_ZONE_TYPE, caseForTrial);
    prosecutor = CourtCharacter(zones, PROSECUTOR_ZONE_TYPE, caseForTrial);
    ZoneController* room = zones.FindFirst([](const ZoneController& z) {
        // Null for a zone whose template is of another kind; the && chain then rejects that zone
        // before reading controllerType.
        const auto* row = dynamic_cast<const Brovan::Zones::BrovanZoneStaticModel*>(&z.Model().Template());
        return row && row->controllerType == Brovan::Zones::BrovanZonesConstants::MEETINGROOM_TYPE &&
               dynamic_cast<const Zones::BrovanEmployeeZoneController*>(&z);
    });
    // Only the first matching room counts: its employee is taken as it is, and later rooms are not
    // tried.
    partner = room ? static_cast<Zones::BrovanEmployeeZoneController*>(room)->AssociatedEmployee() : nullptr;
}

Tamsel::People::PeopleController* TrialTheatreCharactersProvider::GetLawyer() { return lawyer; }
Tamsel::People::PeopleController* TrialTheatreCharactersProvider::GetProsecutor() { return prosecutor; }
Tamsel::People::PeopleController* TrialTheatreCharactersProvider::GetJudge() { return judge; }
Tamsel::People::PeopleController* TrialTheatreCharactersProvider::GetPartner() { return partner; }

} // namespace Tamsel::Brovan::Game::Trial
