#pragma once

#include "packages/zones/Runtime/Primary/IZonesSystem.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Zones {

class IZoneControllerFactory;
class IZoneModelFactory;

// The scene's zones, owned by id, made through the model and controller factories. A zone removed while the
// registry ticks is disposed at once and freed once the tick is over.
class ZonesSystem : public IZonesSystem {
public:
    ZonesSystem(IZoneModelFactory& modelFactory, IZoneControllerFactory& controllerFactory);
    explicit ZonesSystem(Platform::DI::DiContainer& container);
    ~ZonesSystem() override;

    void Initialize() override {}
    void Dispose() override;
    void Tick(float deltaTime) override;
    ZoneController* Create(const std::string& id, const std::string& templateId) override;
    void Remove(const std::string& id) override;
    ZoneController* Find(const std::string& id) const override;
    std::vector<ZoneController*> Find(const Filter& filter) const override;
    ZoneController* FindFirst(const Filter& filter) const override;
    using IZonesSystem::Find;
    using IZonesSystem::FindFirst;

private:
    IZoneModelFactory& modelFactory;
    IZoneControllerFactory& controllerFactory;
    // In creation order; a zone removed during a tick leaves a null until the tick ends.
    std::vector<std::unique_ptr<ZoneController>> zonesInScene;
    std::unordered_map<std::string, ZoneController*> byId;
    std::vector<std::unique_ptr<ZoneController>> removedWhileTicking;
    bool ticking = false;
};

} // namespace Tamsel::Zones
