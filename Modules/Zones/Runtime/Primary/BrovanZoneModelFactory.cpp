/*
 * Creates a zone's model from its static row: the row is found by templateId, and its
 * controllerType selects a maker from the kinds, or the plain game model when there is none. The
 * id names the zone itself, so several zones can share one row.
 */
#include "Modules/Zones/Runtime/Primary/BrovanZoneModelFactory.h"

#include "Modules/Zones/Runtime/Primary/BrovanZoneKinds.h"
#include "packages/zones/Runtime/Secondary/IZoneStaticModelsService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Zones {

BrovanZoneModelFactory::BrovanZoneModelFactory(Platform::DI::DiContainer& container)
    : BrovanZoneModelFactory(container.Resolve<Tamsel::Zones::IZoneStaticModelsService>(),
                             container.Resolve<BrovanZoneKinds>()) {}

std::unique_ptr<Tamsel::Zones::ZoneModel> BrovanZoneModelFactory::Create(const std::string& id,
                                                                         const std::string& templateId) {
    // The cast also gives null for a row of another class, so that case is logged as not found
    // too.
    auto row = std::dynamic_pointer_cast<const BrovanZoneStaticModel>(rows.FindZoneStaticModel(templateId));
    if (!row) {
        Platform::Engine::Log::Error("Failed to create zone model " + id + ". No static model " + templateId +
                                     " found.");
        return nullptr;
    }
    // The lookup is finished before row is moved, and make points into kinds, not into the row.
    if (const BrovanZoneKinds::ModelMaker* make = kinds.FindModel(row->controllerType))
        return (*make)(id, std::move(row));
    return std::make_unique<BrovanZoneModel>(id, std::move(row));
}

} // namespace Tamsel::Brovan::Zones
