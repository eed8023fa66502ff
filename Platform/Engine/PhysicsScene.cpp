/*
 * Finds which colliders touch, judged by their boxes, and tells their objects when a contact
 * begins or ends. Add and Remove mark the scene dirty, and the next Simulate then rebuilds the
 * grid of still colliders and the list of movers. Each pass refreshes the boxes of movers whose
 * pose changed, compares what they touch with their stored contacts and dispatches the differences
 * as events. Contact lists are kept on both sides and sorted by physicsId, which that comparison
 * relies on. Raycast and OverlapSphere do not use the grid: they go through the colliders one by
 * one.
 */
#include "Platform/Engine/PhysicsScene.h"

#include "Platform/Engine/Collider.h"
#include "Platform/Engine/Rigidbody.h"
#include "Platform/Engine/World.h"
#include "Platform/Engine/WorldPose.h"

#include <algorithm>
#include <cmath>

namespace Platform::Engine {

namespace {

// Bounds the grid at 32 x 32 x 32 = 32768 cells, however far the still colliders spread.
constexpr int maxCellsPerAxis = 32;

// The slab test of a ray against a box: the distance where it enters, when it does within the limit.
std::optional<float> Enter(const Ray& ray, const Bounds& box, float maxDistance) {
    // Starting at 0 gives distance 0 for an origin inside the box, and rejects a box wholly behind
    // the ray, whose far falls below 0.
    float near = 0.0f;
    float far = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        // A ray parallel to these two faces never crosses them, so it must already lie between
        // them; this also keeps the division below away from zero.
        if (std::abs(direction) < 1e-12f) {
            if (origin < box.min[axis] || origin > box.max[axis]) return std::nullopt;
            continue;
        }
        float t1 = (box.min[axis] - origin) / direction;
        float t2 = (box.max[axis] - origin) / direction;
        // A negative direction meets the max face first: from 10 towards -1, a box from 2 to 4
        // gives 8 and 6, swapped to 6 and 8.
        if (t1 > t2) std::swap(t1, t2);
        near = std::max(near, t1);
        far = std::min(far, t2);
        if (near > far) return std::nullopt;
    }
    return near;
}

} // namespace

PhysicsScene::PhysicsScene(World& world) : world(&world) {
    handler = world.AddFrameHandler([this] { Simulate(); }, FramePhase::Update);
}

// Colliders still registered are reset, so that none keeps pointers to others and a physicsId of 0
// lets Add accept them again.
PhysicsScene::~PhysicsScene() {
    world->RemoveFrameHandler(handler);
    for (Collider* c : colliders) {
        c->physicsId = 0;
        c->contacts.clear();
    }
}

PhysicsScene& PhysicsScene::Of(World& world) { return world.Extension<PhysicsScene>(); }

// Ids only grow, so appending keeps the list in id order. An id of 0 means not in the scene, which
// is why a second Add does nothing.
void PhysicsScene::Add(Collider& collider) {
    if (collider.physicsId != 0) return;
    collider.physicsId = nextId++;
    colliders.push_back(&collider);
    dirty = true;
}

void PhysicsScene::Remove(Collider& collider) {
    if (collider.physicsId == 0) return;
    // Moved out so that the exit calls at the end can still walk the old contacts after the links
    // on both sides are gone.
    std::vector<Collider*> touching = std::move(collider.contacts);
    collider.contacts.clear();
    for (Collider* other : touching) std::erase(other->contacts, &collider);
    std::erase(colliders, &collider);
    // The grid and the moving colliders still name it: they are made again before the next pass reads them.
    dirty = true;
    collider.physicsId = 0;
    collider.moving = false;
    // Null pointers mark an event as dead. Both lists are searched because Remove may be called by
    // a handler while Dispatch is still working through telling.
    for (std::vector<Event>* list : {&events, &telling})
        for (Event& e : *list)
            if (e.a == &collider || e.b == &collider) e.a = e.b = nullptr;
    // The others hear at once that it has gone; it is on its way out and hears nothing.
    for (Collider* other : touching) {
        Ref<Collider> alive(other);
        // The size and the Ref are checked again on each turn, as a handler may change the
        // component list or destroy this collider.
        for (std::size_t i = 0; alive && i < other->gameObject().components().size(); ++i) {
            Component* c = other->gameObject().components()[i].get();
            if (!c->isDestroyed()) c->OnTriggerExit(collider);
        }
    }
}

const std::vector<Collider*>& PhysicsScene::ContactsOf(const Collider& collider) const { return collider.contacts; }

int PhysicsScene::CellOf(float value, float origin, int count) const {
    // Clamped before the cut to a whole number, which then needs no floor (a value below the grid is its first
    // cell either way).
    const float cell = (value - origin) * cellsPerUnit;
    // The negated test also sends a NaN to cell 0 instead of letting it reach the cast. With cells
    // of 2 units and an origin of -4, the value 1.5 gives 2.75 and so cell 2.
    if (!(cell > 0.0f)) return 0;
    if (cell >= static_cast<float>(count - 1)) return count - 1;
    return static_cast<int>(cell);
}

// x runs fastest, then y, then z: in a grid 4 wide and 3 high, cell (1, 2, 1) is (1 * 3 + 2) * 4 +
// 1 = 21.
std::size_t PhysicsScene::CellIndex(int x, int y, int z) const {
    return (static_cast<std::size_t>(z) * static_cast<std::size_t>(cellsY) + static_cast<std::size_t>(y)) *
               static_cast<std::size_t>(cellsX) +
           static_cast<std::size_t>(x);
}

// New movers start without a pose, so the pass that follows examines them all. Contacts live in
// the colliders and survive the rebuild, so a pair that goes on touching raises no new event.
void PhysicsScene::Rebuild() {
    dirty = false;
    moving.clear();
    movingTriggers.clear();
    cellStart.clear();
    placed.clear();
    cellsX = cellsY = cellsZ = 0;
    std::vector<Collider*> still;
    for (Collider* c : colliders) {
        c->moving = c->gameObject().GetComponentInParent<Rigidbody>() != nullptr;
        if (c->moving) {
            // Every moving one is looked at again this pass.
            if (c->isTrigger) movingTriggers.push_back(static_cast<std::uint32_t>(moving.size()));
            // The index stored for a trigger just above is the size before this push, which is the
            // place this mover takes.
            Mover& m = moving.emplace_back();
            m.collider = c;
            m.transform = &c->transform();
            m.trigger = c->isTrigger;
        } else {
            c->bounds = c->ComputeBounds();
            still.push_back(c);
        }
    }
    // placed stays empty here, and UpdateContacts checks that before it uses the grid.
    if (still.empty()) return;

    gridBounds = still.front()->bounds;
    float extent = 0.0f;
    for (Collider* c : still) {
        gridBounds.min = glm::min(gridBounds.min, c->bounds.min);
        gridBounds.max = glm::max(gridBounds.max, c->bounds.max);
        const glm::vec3 size = c->bounds.size();
        extent += std::max({size.x, size.y, size.z});
    }
    const glm::vec3 whole = gridBounds.size();
    // A cell is as wide as the average longest side of the still boxes, with a floor of 0.001 that
    // keeps the divisions below from meeting zero. The next line widens it until 32 cells span
    // each axis. Boxes with longest sides of 1, 2 and 3 give 2; if they spread over 320 units,
    // that becomes 10.
    cellSize = std::max(extent / static_cast<float>(still.size()), 1e-3f);
    cellSize = std::max({cellSize, whole.x / maxCellsPerAxis, whole.y / maxCellsPerAxis, whole.z / maxCellsPerAxis});
    cellsPerUnit = 1.0f / cellSize;
    auto count = [this](float length) { return std::max(1, static_cast<int>(std::ceil(length / cellSize))); };
    cellsX = std::min(count(whole.x), maxCellsPerAxis);
    cellsY = std::min(count(whole.y), maxCellsPerAxis);
    cellsZ = std::min(count(whole.z), maxCellsPerAxis);
    const std::size_t cellCount =
        static_cast<std::size_t>(cellsX) * static_cast<std::size_t>(cellsY) * static_cast<std::size_t>(cellsZ);
    // Counted first, then filled: every cell's colliders stand together.
    std::vector<std::uint32_t> fill(cellCount + 1, 0);
    // Pass 0 counts each cell's entries one slot ahead, and the running sum turns the counts into
    // offsets: counts of 2, 0 and 3 give starts 0, 2 and 2 and a total of 5. Pass 1 writes at
    // fill[cell] and advances it, so cellStart must take its copy between the passes.
    for (int pass = 0; pass < 2; ++pass) {
        for (Collider* c : still) {
            const int x0 = CellOf(c->bounds.min.x, gridBounds.min.x, cellsX),
                      x1 = CellOf(c->bounds.max.x, gridBounds.min.x, cellsX);
            const int y0 = CellOf(c->bounds.min.y, gridBounds.min.y, cellsY),
                      y1 = CellOf(c->bounds.max.y, gridBounds.min.y, cellsY);
            const int z0 = CellOf(c->bounds.min.z, gridBounds.min.z, cellsZ),
                      z1 = CellOf(c->bounds.max.z, gridBounds.min.z, cellsZ);
            for (int z = z0; z <= z1; ++z)
                for (int y = y0; y <= y1; ++y)
                    for (int x = x0; x <= x1; ++x) {
                        const std::size_t cell = CellIndex(x, y, z);
                        if (pass == 0)
                            ++fill[cell + 1];
                        else
                            placed[fill[cell]++] = Placed{c->bounds, c};
                    }
        }
        if (pass == 0) {
            for (std::size_t i = 1; i <= cellCount; ++i) fill[i] += fill[i - 1];
            cellStart = fill;
            placed.resize(fill[cellCount]);
        }
    }
}

void PhysicsScene::Simulate() {
    if (dirty) Rebuild();
    // Still colliders are not tested against each other, so without movers there is nothing to
    // find.
    if (moving.empty()) return;
    moved.clear();
    for (std::size_t k = 0; k < moving.size(); ++k) {
        Mover& m = moving[k];
        const WorldPose pose = WorldPoseOf(*m.transform);
        // The comparison is exact, so the smallest change counts as a move. A mover that stayed
        // keeps its last box, which the others are still tested against.
        if (m.hasPose && pose.position == m.lastPosition && pose.rotation == m.lastRotation &&
            pose.scale == m.lastScale)
            continue;
        m.hasPose = true;
        m.lastPosition = pose.position;
        m.lastRotation = pose.rotation;
        m.lastScale = pose.scale;
        m.bounds = m.collider->BoundsAt(pose.position, pose.rotation, pose.scale);
        moved.push_back(static_cast<std::uint32_t>(k));
    }
    // This waits until all the boxes are fresh, so two movers are compared at their new places.
    // When both moved, the first update links the pair on both sides; the second then finds it
    // already in its contacts and raises no second event.
    for (std::uint32_t k : moved) UpdateContacts(moving[k]);
    Dispatch();
}

void PhysicsScene::UpdateContacts(const Mover& mover) {
    found.clear();
    Collider& collider = *mover.collider;
    const Bounds& box = mover.bounds;
    const bool trigger = mover.trigger;
    if (!placed.empty() && box.Intersects(gridBounds)) {
        const int x0 = CellOf(box.min.x, gridBounds.min.x, cellsX), x1 = CellOf(box.max.x, gridBounds.min.x, cellsX);
        const int y0 = CellOf(box.min.y, gridBounds.min.y, cellsY), y1 = CellOf(box.max.y, gridBounds.min.y, cellsY);
        const int z0 = CellOf(box.min.z, gridBounds.min.z, cellsZ), z1 = CellOf(box.max.z, gridBounds.min.z, cellsZ);
        for (int z = z0; z <= z1; ++z)
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const std::size_t cell = CellIndex(x, y, z);
                    // Sharing a cell only makes a candidate: the boxes must also meet, and at
                    // least one of the two must be a trigger.
                    for (std::uint32_t i = cellStart[cell]; i < cellStart[cell + 1]; ++i)
                        if (box.Intersects(placed[i].bounds) && (trigger || placed[i].collider->isTrigger))
                            found.push_back(placed[i].collider);
                }
    }
    // A moving trigger touches any moving collider; any other only the moving triggers.
    auto meet = [&](const Mover& other) {
        if (&other != &mover && other.hasPose && box.Intersects(other.bounds)) found.push_back(other.collider);
    };
    if (trigger)
        for (const Mover& other : moving) meet(other);
    else
        for (std::uint32_t k : movingTriggers) meet(moving[k]);
    if (found.size() > 1) {
        // A still collider over several cells is met once per cell.
        std::sort(found.begin(), found.end(), ById);
        found.erase(std::unique(found.begin(), found.end()), found.end());
    }
    const std::vector<Collider*>& before = collider.contacts;
    // Both lists are sorted and free of duplicates, so plain equality means that the same
    // colliders are touching.
    if (found == before) return;

    // Both lists are ordered by id: one walk finds what ended and what began, applied once the walk is done.
    ended.clear();
    begun.clear();
    std::size_t i = 0, j = 0;
    // With contacts 2, 5, 7 and found 2, 7, 9, ids 2 and 7 advance both sides, 5 lands in ended
    // and 9 in begun.
    while (i < before.size() || j < found.size()) {
        if (j == found.size() || (i < before.size() && before[i]->physicsId < found[j]->physicsId)) {
            ended.push_back(before[i++]);
        } else if (i == before.size() || found[j]->physicsId < before[i]->physicsId) {
            begun.push_back(found[j++]);
        } else {
            ++i;
            ++j;
        }
    }
    // Exits are queued before enters, so a mover that passes from one trigger to another leaves
    // the first before it enters the second.
    for (Collider* other : ended) {
        Unlink(collider, *other);
        events.push_back(Event{&collider, other, false});
    }
    for (Collider* other : begun) {
        Link(collider, *other);
        events.push_back(Event{&collider, other, true});
    }
}

// Inserts at the sorted place on both sides; a plain append would break the id order that the walk
// in UpdateContacts needs.
void PhysicsScene::Link(Collider& a, Collider& b) {
    auto insert = [](std::vector<Collider*>& list, Collider* c) {
        list.insert(std::lower_bound(list.begin(), list.end(), c, ById), c);
    };
    insert(a.contacts, &b);
    insert(b.contacts, &a);
}

void PhysicsScene::Unlink(Collider& a, Collider& b) {
    std::erase(a.contacts, &b);
    std::erase(b.contacts, &a);
}

void PhysicsScene::Dispatch() {
    if (events.empty()) return;
    // Handlers may move, add or destroy anything: the pass is over before the first one runs, and a collider
    // that goes meanwhile is cleared from what is left to tell.
    telling.swap(events);
    events.clear();
    // The object of a hears each event before the object of b. If a handler removes either
    // collider, Remove clears both pointers, which stops the component loop and then skips the
    // other side.
    for (std::size_t k = 0; k < telling.size(); ++k)
        for (int side = 0; side < 2; ++side) {
            Collider* to = side == 0 ? telling[k].a : telling[k].b;
            if (!to) break;
            const auto& components = to->gameObject().components();
            for (std::size_t i = 0; i < components.size() && telling[k].a; ++i) {
                Component* c = components[i].get();
                if (c->isDestroyed()) continue;
                Collider& other = side == 0 ? *telling[k].b : *telling[k].a;
                if (telling[k].enter)
                    c->OnTriggerEnter(other);
                else
                    c->OnTriggerExit(other);
            }
        }
    telling.clear();
}

std::optional<RaycastHit> PhysicsScene::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) const {
    // Normalising makes maxDistance and the returned distance world units, whatever the length of
    // the direction passed in. A zero direction hits nothing.
    const float length = std::sqrt(ray.direction.x * ray.direction.x + ray.direction.y * ray.direction.y +
                                   ray.direction.z * ray.direction.z);
    if (length <= 0.0f) return std::nullopt;
    const Ray unit{ray.origin, ray.direction / length};
    std::optional<RaycastHit> best;
    for (Collider* c : colliders) {
        if (!LayerMask::Contains(layerMask, c->gameObject().layer())) continue;
        // The box is computed now, so a collider moved since the last pass is met at its present
        // place. On equal distances the one that joined first wins.
        std::optional<float> distance = Enter(unit, c->ComputeBounds(), maxDistance);
        if (distance && (!best || *distance < best->distance))
            best = RaycastHit{c, *distance, unit.GetPoint(*distance)};
    }
    return best;
}

std::vector<Collider*> PhysicsScene::OverlapSphere(const glm::vec3& center, float radius,
                                                   std::uint32_t layerMask) const {
    std::vector<Collider*> touching;
    // Squared distances avoid a root, and the edge counts: with radius 2, a box at squared
    // distance 4 is included.
    for (Collider* c : colliders)
        if (LayerMask::Contains(layerMask, c->gameObject().layer()) &&
            c->ComputeBounds().SqrDistance(center) <= radius * radius)
            touching.push_back(c);
    return touching;
}

// Valid only for colliders in the scene: a removed one has id 0 and would sort before the rest.
bool PhysicsScene::ById(const Collider* a, const Collider* b) { return a->physicsId < b->physicsId; }

} // namespace Platform::Engine
