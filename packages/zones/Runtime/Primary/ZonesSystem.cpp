/*
 * Keeps the scene's zones in two linked stores: the ordered list owns them and the id map points
 * into it. Create fills both and Remove empties both, so an id is in the map only while its zone
 * is registered. During a tick, removal moves the owner into a holding list and leaves a null
 * behind, which keeps indices and running zones valid; the outermost tick then clears up.
 */
#include "packages/zones/Runtime/Primary/ZonesSystem.h"

#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneHierarchySubController.h"
#include "packages/zones/Runtime/Secondary/IZoneControllerFactory.h"
#include "packages/zones/Runtime/Secondary/IZoneModelFactory.h"
#include "Platform/DI/DiContainer.h"

#include <algorithm>
#include <utility>

namespace Tamsel::Zones {

ZonesSystem::ZonesSystem(IZoneModelFactory& modelFactory, IZoneControllerFactory& controllerFactory)
    : modelFactory(modelFactory), controllerFactory(controllerFactory) {}

ZonesSystem::ZonesSystem(Platform::DI::DiContainer& container)
    : ZonesSystem(container.Resolve<IZoneModelFactory>(), container.Resolve<IZoneControllerFactory>()) {}

ZonesSystem::~ZonesSystem() = default;

void ZonesSystem::Dispose() {
    for (const auto& zone : zonesInScene)
        if (zone) zone->Dispose();
    // Cleared after the loop, so zones can still be found by id while the others are disposed.
    byId.clear();
    if (ticking) {
        for (auto& zone : zonesInScene)
            if (zone) removedWhileTicking.push_back(std::move(zone));
    } else {
        zonesInScene.clear();
    }
}

void ZonesSystem::Tick(float deltaTime) {
    // A nested tick must not clean up, because the outer loop is still walking the list by index.
    const bool outermost = !ticking;
    ticking = true;
    // By index: a zone made during the tick is appended and ticked in this pass too.
    for (std::size_t i = 0; i < zonesInScene.size(); ++i)
        if (ZoneController* zone = zonesInScene[i].get()) zone->Tick(deltaTime);
    if (!outermost) return;
    ticking = false;
    // With zones A, B, C and B removed during the tick, the list is A, null, C until this line
    // closes it to A, C.
    std::erase(zonesInScene, nullptr);
    removedWhileTicking.clear();
}

ZoneController* ZonesSystem::Create(const std::string& id, const std::string& templateId) {
    if (id.empty()) return nullptr;
    // An id already in use gives back its zone, and the template id passed in is ignored.
    if (ZoneController* registered = Find(id)) return registered;
    std::unique_ptr<ZoneModel> model = modelFactory.Create(id, templateId);
    if (!model) return nullptr;
    std::unique_ptr<ZoneController> controller = controllerFactory.Create(std::move(model));
    if (!controller) return nullptr;
    ZoneController& zone = *controller;
    // Runs before registration, so the zone cannot be found by its id during its own Initialize.
    zone.Initialize();
    zonesInScene.push_back(std::move(controller));
    byId.emplace(id, &zone);
    return &zone;
}

void ZonesSystem::Remove(const std::string& id) {
    auto found = byId.find(id);
    if (found == byId.end()) return;
    ZoneController* zone = found->second;
    byId.erase(found);
    // The tree must not keep pointers to a zone that goes.
    if (zone->HasHierarchy()) zone->Hierarchy().Detach();
    zone->Dispose();
    auto held = std::ranges::find_if(zonesInScene, [zone](const auto& z) { return z.get() == zone; });
    if (ticking) {
        // The zone may be the one whose Tick is running now, so its object has to outlive this
        // call.
        removedWhileTicking.push_back(std::move(*held));
    } else {
        zonesInScene.erase(held);
    }
}

ZoneController* ZonesSystem::Find(const std::string& id) const {
    auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

std::vector<ZoneController*> ZonesSystem::Find(const Filter& filter) const {
    std::vector<ZoneController*> found;
    for (const auto& zone : zonesInScene)
        if (zone && filter(*zone)) found.push_back(zone.get());
    return found;
}

ZoneController* ZonesSystem::FindFirst(const Filter& filter) const {
    for (const auto& zone : zonesInScene)
        if (zone && filter(*zone)) return zone.get();
    return nullptr;
}

} // namespace Tamsel::Zones
