#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tamsel::Zones {

class ZoneController;

// The registry of the scene's zones by id.
class IZonesSystem {
public:
    using Filter = std::function<bool(const ZoneController&)>;

    virtual ~IZonesSystem() = default;
    virtual void Initialize() = 0;
    // Ticks every zone controller of the scene.
    virtual void Tick(float deltaTime) = 0;
    // Disposes every zone controller and empties the registry.
    virtual void Dispose() = 0;
    // Null for an empty id; the registered controller when the id is registered; otherwise a new zone made
    // from the static row templateId, initialised and registered under id (null when no model can be made
    // from the row: nothing is registered then).
    virtual ZoneController* Create(const std::string& id, const std::string& templateId) = 0;
    // Disposes and unregisters the zone of that id; nothing when there is none.
    virtual void Remove(const std::string& id) = 0;
    // A new list of every registered zone the filter accepts.
    virtual std::vector<ZoneController*> Find(const Filter& filter) const = 0;
};

} // namespace Tamsel::Zones
