/*
 * Runs a waiting line: elements join at the back, leave at the front, and learn through callbacks
 * where to stand and when they have waited too long. The model holds the order and the waiting
 * times, and the view turns a place into a world position. Dequeue and Close take elements out
 * through Remove, which keeps order, times and time-out marks in step. Dequeue moves nobody, so
 * AdvanceQueue has to follow it. Elements are plain pointers that are not owned here, so each must
 * leave the line before it is destroyed.
 */
#include "packages/queue/Runtime/Primary/QueueController.h"

#include "packages/queue/Runtime/Primary/QueueConstants.h"
#include "packages/queue/Runtime/Secondary/IQueueElement.h"
#include "packages/queue/Runtime/Secondary/IQueueView.h"
#include "Platform/Engine/Log.h"

#include <algorithm>
#include <utility>

namespace Tamsel::Queue {

using Platform::Engine::Log;

// The view is kept by reference and must outlive the controller.
QueueController::QueueController(QueueModel model, IQueueView& view) : model(std::move(model)), view(view) {}

void QueueController::Initialize() { view.Initialize(); }

void QueueController::Dispose() {
    view.Dispose();
    elementsTimedOut.clear();
    model.timeOnQueue.clear();
    model.queue.clear();
}

glm::vec3 QueueController::GetEntryPosition() const { return view.GetEntryWorldPoint(); }
glm::quat QueueController::GetEntryRotation() const { return view.GetEntryWorldRotation(); }
glm::vec3 QueueController::GetPosition(std::int32_t index) const { return view.GetQueueWorldPosition(index); }

void QueueController::Close() {
    // The flag falls before the callbacks run, so one that tries to enqueue is refused unless it
    // opens the line first.
    model.isOpen = false;
    std::vector<IQueueElement*> line;
    line.swap(walk); // a callback that walks the line again gets a buffer of its own
    line.assign(model.queue.rbegin(), model.queue.rend());
    for (IQueueElement* element : line) {
        // An earlier callback may have taken this element out, so its pointer is looked up before
        // anything is called on it.
        if (!IsEnqueued(element)) continue;
        if (element) element->OnCloseQueue();
        // If the element already removed itself in its callback, this finds nothing to do.
        Remove(element);
    }
    line.clear();
    walk.swap(line);
}

bool QueueController::Enqueue(IQueueElement* queueElement) {
    if (!model.isOpen) {
        Log::Error("Unable to enqueue new element in queue. Queue is closed, it must be openned first.");
        return false;
    }
    if (IsFull()) {
        Log::Error("Unable to enqueue new element in queue. Queue is full.");
        return false;
    }
    if (IsEnqueued(queueElement)) {
        Log::Error("Unable to enqueue new element in queue. Element is already inside that queue.");
        return false;
    }
    if (!queueElement) {
        Log::Error("Unable to enqueue new element in queue. There is no element to enqueue.");
        return false;
    }
    model.queue.push_back(queueElement);
    model.timeOnQueue[queueElement] = 0.0f;
    // The element is already stored, so its place is the count less one: the first to join gets
    // index 0.
    queueElement->OnAssignQueuePosition(view.GetQueueWorldPosition(QueueCount() - 1));
    return true;
}

IQueueElement* QueueController::Dequeue() {
    if (!model.isOpen) {
        Log::Error("Unable to dequeue new element in queue. Queue is closed, it must be openned first.");
        return QueueConstants::NO_ELEMENT;
    }
    if (model.queue.empty()) {
        Log::Error("No queue element to dequeue. Queue is empty.");
        return QueueConstants::NO_ELEMENT;
    }
    IQueueElement* first = model.queue.front();
    // Taken out before it is told, so OnFinishQueue may enqueue the same element again at the
    // back.
    Remove(first);
    if (first) first->OnFinishQueue();
    return first;
}

void QueueController::Remove(const IQueueElement* queueElement) {
    auto at = std::find(model.queue.begin(), model.queue.end(), queueElement);
    if (at != model.queue.end()) model.queue.erase(at);
    // The time and the mark go with the place, so an element that joins again starts at 0 and can
    // time out again.
    model.timeOnQueue.erase(queueElement);
    std::erase(elementsTimedOut, queueElement);
}

void QueueController::AdvanceQueue() {
    // Count and element are read afresh at each step, so a callback that changes the line leaves
    // no stale iterator behind.
    for (std::int32_t index = 0; index < QueueCount(); ++index) {
        IQueueElement* element = model.queue[static_cast<std::size_t>(index)];
        if (!element) {
            Log::Error("Found a NO_ELEMENT reference while trying to advance the queue. This should NOT happen.");
            continue;
        }
        element->OnAssignQueuePosition(view.GetQueueWorldPosition(index));
    }
}

bool QueueController::IsEnqueued(const IQueueElement* queueElement) const {
    return std::find(model.queue.begin(), model.queue.end(), queueElement) != model.queue.end();
}

IQueueElement* QueueController::ElementAt(std::int32_t index) const {
    if (index < 0 || index >= QueueCount()) return QueueConstants::NO_ELEMENT;
    return model.queue[static_cast<std::size_t>(index)];
}

IQueueElement* QueueController::FindFirstQueueElement() const {
    return model.queue.empty() ? QueueConstants::NO_ELEMENT : model.queue.front();
}

float QueueController::GetTimeWaitingInQueue(const IQueueElement* queueElement) const {
    if (!IsEnqueued(queueElement)) return QueueConstants::NO_TIME;
    auto time = model.timeOnQueue.find(queueElement);
    return time != model.timeOnQueue.end() ? time->second : QueueConstants::NO_TIME;
}

bool QueueController::IsSlotEmpty(std::int32_t slotIndex) const {
    if (slotIndex < 0 || slotIndex >= QueueCount()) return false;
    // Enqueue refuses null, so an empty entry can only have come with the model given to the
    // constructor.
    return model.queue[static_cast<std::size_t>(slotIndex)] == QueueConstants::NO_ELEMENT;
}

void QueueController::Tick(float deltaTime) {
    // Without a time-out no time is added, not even for elements with a limit of their own.
    if (!model.hasTimeOut) return;
    std::vector<IQueueElement*> line;
    line.swap(walk);
    line.assign(model.queue.begin(), model.queue.end());
    for (IQueueElement* element : line) {
        auto time = model.timeOnQueue.find(element);
        if (!element || time == model.timeOnQueue.end()) continue; // left during the walk
        time->second += deltaTime;
        const float limit = element->HasCustomTimeOut() ? element->GetCustomTimeOut() : model.timeOutDuration;
        // Reaching the limit is enough: with a limit of 10 and ticks of 5, the second tick tells
        // the element.
        if (limit <= time->second &&
            std::find(elementsTimedOut.begin(), elementsTimedOut.end(), element) == elementsTimedOut.end()) {
            // Marked before the call, so that a Remove inside the callback also clears the mark.
            elementsTimedOut.push_back(element);
            element->OnQueueWaitTimeOut();
        }
    }
    line.clear();
    walk.swap(line);
}

} // namespace Tamsel::Queue
