#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Tamsel::Queue {
class IQueueElement;
class IQueueView;
class QueueController;
} // namespace Tamsel::Queue

namespace Tamsel::Brovan::Zones {

class BrovanZoneView;
class IZoneQueueConditionsController;
class IZoneQueueEventsListener;

// A zone's waiting line: a queue over the zone view's queue points, held from BindView to UnbindView, whose
// first element leaves only when the conditions let it. Its listeners hear each step in the order they were
// added. Without a queue bound, TryToEnqueue and TryToDequeue answer false and the other operations do
// nothing (callers ask HasQueue first).
class ZoneQueueSubController {
public:
    explicit ZoneQueueSubController(const IZoneQueueConditionsController& conditions);
    ~ZoneQueueSubController();

    void Initialize() { listeners.clear(); }

    // Nothing for a view without a waiting line; else the view's queue, open at once when the view says so.
    void BindView(BrovanZoneView& zoneView, bool hasTimeOut);
    // Nothing without a queue view. With one: a queue as long as the view has points, whose elements time out
    // by their own time-outs when hasTimeOut, open at once when startOpen.
    void BindView(Tamsel::Queue::IQueueView* queueView, bool startOpen, bool hasTimeOut);
    // Closes and drops the queue.
    void UnbindView();
    // Drops the queue without a word to its elements or its view, which went with their scene.
    void Release();

    bool HasQueue() const { return queue != nullptr; }
    Tamsel::Queue::QueueController* Queue() const { return queue.get(); }
    std::int32_t Length() const;
    bool IsFull() const;
    bool IsOpen() const;
    bool IsEnqueued(const Tamsel::Queue::IQueueElement& element) const;
    void Tick(float deltaTime);

    void Open();
    void Close();
    bool TryToEnqueue(Tamsel::Queue::IQueueElement& element);
    bool TryToDequeue();
    void ForceExit(Tamsel::Queue::IQueueElement& element);

    // Appended, doubles included.
    void AddZoneQueueListener(IZoneQueueEventsListener& listener) { listeners.push_back(&listener); }
    // Its first occurrence.
    void RemoveZoneQueueListener(IZoneQueueEventsListener& listener);

private:
    template <class F>
    void Tell(F&& call);

    const IZoneQueueConditionsController& conditions;
    std::unique_ptr<Tamsel::Queue::QueueController> queue;
    std::vector<IZoneQueueEventsListener*> listeners;
};

} // namespace Tamsel::Brovan::Zones
