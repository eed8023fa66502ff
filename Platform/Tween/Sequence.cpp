/*
 * Builds a timeline by adding entries to a node that the world's runner advances. Items go in
 * through Place, which checks them, marks them nested and extends the duration; the public methods
 * choose the start time. An interval is no entry, just a longer duration.
 */
#include "Platform/Tween/Sequence.h"

#include "Platform/Engine/Log.h"
#include "Platform/Tween/TweenNode.h"
#include "Platform/Tween/TweenRunner.h"

#include <algorithm>
#include <memory>

namespace Platform::Tween {

using detail::TweenNode;

Sequence Sequence::Create(Engine::World& world) {
    auto node = std::make_shared<TweenNode>(TweenNode::Kind::Sequence);
    TweenRunner::Of(world).Add(node);
    return Sequence(std::move(node));
}

bool Sequence::Place(float at, const Tween& item) {
    if (!node || !item.node) return false;
    TweenNode& self = *node;
    TweenNode& placed = *item.node;
    if (self.begun || self.Done()) {
        Engine::Log::Warning("#Tween# A sequence takes no items once it has begun; the item is left out");
        return false;
    }
    if (&placed == &self || placed.nested || placed.begun || placed.Done()) {
        Engine::Log::Warning("#Tween# An item goes into one sequence, before it begins; the item is left out");
        return false;
    }
    at = std::max(0.0f, at);
    if (placed.loops < 0)
        Engine::Log::Warning("#Tween# A tween that loops forever plays its loop once inside a sequence");
    placed.nested = true;
    self.entries.push_back({at, item.node});
    // An item that ends inside the timeline must not shorten it: 0.2 s placed at 0.1 in a sequence
    // of 0.5 s leaves 0.5.
    self.duration = std::max(self.duration, at + placed.Length());
    return true;
}

Sequence& Sequence::Append(const Tween& item) {
    const float at = node ? node->duration : 0.0f;
    // Moves on success alone, so a Join after a refused item still lines up with the last accepted
    // one.
    if (Place(at, item)) node->lastPlacedAt = at;
    return *this;
}

Sequence& Sequence::Prepend(const Tween& item) {
    if (!item.node || !node) return *this;
    const float length = item.node->Length();
    // Kept because Place changes the duration: with 0.1 s placed and 0.2 s prepended it gives
    // max(0.1, 0.2) = 0.2, while the end belongs at 0.1 + 0.2 = 0.3.
    const float before = node->duration;
    if (!Place(0.0f, item)) return *this;
    // Placed last at 0: everything before it moves on by its length.
    for (std::size_t i = 0; i + 1 < node->entries.size(); ++i) node->entries[i].at += length;
    // Entries play in stored order, so the new one must also come first in the list, or a long
    // frame would play it last.
    std::rotate(node->entries.begin(), node->entries.end() - 1, node->entries.end());
    node->lastPlacedAt += length;
    node->duration = before + length;
    return *this;
}

Sequence& Sequence::Join(const Tween& item) {
    Place(node ? node->lastPlacedAt : 0.0f, item);
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& item) {
    Place(at, item);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (node && !node->begun && !node->Done()) node->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(node ? node->duration : 0.0f, std::move(callback));
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    auto item = std::make_shared<TweenNode>(TweenNode::Kind::Callback);
    item->callback = std::move(callback);
    Place(at, Tween(std::move(item)));
    return *this;
}

} // namespace Platform::Tween
