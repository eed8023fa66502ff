#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/PathFinding/CallbackList.h"
#include "Platform/PathFinding/Path.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Platform::PathFinding {

// A unit's path requests, one at a time. A request is answered on a later frame than the one it was made in,
// in this component's Update, through every path callback; never inside StartPath. The search runs then, on
// the active path finder's graphs as they stand at that moment, so a rescan between the request and the
// answer is seen by the answer. Without an active path finder in the same world the answer is an error.
// An inactive requester answers nothing until it is active again.
class PathRequester : public Engine::ClonableComponent<PathRequester> {
public:
    using PathCallback = std::function<void(const std::shared_ptr<const Path>&)>;

    PathRequester() = default;
    // A copy (Instantiate) has no callbacks and no pending request: those belong to the original's users.
    PathRequester(const PathRequester& other) : ClonableComponent(other) {}

    // Returns an id for RemovePathCallback. Callbacks may be added and removed while the answer is being
    // given; one removed then is not called.
    int AddPathCallback(PathCallback callback) { return callbacks.Add(std::move(callback)); }
    void RemovePathCallback(int id) { callbacks.Remove(id); }

    // Asks for a path from `start` to `end`; a request still pending is dropped without an answer.
    void StartPath(const glm::vec3& start, const glm::vec3& end);
    // Drops the pending request: no answer will come for it.
    void CancelCurrentPathRequest() { pending.reset(); }
    // Whether no request is pending.
    bool IsDone() const { return !pending.has_value(); }

protected:
    void Update() override;

private:
    struct Request {
        glm::vec3 start;
        glm::vec3 end;
        std::int64_t frame;
    };

    std::optional<Request> pending;
    CallbackList<const std::shared_ptr<const Path>&> callbacks;
};

} // namespace Platform::PathFinding
