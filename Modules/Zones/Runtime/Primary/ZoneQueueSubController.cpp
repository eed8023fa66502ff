/*
 * Runs a zone's waiting line by wrapping a queue controller that exists only while a view is
 * bound. Elements enter through TryToEnqueue and leave through TryToDequeue, which asks the
 * conditions first, or through ForceExit, which does not. Each of these changes the queue and then
 * tells the listeners. Opening or closing as part of binding and unbinding goes straight to the
 * queue, so listeners hear nothing of it.
 */
#include "Modules/Zones/Runtime/Primary/ZoneQueueSubController.h"

#include "Modules/Zones/Runtime/Primary/BrovanZoneView.h"
#include "Modules/Zones/Runtime/Secondary/IZoneQueueConditionsController.h"
#include "Modules/Zones/Runtime/Secondary/IZoneQueueEventsListener.h"
#include "packages/queue/Runtime/Primary/QueueController.h"
#include "packages/queue/Runtime/Secondary/IQueueView.h"

#include <algorithm>

namespace Tamsel::Brovan::Zones {

// The conditions are held by reference and must outlive this controller.
ZoneQueueSubController::ZoneQueueSubController(const IZoneQueueConditionsController& conditions)
    : conditions(conditions) {}

// Defined here because the header only forward-declares QueueController, and the unique_ptr needs
// the full type to delete it.
ZoneQueueSubController::~ZoneQueueSubController() = default;

template <class F>
void ZoneQueueSubController::Tell(F&& call) {
    // A listener may add or remove listeners while it is told: tell those there were.
    const std::vector<IZoneQueueEventsListener*> told = listeners;
    for (IZoneQueueEventsListener* listener : told) call(*listener);
}

void ZoneQueueSubController::BindView(BrovanZoneView& zoneView, bool hasTimeOut) {
    if (!zoneView.hasQueue) return;
    BindView(zoneView.queueView.Get(), zoneView.queueShouldStartOpen, hasTimeOut);
}

void ZoneQueueSubController::BindView(Tamsel::Queue::IQueueView* queueView, bool startOpen, bool hasTimeOut) {
    if (!queueView) return;
    // After the null check, so a call without a queue view leaves an earlier queue bound;
    // otherwise the earlier one is closed and disposed before its replacement is built.
    UnbindView();
    // The view takes its points from the scene when initialised: its capacity is read after that.
    queueView->Initialize();
    // With time-outs the line itself never times an element out: each one has its own time-out.
    Tamsel::Queue::QueueModel model = hasTimeOut ? Tamsel::Queue::QueueModel(queueView->Capacity(), 0.0f)
                                                 : Tamsel::Queue::QueueModel(queueView->Capacity());
    queue = std::make_unique<Tamsel::Queue::QueueController>(std::move(model), *queueView);
    queue->Initialize();
    if (startOpen) queue->Open();
}

void ZoneQueueSubController::UnbindView() {
    if (!queue) return;
    queue->Close();
    queue->Dispose();
    queue.reset();
}

void ZoneQueueSubController::Release() { queue.reset(); }

std::int32_t ZoneQueueSubController::Length() const { return queue ? queue->QueueCount() : 0; }

bool ZoneQueueSubController::IsFull() const { return queue && queue->IsFull(); }

bool ZoneQueueSubController::IsOpen() const { return queue && queue->IsOpen(); }

bool ZoneQueueSubController::IsEnqueued(const Tamsel::Queue::IQueueElement& element) const {
    return queue && queue->IsEnqueued(&element);
}

void ZoneQueueSubController::Tick(float deltaTime) {
    if (queue) queue->Tick(deltaTime);
}

void ZoneQueueSubController::Open() {
    if (!queue) return;
    queue->Open();
    Tell([](IZoneQueueEventsListener& l) { l.OnOpen(); });
}

void ZoneQueueSubController::Close() {
    if (!queue) return;
    queue->Close();
    Tell([](IZoneQueueEventsListener& l) { l.OnClose(); });
}

bool ZoneQueueSubController::TryToEnqueue(Tamsel::Queue::IQueueElement& element) {
    // The order matters: the element reaches Enqueue only when the line is open and has room, and
    // listeners hear only of one that Enqueue accepted.
    if (!queue || !queue->IsOpen() || queue->IsFull() || !queue->Enqueue(&element)) return false;
    Tell([&element](IZoneQueueEventsListener& l) { l.OnEnter(element); });
    return true;
}

bool ZoneQueueSubController::TryToDequeue() {
    // A closed line lets nobody out this way, and the conditions are asked only when someone is
    // waiting.
    if (!queue || !queue->IsOpen() || queue->QueueCount() == 0 || !conditions.ShouldDequeue()) return false;
    Tamsel::Queue::IQueueElement* element = queue->Dequeue();
    if (!element) return false;
    Tell([element](IZoneQueueEventsListener& l) { l.OnDequeue(*element); });
    // Tested again because a listener told of the dequeue may have unbound the view, which resets
    // the queue.
    if (queue) queue->AdvanceQueue();
    return true;
}

// Works on a closed line as well. Listeners are told last, so the queue is not touched again if
// one of them unbinds it.
void ZoneQueueSubController::ForceExit(Tamsel::Queue::IQueueElement& element) {
    if (!queue) return;
    queue->Remove(&element);
    queue->AdvanceQueue();
    Tell([&element](IZoneQueueEventsListener& l) { l.OnForceExit(element); });
}

void ZoneQueueSubController::RemoveZoneQueueListener(IZoneQueueEventsListener& listener) {
    const auto found = std::find(listeners.begin(), listeners.end(), &listener);
    if (found != listeners.end()) listeners.erase(found);
}

} // namespace Tamsel::Brovan::Zones
