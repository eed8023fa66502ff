/*
 * Turns the children of a scene object into the poses of a line. Initialize fills the point
 * references, and the pose getters read only those, so a child added or removed later counts from
 * the next Initialize. Both authoring commands therefore end with one.
 */
#include "packages/queue/Runtime/Secondary/QueueView.h"

#include "packages/queue/Runtime/Primary/QueueConstants.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <string>

namespace Tamsel::Queue {

using Platform::Engine::SceneObject;

void QueueView::Initialize() {
    points.clear();
    entryPoint = nullptr;
    const auto& children = gameObject().children();
    if (children.empty()) return;
    // Stops one short of the end, because the last child is the entry; a single child gives an
    // entry and no points.
    for (std::size_t i = 0; i + 1 < children.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        // Padded to two digits: the ninth point is "09", the tenth "10".
        children[i]->SetName(number.size() < 2 ? "0" + number : number);
        points.emplace_back(children[i].get());
    }
    children.back()->SetName("Entry");
    entryPoint = children.back().get();
}

SceneObject* QueueView::Point(std::int32_t slotIndex) const {
    // The clamp below needs a last index of at least 0.
    if (points.empty()) return nullptr;
    const std::int32_t last = static_cast<std::int32_t>(points.size()) - 1;
    return points[static_cast<std::size_t>(std::clamp(slotIndex, 0, last))].Get();
}

glm::vec3 QueueView::GetQueueWorldPosition(std::int32_t slotIndex) const {
    SceneObject* point = Point(slotIndex);
    return point ? point->transform().position() : QueueConstants::INVALID_QUEUE_POSITION;
}

glm::quat QueueView::GetQueueWorldRotation(std::int32_t slotIndex) const {
    SceneObject* point = Point(slotIndex);
    return point ? point->transform().rotation() : QueueConstants::INVALID_QUEUE_ROTATION;
}

glm::vec3 QueueView::GetEntryWorldPoint() const {
    SceneObject* entry = entryPoint.Get();
    return entry ? entry->transform().position() : QueueConstants::INVALID_QUEUE_POSITION;
}

glm::quat QueueView::GetEntryWorldRotation() const {
    SceneObject* entry = entryPoint.Get();
    return entry ? entry->transform().rotation() : QueueConstants::INVALID_QUEUE_ROTATION;
}

void QueueView::Inspector_AddPoint() {
    const auto& children = gameObject().children();
    glm::vec3 end = transform().position();
    glm::vec3 direction = transform().forward();
    if (!children.empty()) end = children.back()->transform().position();
    if (children.size() >= 2) {
        const glm::vec3 step = end - children[children.size() - 2]->transform().position();
        // Two children on the same spot give no direction to normalize, so the object's forward
        // stays in use.
        if (glm::length(step) > 0.00001f) direction = glm::normalize(step);
    }
    SceneObject& added = world().CreateObject("Entry", &gameObject());
    added.transform().SetPosition(end + 0.5f * direction);
    // The scan renames the former entry to a number and makes the added child the entry.
    Initialize();
}

void QueueView::Inspector_RemoveEntry() {
    // The entry must be gone from the children before the scan, or it would be taken as the entry
    // again.
    if (SceneObject* entry = entryPoint.Get()) world().DestroyImmediate(*entry);
    Initialize();
}

} // namespace Tamsel::Queue
