#pragma once

#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneSubController.h"

#include <functional>
#include <string>
#include <vector>

namespace Tamsel::Zones {

// The zone's place in the zone tree: its parent and its children, in the order they were added. Zones are
// owned by the registry; the tree only refers to them.
class ZoneHierarchySubController : public ZoneSubController {
public:
    template <class T>
    using Filter = std::function<bool(const T&)>;

    using ZoneSubController::ZoneSubController;

    void Initialize() {}
    void Dispose() {}

    ZoneController* ParentZone() const { return parentZone; }
    const std::vector<ZoneController*>& Children() const { return children; }

    // Makes the zone a child of this one, taking it from the parent it had. Nothing for null or a child
    // already here; a zone that is this one or one of its ancestors is refused with a log line (the tree
    // would become a loop).
    void Add(ZoneController* childZone);
    // Records the parent; the bound view is shown when the parent is null or built, else hidden.
    void SetParent(ZoneController* parent);
    // Takes the child out of the tree: it is left with no parent (so no zone refers to it unlisted).
    void Remove(ZoneController* childZone);
    // Forgets the parent and the children both ways, touching no view: the zone is leaving the registry.
    void Detach();

    // Direct children.
    std::vector<ZoneController*> Find(const Filter<ZoneController>& filter) const {
        return Find<ZoneController>(filter);
    }
    ZoneController* Find(const std::string& id) const;
    template <class T>
    std::vector<T*> Find(const Filter<T>& filter) const {
        std::vector<T*> found;
        for (ZoneController* child : children)
            if (auto* typed = dynamic_cast<T*>(child); typed && filter(*typed)) found.push_back(typed);
        return found;
    }
    template <class T>
    std::vector<T*> FindAll() const {
        return Find<T>([](const T&) { return true; });
    }
    template <class T>
    T* FindFirst(const Filter<T>& filter) const {
        for (ZoneController* child : children)
            if (auto* typed = dynamic_cast<T*>(child); typed && filter(*typed)) return typed;
        return nullptr;
    }

    // The nearest zone of class T that the filter accepts: this zone itself first, then its parent, and so
    // on up the tree; null when the chain ends.
    template <class T>
    T* FindParent(const Filter<T>& filter) const {
        for (ZoneController* at = &zone; at; at = at->ParentZone())
            if (auto* typed = dynamic_cast<T*>(at); typed && filter(*typed)) return typed;
        return nullptr;
    }
    template <class T>
    T* FindParent() const {
        return FindParent<T>([](const T&) { return true; });
    }

private:
    ZoneController* parentZone = nullptr;
    std::vector<ZoneController*> children;
};

} // namespace Tamsel::Zones
