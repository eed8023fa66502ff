#pragma once

#include "packages/queue/Runtime/Primary/QueueModel.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace Tamsel::Queue {

class IQueueElement;
class IQueueView;

// A line over its model and the view that gives its standing points. Refused operations log their reason
// and leave the line as it was.
//
// The elements' callbacks may change the line. Tick and Close walk a copy of the line taken when they begin:
// an element that left meanwhile is passed over, one that joined meanwhile is first walked by the next call.
class QueueController {
public:
    QueueController(QueueModel model, IQueueView& view);
    QueueController(const QueueController&) = delete;
    QueueController& operator=(const QueueController&) = delete;

    const QueueModel& Model() const { return model; }
    std::int32_t QueueCount() const { return static_cast<std::int32_t>(model.queue.size()); }
    std::int32_t Capacity() const { return model.capacity; }
    bool IsOpen() const { return model.isOpen; }
    bool IsFull() const { return QueueCount() >= model.capacity; }

    void Initialize();
    // Empties the line without telling the elements.
    void Dispose();

    glm::vec3 GetEntryPosition() const;
    glm::quat GetEntryRotation() const;
    glm::vec3 GetPosition(std::int32_t index) const;

    void Open() { model.isOpen = true; }
    // Tells every element, from the back to the front, and takes it out.
    void Close();

    // False when the line is closed or full, or the element is none or in the line already.
    bool Enqueue(IQueueElement* queueElement);
    // The front element, which is told and taken out (the others step forward with AdvanceQueue); none when
    // the line is closed or empty.
    IQueueElement* Dequeue();
    // Out of the line without a word.
    void Remove(const IQueueElement* queueElement);
    // Every element is sent to the standing point of its place.
    void AdvanceQueue();

    bool IsEnqueued(const IQueueElement* queueElement) const;
    IQueueElement* ElementAt(std::int32_t index) const;
    IQueueElement* FindFirstQueueElement() const;
    // Seconds, or QueueConstants::NO_TIME for an element that is not in the line.
    float GetTimeWaitingInQueue(const IQueueElement* queueElement) const;
    // True only for an empty entry inside the line; a place past its end is not empty, it does not exist.
    bool IsSlotEmpty(std::int32_t slotIndex) const;

    // Lines with a time-out: every element waits longer, and one past its limit is told, once.
    void Tick(float deltaTime);

private:
    QueueModel model;
    IQueueView& view;
    std::vector<IQueueElement*> elementsTimedOut;
    // The copy of the line a walk goes over, kept to spare an allocation each walk.
    std::vector<IQueueElement*> walk;
};

} // namespace Tamsel::Queue
