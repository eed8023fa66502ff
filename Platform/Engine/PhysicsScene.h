#pragma once

#include "Platform/Engine/Bounds.h"
#include "Platform/Engine/LayerMask.h"
#include "Platform/Engine/Ray.h"
#include "Platform/Engine/SceneObject.h"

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

    static bool ById(const Collider* a, const Collider* b);
    void Rebuild();
    void UpdateContacts(Collider& collider);
    void Link(Collider& a, Collider& b);
    void Unlink(Collider& a, Collider& b);
    void Dispatch();
    std::size_t CellIndex(int x, int y, int z) const;

    World* world;
    int handler = 0;
    std::uint64_t nextId = 1;
    bool dirty = false;
    std::vector<Collider*> colliders; // by physicsId
    std::vector<Collider*> moving;
    std::vector<Collider*> movingTriggers;
    // The still colliders' grid.
    Bounds gridBounds;
    float cellSize = 1.0f;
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
    std::vector<Collider*> moved;
    std::vector<Collider*> found;
    std::vector<Collider*> ended;
    std::vector<Collider*> begun;
    std::vector<Event> events;
    std::vector<Event> telling;
};

} // namespace Platform::Engine
