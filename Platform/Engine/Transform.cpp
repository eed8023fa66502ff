/*
 * Turns the local position, rotation and scale that a Transform stores into world values and back.
 * No world value is kept: a query walks up the parents, and a setter converts into the parent's
 * space and writes the local field. The hierarchy itself belongs to the owning SceneObject, to
 * which the calls about parents, children and siblings pass on.
 */
#include "Platform/Engine/Transform.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/WorldPose.h"

namespace Platform::Engine {
namespace {

// Gives 0 on an axis whose scale is 0. Such a scale maps all local values to one point, so none
// can be recovered, and a plain division would give infinity or NaN.
glm::vec3 SafeDivide(const glm::vec3& v, const glm::vec3& s) {
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

} // namespace

// Each step is the one position(), rotation() and lossyScale() take, so the values are the same; asked one by
// one, each would walk again, and position() once more for every level.
WorldPose WorldPoseOf(const Transform& t) {
    const Transform* p = t.parent();
    if (!p) return {t.localPosition, t.localRotation, t.localScale};
    WorldPose pose = WorldPoseOf(*p);
    // The position comes first because it needs the parent's rotation and scale, which the next
    // two lines replace. With an unrotated parent at x 10 and scale 2, a local x of 3 gives 10 + 2
    // * 3 = 16.
    pose.position = pose.position + pose.rotation * (pose.scale * t.localPosition);
    pose.rotation = pose.rotation * t.localRotation;
    pose.scale = pose.scale * t.localScale;
    return pose;
}

Transform* Transform::parent() const {
    SceneObject* p = owner->parent();
    return p ? &p->transform() : nullptr;
}

// A null parent makes the object a root.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    owner->SetParent(newParent ? &newParent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return static_cast<int>(owner->children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& kids = owner->children();
    if (index < 0 || index >= static_cast<int>(kids.size())) return nullptr;
    return &kids[static_cast<std::size_t>(index)]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    SceneObject* found = owner->FindChild(path);
    return found ? &found->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return owner->GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { owner->SetSiblingIndex(index); }
void Transform::SetAsLastSibling() { owner->SetSiblingIndex(-1); }
void Transform::SetAsFirstSibling() { owner->SetSiblingIndex(0); }

glm::vec3 Transform::position() const { return parent() ? WorldPoseOf(*this).position : localPosition; }

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* p = parent();
    // World is parent times local, so the inverse of the parent goes on the left; quaternion
    // products do not commute.
    localRotation = p ? glm::inverse(p->rotation()) * world : world;
}

// Multiplies the scales axis by axis and leaves rotations out, so below a rotated parent with
// uneven scale it is only an approximation.
glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale : localScale;
}

void Transform::SetPositionAndRotation(const glm::vec3& world, const glm::quat& worldRotation) {
    SetPosition(world);
    SetRotation(worldRotation);
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1.0f, 0.0f, 0.0f); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0.0f, 1.0f, 0.0f); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    const WorldPose pose = WorldPoseOf(*this);
    return pose.position + pose.rotation * (pose.scale * local);
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    // Containers mostly stand unrotated and unscaled: those need neither the inverse nor the divisions,
    // whose results would be the same.
    const WorldPose pose = WorldPoseOf(*this);
    // Undoes TransformPoint in reverse order: offset, rotation, scale. With the pose at x 10,
    // unrotated and scaled by 2, a world x of 16 gives an offset of 6 and a local x of 3.
    const glm::vec3 offset = world - pose.position;
    const glm::quat& r = pose.rotation;
    const glm::vec3 unrotated = r == glm::quat(1.0f, 0.0f, 0.0f, 0.0f) ? offset : glm::inverse(r) * offset;
    return pose.scale == glm::vec3(1.0f) ? unrotated : SafeDivide(unrotated, pose.scale);
}

// Copies local values only, so under another parent the world pose will differ.
void Transform::CopyPose(const Transform& other) {
    localPosition = other.localPosition;
    localRotation = other.localRotation;
    localScale = other.localScale;
}

} // namespace Platform::Engine
