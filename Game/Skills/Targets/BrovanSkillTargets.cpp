/*
 * Applies the instant skills' effects to the running firm. Each method looks up its system in the
 * container when called, narrows to a target where one is needed, and returns false without
 * changing anything if the system, the target or a positive amount is missing. A true result means
 * the effect was handed on.
 */
#include "Game/Skills/Targets/BrovanSkillTargets.h"

#include "Game/Marketing/MarketingSystem.h"
#include "Game/Zones/OfficeRoom/OfficeRoomController.h"
#include "Game/Zones/Storage/StorageRoomController.h"
#include "Platform/DI/DiContainer.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"

namespace Tamsel::Brovan::Game::Skills {

bool BrovanSkillTargets::AddDocumentsPastCapacity(const std::string& documentId, std::int32_t amount) {
    const auto* zones = container.TryResolve<Tamsel::Zones::IZonesSystem>();
    if (!zones || amount <= 0) return false;
    auto* room =
        dynamic_cast<Zones::StorageRoomController*>(zones->FindFirst([&](const Tamsel::Zones::ZoneController& zone) {
            const auto* storage = dynamic_cast<const Zones::StorageRoomController*>(&zone);
            return storage && storage->IsBuilt() && storage->DocumentId() == documentId;
        }));
    // Only the first match is considered: when it has no storage, later rooms of the same document
    // are not tried.
    if (!room || !room->HasStorage()) return false;
    room->AddElementWithoutRestrictions(documentId, amount);
    return true;
}

bool BrovanSkillTargets::CompleteEntireOffice(const std::string& zoneId) {
    const auto* zones = container.TryResolve<Tamsel::Zones::IZonesSystem>();
    // The cast gives null for a zone of another kind, so a storage room's id is refused like an
    // unknown one.
    auto* office = zones ? dynamic_cast<Zones::OfficeRoomController*>(zones->Find(zoneId)) : nullptr;
    if (!office || !office->IsBuilt()) return false;
    office->CompleteCurrentClientAndQueue();
    return true;
}

bool BrovanSkillTargets::SpawnClients(const std::string& procedureType, std::int32_t amount) {
    auto* marketing = container.TryResolve<Marketing::MarketingSystem>();
    if (!marketing || amount <= 0) return false;
    marketing->CreateClient(procedureType, amount);
    return true;
}

} // namespace Tamsel::Brovan::Game::Skills
