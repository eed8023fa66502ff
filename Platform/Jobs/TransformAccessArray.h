#pragma once

#include "Platform/Engine/Transform.h"

#include <memory>
#include <vector>

namespace Platform::Jobs {

// The transforms a transform job places, by index. It holds each transform weakly: once its object has been
// destroyed the entry stays (indices do not shift) and the job skips it.
class TransformAccessArray {
public:
    // Room for `capacity` transforms is set aside at once, so that adding up to that many never reallocates.
    explicit TransformAccessArray(int capacity = 0);

    void Add(Engine::Transform& transform);
    int length() const { return static_cast<int>(entries.size()); }
    int capacity() const { return capacity_; }
    // The transform at the index; nullptr when the index is out of range or its object has been destroyed.
    Engine::Transform* Get(int index) const;

private:
    struct Entry {
        Engine::Transform* transform;
        std::weak_ptr<const void> alive;
    };
    std::vector<Entry> entries;
    int capacity_;
};

} // namespace Platform::Jobs
