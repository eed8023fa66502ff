#pragma once

#include "Core/Game/Json/IJsonSystem.h"
#include "Core/Game/Json/OrderedMap.h"
#include "Platform/Engine/Log.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Core::Game::Base::Model {

// A sheet of the game data or a map of the player's server-side data: rows or records by id, in the order
// they were first added. Each entry is held by a shared pointer so that whoever refers to a row or record
// keeps it alive when a later reply replaces the entry with a new object; an entry may be empty (a setter
// given an object of another type stores none).
template <class T>
using ById = Json::OrderedMap<std::string, std::shared_ptr<T>>;

namespace ByIdMaps {

// The ids in order.
template <class M>
std::vector<std::string> Keys(const M& map) {
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

// The entry under the id, or null.
template <class T>
std::shared_ptr<T> Find(const ById<T>& map, const std::string& id) {
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
}

// Stores the object under the id, replacing what was there; an object that is not a T leaves the entry empty.
template <class T, class U>
void Store(ById<T>& map, const std::string& id, const std::shared_ptr<U>& object) {
    map.insert_or_assign(id, std::dynamic_pointer_cast<T>(object));
}

// Every object, in order, without the empty entries.
template <class Base, class T>
std::vector<std::shared_ptr<Base>> Values(const ById<T>& map) {
    std::vector<std::shared_ptr<Base>> values;
    values.reserve(map.size());
    for (const auto& entry : map)
        if (entry.second) values.push_back(entry.second);
    return values;
}

// The JSON text of a map; empty text, logged, when it has none.
template <class M>
std::string Serialize(const Json::IJsonSystem& json, const M& map, std::string_view what) {
    Json::JsonResult<std::string> text = json.SerializeObject(map);
    if (text) return std::move(text).Value();
    Platform::Engine::Log::Error("#GameData# Unable to serialize " + std::string(what) + ": " +
                                 text.Error().ToString());
    return {};
}

// Entries of `staged` added to `held` or put in place of its entry of the same id (which keeps its place);
// ids `staged` lacks keep their entries.
template <class M>
void TakeEntries(M& held, M& staged) {
    for (auto& entry : staged) held.insert_or_assign(entry.first, std::move(entry.second));
    staged.clear();
}

} // namespace ByIdMaps

} // namespace Tamsel::Core::Game::Base::Model
