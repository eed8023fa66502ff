/*
 * Advances a world's tweens from a frame handler and stops or finishes them in bulk. Add appends
 * to one shared list, Update walks it, and finished entries leave it in a sweep after the walk.
 * KillId and KillTarget only set a flag, so a stopped node stays listed until the next sweep.
 * Nodes marked nested are neither advanced nor counted here, and the sweeps drop them.
 */
#include "Platform/Tween/TweenRunner.h"

#include "Platform/Engine/World.h"
#include "Platform/Tween/TweenNode.h"

#include <algorithm>

namespace Platform::Tween {

TweenRunner::TweenRunner(Engine::World& world) : world(&world) {
    // The handler captures this, so the runner must stay at its address until the destructor has
    // removed the handler.
    handler = world.AddFrameHandler([this] { Update(); }, Engine::FramePhase::Update);
}

TweenRunner::~TweenRunner() { world->RemoveFrameHandler(handler); }

TweenRunner& TweenRunner::Of(Engine::World& world) { return world.Extension<TweenRunner>(); }

void TweenRunner::Add(std::shared_ptr<detail::TweenNode> node) { nodes.push_back(std::move(node)); }

std::size_t TweenRunner::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(nodes.begin(), nodes.end(), [](const auto& n) { return !n->Done() && !n->nested; }));
}

void TweenRunner::Update() {
    const Engine::Time& time = world->time();
    // By index over the tweens there were at the start: callbacks may make new ones, which wait.
    const std::size_t count = nodes.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copies the pointer: a callback that reaches Add may reallocate the vector, and a
        // reference into it would dangle.
        const std::shared_ptr<detail::TweenNode> node = nodes[i];
        if (node->nested || node->Done()) continue;
        node->Advance(node->timeMode == TimeMode::Real ? time.unscaledDeltaTime() : time.deltaTime());
    }
    std::erase_if(nodes, [](const auto& n) { return n->nested || n->Done(); });
}

void TweenRunner::CompleteAll() {
    // Completion callbacks may start further tweens; a chain that never ends is cut short.
    for (int pass = 0; pass < 64 && ActiveCount() > 0; ++pass) {
        // Iterates over a copy because Finish may run callbacks that append to nodes. What they
        // add is picked up by the next pass.
        const auto snapshot = nodes;
        for (const auto& node : snapshot)
            if (!node->nested && !node->Done()) node->Finish();
        std::erase_if(nodes, [](const auto& n) { return n->nested || n->Done(); });
    }
}

void TweenRunner::KillAll() {
    for (const auto& node : nodes) node->killed = node->killed || !node->completed;
    nodes.clear();
}

int TweenRunner::CompleteId(std::string_view id, bool withCallbacks) {
    // A snapshot: completion callbacks may make tweens, with this id too.
    std::vector<std::shared_ptr<detail::TweenNode>> found;
    for (const auto& node : nodes)
        if (!node->nested && !node->Done() && node->id == id) found.push_back(node);
    for (const auto& node : found) {
        // A callback of an earlier tween in this loop may have ended this one. It still counts in
        // the result, which is the size of the snapshot.
        if (node->Done()) continue;
        node->Finish(withCallbacks);
        // A node that Finish leaves uncompleted is killed, so that Update does not play it on.
        node->killed = node->killed || !node->completed;
    }
    return static_cast<int>(found.size());
}

int TweenRunner::KillId(std::string_view id) {
    int killed = 0;
    for (const auto& node : nodes)
        if (!node->nested && !node->Done() && node->id == id) {
            node->killed = true;
            ++killed;
        }
    return killed;
}

int TweenRunner::KillTarget(const void* target) {
    int killed = 0;
    for (const auto& node : nodes)
        if (node->target == target && !node->nested && !node->Done()) {
            node->killed = true;
            ++killed;
        }
    return killed;
}

} // namespace Platform::Tween
