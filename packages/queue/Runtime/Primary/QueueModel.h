#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Tamsel::Queue {

class IQueueElement;

// A line: its capacity, its elements front first with their waiting times, and its time-out.
class QueueModel {
public:
    // A line without time-out.
    explicit QueueModel(std::int32_t capacity) : capacity(capacity) {}
    QueueModel(std::int32_t capacity, float timeOutDuration)
        : capacity(capacity), hasTimeOut(true), timeOutDuration(timeOutDuration) {}

    std::int32_t capacity;
    std::vector<IQueueElement*> queue;
    // Seconds each element has waited.
    std::unordered_map<const IQueueElement*, float> timeOnQueue;
    bool isOpen = false;
    bool hasTimeOut = false;
    float timeOutDuration = 0.0f;
};

} // namespace Tamsel::Queue
