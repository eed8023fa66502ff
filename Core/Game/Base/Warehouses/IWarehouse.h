#pragma once

#include "Core/Game/Base/Warehouses/WarehouseQuery.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Core::Game::Base::Warehouses {

// A keyed store of one kind of runtime object, held by id, each tied to the objects or static rows it refers
// to. Registering an object does not need its references to exist yet: an object whose references cannot be
// resolved stays pending and is retried by later resolution passes, so that objects arriving in any order end
// up linked. Enumerating a store yields its objects in the order they were registered.
template <class T>
class IWarehouse {
public:
    using Element = std::shared_ptr<T>;
    using Map = typename WarehouseQuery<T>::Map;
    using Filter = typename WarehouseQuery<T>::Filter;

    virtual ~IWarehouse() = default;

    // Adds the object under the id and makes it pending. An id already held is refused with a warning; the
    // object held stays and the new one is not pending.
    virtual void Register(const std::string& id, Element model) = 0;
    // Removes the object held under the id, also from the pending queue; an id not held: a warning only.
    virtual void Unregister(const std::string& id) = 0;
    // Register, then ResolveReferences(id).
    virtual bool RegisterAndResolve(const std::string& id, Element model) = 0;
    // The object held under the id; null for an id not held.
    virtual Element Find(std::string_view id) const = 0;
    Element Find(std::nullptr_t) const { return nullptr; }
    // The objects the filter accepts, in order, found while the caller iterates.
    WarehouseQuery<T> Find(Filter filter) const { return WarehouseQuery<T>(Elements(), std::move(filter)); }
    // Empties the store and the pending queue.
    virtual void Clear() = 0;

    // Runs the resolution hook on the object held under the id (taking it out of the pending queue when it
    // resolves), then one retry pass over the pending queue; true when either resolved. An id not held:
    // false, with a warning.
    virtual bool ResolveReferences(const std::string& id) = 0;
    // The resolution hook: whether the object's references could all be set.
    virtual bool ResolveReferences(T& model) = 0;
    // Runs the hook on every object afresh; the ones that fail make up the new pending queue, which gets
    // one retry pass. True when all resolved.
    virtual bool ResolveAllReferences() = 0;
    // One retry pass, and one more when it did not resolve everything.
    virtual bool ResolvePending() = 0;
    // One retry pass over the pending queue: each object in turn, the ones that still fail back to the end
    // in their order. True when all of them resolved (an empty queue too).
    virtual bool ResolveFailed() = 0;

    // The ids of the objects still pending, oldest first: what could not be linked yet.
    virtual std::vector<std::string> PendingIds() const = 0;

    int Count() const { return static_cast<int>(Elements().size()); }
    typename WarehouseQuery<T>::iterator begin() const { return All().begin(); }
    typename WarehouseQuery<T>::iterator end() const { return All().end(); }

protected:
    virtual const Map& Elements() const = 0;

private:
    WarehouseQuery<T> All() const { return WarehouseQuery<T>(Elements(), nullptr); }
};

} // namespace Tamsel::Core::Game::Base::Warehouses
