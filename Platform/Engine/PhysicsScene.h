#pragma once

#include "Platform/Engine/Bounds.h"
#include "Platform/Engine/LayerMask.h"
#include "Platform/Engine/Ray.h"
#include "Platform/Engine/SceneObject.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace Platform::Engine {

class Collider;
class World;

struct RaycastHit {
    Collider* collider = nullptr;
    float distance = 0.0f;
    glm::vec3 point{0.0f};
};

// The colliders of one world and their trigger contacts. Once a frame, before the components' updates, the
// contact pass looks at the colliders that can move (under a Rigidbody) and, for those whose object moved
// since the last pass, finds the colliders they now touch: a pair with at least one trigger that begins
// touching raises OnTriggerEnter on both objects, one that stops raises OnTriggerExit. Colliders that stand
// still are placed once in a grid, so a still scene costs one look at each moving object. A collider that
// stops counting (disabled, destroyed) ends its contacts: the other side hears OnTriggerExit.
class PhysicsScene {
public:
    explicit PhysicsScene(World& world);
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    static PhysicsScene& Of(World& world);

    // The contact pass (run by the frame loop).
    void Simulate();
    // Takes the places of the still colliders again (after one was moved) at the next pass.
    void SyncTransforms() { dirty = true; }

    // The nearest collider of the mask that the ray meets within the distance, triggers included.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                      std::uint32_t layerMask = LayerMask::All) const;
    // The colliders of the mask that touch the sphere, in the order they joined.
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                         std::uint32_t layerMask = LayerMask::All) const;

    // The colliders that touch this one now (as the last pass found them).
    const std::vector<Collider*>& ContactsOf(const Collider& collider) const;
    std::size_t colliderCount() const { return colliders.size(); }

    // For colliders joining and leaving.
    void Add(Collider& collider);
    void Remove(Collider& collider);

private:
    // A collider that leaves clears itself from the events still to tell (Remove), so they hold plain pointers.
    struct Event {
        Collider* a;
        Collider* b;
        bool enter;
    };

    // A moving collider's pose at the last pass and its box there, side by side with the others', so that the
    // pass and the moving triggers' look at every moving collider read one run of memory.
    struct Mover {
        Collider* collider;
        const Transform* transform;
        Bounds bounds;
        glm::vec3 lastPosition{0.0f};
        glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 lastScale{1.0f};
        bool hasPose = false;
        bool trigger = false;
    };

    static bool ById(const Collider* a, const Collider* b);
    void Rebuild();
    void UpdateContacts(const Mover& mover);
    void Link(Collider& a, Collider& b);
    void Unlink(Collider& a, Collider& b);
    void Dispatch();
    std::size_t CellIndex(int x, int y, int z) const;
    // The cell along one axis of a value, the same for the still colliders placed and for the boxes looked up
    // (so that a box meets every cell a collider it touches was placed in).
    int CellOf(float value, float origin, int count) const;

    World* world;
    int handler = 0;
    std::uint64_t nextId = 1;
    bool dirty = false;
    std::vector<Collider*> colliders;          // by physicsId
    std::vector<Mover> moving;                 // in the order the colliders joined
    std::vector<std::uint32_t> movingTriggers; // their places in `moving`
    // The still colliders' grid.
    Bounds gridBounds;
    float cellSize = 1.0f;
    float cellsPerUnit = 1.0f;
    int cellsX = 0, cellsY = 0, cellsZ = 0;
    // Each cell's still colliders with their boxes, cell after cell (cellStart[i] to cellStart[i + 1]), so that
    // a query reads one run of memory.
    struct Placed {
        Bounds bounds;
        Collider* collider;
    };
    std::vector<std::uint32_t> cellStart;
    std::vector<Placed> placed;
    // Scratch, kept between passes.
    std::vector<std::uint32_t> moved;
    std::vector<Collider*> found;
    std::vector<Collider*> ended;
    std::vector<Collider*> begun;
    std::vector<Event> events;
    std::vector<Event> telling;
};

} // namespace Platform::Engine
