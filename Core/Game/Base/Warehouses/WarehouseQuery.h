#pragma once

#include "Core/Game/Json/OrderedMap.h"
#include "Core/Game/Utils/FilteredMapValues.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Tamsel::Core::Game::Base::Warehouses {

// The objects of a store, in its order, that a filter accepts, found while the caller iterates; the store
// must outlive the query and not change meanwhile.
template <class T>
class WarehouseQuery : public Utils::FilteredMapValues<Json::OrderedMap<std::string, std::shared_ptr<T>>> {
    using Base = Utils::FilteredMapValues<Json::OrderedMap<std::string, std::shared_ptr<T>>>;

public:
    using Map = Json::OrderedMap<std::string, std::shared_ptr<T>>;
    // Empty: every object.
    using Filter = std::function<bool(const T&)>;

    WarehouseQuery(const Map& elements, Filter filter) : Base(elements, Adapt(std::move(filter))) {}

private:
    static typename Base::Filter Adapt(Filter filter) {
        if (!filter) return nullptr;
        return [filter = std::move(filter)](const typename Base::Entry& entry) { return filter(*entry.second); };
    }
};

} // namespace Tamsel::Core::Game::Base::Warehouses
