/*
 * Collects the game zones' records for a save and deals them out again by zone id on load.
 * LoadPersistentData starts with every record in `unplaced` and removes those a zone takes; what
 * remains is the starting content of the next GeneratePersistentData. PostLoad is a second pass
 * over the same records and must follow LoadPersistentData.
 */
#include "Game/Zones/BrovanZonesSystemPersistentService.h"

#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tamsel::Brovan::Game::Zones {

using Brovan::Zones::BrovanZoneController;
using Platform::Engine::Log;

namespace {

// The predicate accepts everything: the type argument alone narrows the search to game zones.
std::vector<BrovanZoneController*> GameZones(const Tamsel::Zones::IZonesSystem& zones) {
    return zones.Find<BrovanZoneController>([](const BrovanZoneController&) { return true; });
}

// Null stands both for an id without a record and for an entry whose record is null, so callers
// need one test.
const BrovanZonePersistentModel* RecordOf(const BrovanZonesPersistentData& records, const std::string& id) {
    const auto found = records.find(id);
    return found == records.end() ? nullptr : found->second.get();
}

} // namespace

BrovanZonesSystemPersistentService::BrovanZonesSystemPersistentService(Platform::DI::DiContainer& container)
    : BrovanZonesSystemPersistentService(container.Resolve<Tamsel::Zones::IZonesSystem>()) {}

void BrovanZonesSystemPersistentService::BindUnlessBound(Platform::DI::DiContainer& container) {
    // Both ports must reach one object, since IsUnplaced answers from the `unplaced` that loading
    // fills.
    if (container.HasBinding<IZonesSystemPersistentService>()) return;
    container.Bind<IZonesSystemPersistentService, Tamsel::Zones::IUnplacedZones>()
        .To<BrovanZonesSystemPersistentService>()
        .AsSingle();
}

std::optional<BrovanZonesPersistentData> BrovanZonesSystemPersistentService::GeneratePersistentData() {
    // Written back as they came, unless their zone is played again.
    BrovanZonesPersistentData records = unplaced;
    for (BrovanZoneController* zone : GameZones(zones)) {
        // HasBuild comes first, as Build may be asked only of a zone that has one. An idle,
        // unbuilt zone at level 0 is skipped, while one at level 2 is kept.
        const bool building = zone->HasBuild() && zone->Build().IsBuilding();
        // A level above 0 is kept also under a parent that is not built, or it and its price would be lost.
        if (!zone->IsBuilt() && !building && zone->Model().level <= Tamsel::Zones::ZoneModel::NOT_BUILT_LEVEL) continue;
        const std::shared_ptr<Tamsel::Zones::ZoneSaveModel> saved = zone->Save();
        if (auto record = std::dynamic_pointer_cast<BrovanZonePersistentModel>(saved))
            records[zone->Model().id] = std::move(record);
    }
    return records;
}

void BrovanZonesSystemPersistentService::LoadPersistentData(const std::optional<BrovanZonesPersistentData>& records) {
    const std::vector<BrovanZoneController*> gameZones = GameZones(zones);
    // Replaces the leftovers of an earlier load, so they cannot leak into another save. No records
    // at all counts as an empty set.
    unplaced = records.value_or(BrovanZonesPersistentData{});
    for (BrovanZoneController* zone : gameZones) {
        const auto found = unplaced.find(zone->Model().id);
        if (found == unplaced.end()) continue;
        // A null record is not loaded, yet its entry is still removed, because the zone itself
        // exists.
        if (found->second) zone->Load(*found->second);
        unplaced.erase(found);
    }
    for (const auto& [id, record] : unplaced)
        Log::Warning("#Zones# The saved zone " + id + (record ? " (row " + record->templateId + ")" : std::string()) +
                     " is no zone of the game: its record is kept in the save as it is.");
    // A separate loop, so that zones without a record are shown too, and only after all records
    // are loaded.
    for (BrovanZoneController* zone : gameZones) zone->ShowViewCurrentLevel();
}

void BrovanZonesSystemPersistentService::PostLoad(const std::optional<BrovanZonesPersistentData>& records) {
    if (!records) return;
    // Reads the records passed in, because the ones that found their zone are no longer in
    // `unplaced`.
    for (BrovanZoneController* zone : GameZones(zones))
        if (const BrovanZonePersistentModel* record = RecordOf(*records, zone->Model().id)) zone->PostLoad(*record);
}

} // namespace Tamsel::Brovan::Game::Zones
