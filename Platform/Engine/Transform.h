#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <string_view>

namespace Platform::Engine {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent. The hierarchy itself lives in
// SceneObject; the transform reads it to compose world values.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& gameObject() const { return *owner; }
    Transform* parent() const;
    // Reparents, keeping the world position and rotation unless told not to. nullptr makes it a root.
    void SetParent(Transform* newParent, bool worldPositionStays = true);

    int childCount() const;
    Transform* GetChild(int index) const;
    // A descendant by "child/grandchild" path; nullptr when absent.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 lossyScale() const;
    void SetPositionAndRotation(const glm::vec3& world, const glm::quat& worldRotation);

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

private:
    void CopyPose(const Transform& other);
    friend class SceneObject;
    friend class World;

    SceneObject* owner;
};

} // namespace Platform::Engine
