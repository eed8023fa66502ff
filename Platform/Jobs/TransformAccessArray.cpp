/*
 * Stores transforms at fixed indices, pairing each raw pointer with its object's alive handle,
 * which Get checks before giving the pointer out.
 */
#include "Platform/Jobs/TransformAccessArray.h"

#include "Platform/Engine/SceneObject.h"

namespace Platform::Jobs {

TransformAccessArray::TransformAccessArray(int capacity) : capacity_(capacity > 0 ? capacity : 0) {
    entries.reserve(static_cast<std::size_t>(capacity_));
}

void TransformAccessArray::Add(Engine::Transform& transform) {
    entries.push_back({&transform, transform.gameObject().aliveHandle()});
    // Capacity grows with the length: a fifth Add to an array made for 4 raises it to 5.
    if (length() > capacity_) capacity_ = length();
}

Engine::Transform* TransformAccessArray::Get(int index) const {
    if (index < 0 || index >= length()) return nullptr;
    const Entry& entry = entries[static_cast<std::size_t>(index)];
    return entry.alive.expired() ? nullptr : entry.transform;
}

} // namespace Platform::Jobs
