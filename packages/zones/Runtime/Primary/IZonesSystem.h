#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tamsel::Zones {

class ZoneController;

// The registry of the scene's zones by id, in the order they were created; ticked once a frame.
class IZonesSystem {
public:
    using Filter = std::function<bool(const ZoneController&)>;
    template <class T>
    using TypedFilter = std::function<bool(const T&)>;

    virtual ~IZonesSystem() = default;
    virtual void Initialize() = 0;
    // Disposes every zone and empties the registry.
    virtual void Dispose() = 0;
    // Ticks every zone, in registry order.
    virtual void Tick(float deltaTime) = 0;
    // Null for an empty id; the registered zone when the id is registered (whatever its row); otherwise a new
    // zone made from the row templateId, initialised and registered under id (null when no model or no
    // controller can be made: nothing is registered then).
    virtual ZoneController* Create(const std::string& id, const std::string& templateId) = 0;
    // Disposes and unregisters the zone of that id; nothing when there is none.
    virtual void Remove(const std::string& id) = 0;
    // Null when the id is not registered.
    virtual ZoneController* Find(const std::string& id) const = 0;
    // Every registered zone the filter accepts, in registry order.
    virtual std::vector<ZoneController*> Find(const Filter& filter) const = 0;
    virtual ZoneController* FindFirst(const Filter& filter) const = 0;

    // The zone's parent in the scene: the first zone in registry order whose bound view is the zone's view's
    // parent zone view; null when there is none.
    ZoneController* FindParentZoneInScene(const ZoneController& zone) const;

    // The same over the zones of class T (or a class derived from it).
    template <class T>
    std::vector<T*> Find(const TypedFilter<T>& filter) const {
        std::vector<T*> found;
        for (ZoneController* zone : Find([&filter](const ZoneController& z) {
                 const auto* typed = dynamic_cast<const T*>(&z);
                 return typed && filter(*typed);
             }))
            found.push_back(dynamic_cast<T*>(zone));
        return found;
    }
    template <class T>
    T* FindFirst(const TypedFilter<T>& filter) const {
        return dynamic_cast<T*>(FindFirst([&filter](const ZoneController& z) {
            const auto* typed = dynamic_cast<const T*>(&z);
            return typed && filter(*typed);
        }));
    }
};

} // namespace Tamsel::Zones
