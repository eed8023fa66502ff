#pragma once

#include "packages/queue/Runtime/Secondary/IQueueView.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

#include <vector>

namespace Tamsel::Queue {

// A line's points in the scene: the object's children in order, the last the entry, the others the standing
// points front first. Initialize names them ("01", "02", ... and "Entry") and takes them afresh.
class QueueView : public Platform::Engine::ClonableComponent<QueueView>, public IQueueView {
public:
    using ObjectRef = Platform::Engine::Ref<Platform::Engine::SceneObject>;

    ObjectRef entryPoint;
    std::vector<ObjectRef> points;

    static void DescribeFields(Platform::Fields::Fields<QueueView>& f) {
        f("entryPoint", &QueueView::entryPoint);
        f("points", &QueueView::points);
    }

    std::int32_t Capacity() const override { return static_cast<std::int32_t>(points.size()); }
    void Initialize() override;
    // The point of that index, clamped to the first and the last; QueueConstants' invalid pose without points.
    glm::vec3 GetQueueWorldPosition(std::int32_t slotIndex) const override;
    glm::quat GetQueueWorldRotation(std::int32_t slotIndex) const override;
    // QueueConstants' invalid pose without an entry.
    glm::vec3 GetEntryWorldPoint() const override;
    glm::quat GetEntryWorldRotation() const override;
    void Dispose() override {}

    // Authoring: a new last child, the new entry, half a unit past the end of the line along its direction.
    void Inspector_AddPoint();
    // Authoring: the entry goes, so the last standing point becomes the entry.
    void Inspector_RemoveEntry();

private:
    Platform::Engine::SceneObject* Point(std::int32_t slotIndex) const;
};

} // namespace Tamsel::Queue
