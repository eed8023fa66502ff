#include "Game/Zones/BrovanZonesSystemPersistentService.h"

#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneBuildSubController.h"
#include "Platform/DI/DiContainer.h"

#include <memory>
#include <utility>
#include <vector>

namespace Tamsel::Brovan::Game::Zones {

using Brovan::Zones::BrovanZoneController;

namespace {

std::vector<BrovanZoneController*> GameZones(const Tamsel::Zones::IZonesSystem& zones) {
    return zones.Find<BrovanZoneController>([](const BrovanZoneController&) { return true; });
}

const BrovanZonePersistentModel* RecordOf(const BrovanZonesPersistentData& records, const std::string& id) {
    const auto found = records.find(id);
    return found == records.end() ? nullptr : found->second.get();
}

} // namespace

BrovanZonesSystemPersistentService::BrovanZonesSystemPersistentService(Platform::DI::DiContainer& container)
    : BrovanZonesSystemPersistentService(container.Resolve<Tamsel::Zones::IZonesSystem>()) {}

std::optional<BrovanZonesPersistentData> BrovanZonesSystemPersistentService::GeneratePersistentData() {
    BrovanZonesPersistentData records;
    for (BrovanZoneController* zone : GameZones(zones)) {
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
    if (records)
        for (BrovanZoneController* zone : gameZones)
            if (const BrovanZonePersistentModel* record = RecordOf(*records, zone->Model().id)) zone->Load(*record);
    for (BrovanZoneController* zone : gameZones) zone->ShowViewCurrentLevel();
}

void BrovanZonesSystemPersistentService::PostLoad(const std::optional<BrovanZonesPersistentData>& records) {
    if (!records) return;
    for (BrovanZoneController* zone : GameZones(zones))
        if (const BrovanZonePersistentModel* record = RecordOf(*records, zone->Model().id)) zone->PostLoad(*record);
}

} // namespace Tamsel::Brovan::Game::Zones
