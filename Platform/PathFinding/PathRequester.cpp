/*
 * Keeps at most one request, stamped with its frame, and answers it from Update with a path or an
 * error.
 */
#include "Platform/PathFinding/PathRequester.h"

#include "Platform/Engine/World.h"
#include "Platform/PathFinding/PathFinder.h"

#include <utility>

namespace Platform::PathFinding {

void PathRequester::StartPath(const glm::vec3& start, const glm::vec3& end) {
    pending = Request{start, end, world().time().frameCount()};
}

void PathRequester::Update() {
    // A request made on frame 7 is still held back while the count is 7, even if this Update runs
    // after StartPath.
    if (!pending || pending->frame >= world().time().frameCount()) return;
    // Copied, because the reset destroys the stored request.
    const Request request = *pending;
    pending.reset(); // a callback may ask again

    PathFinder* finder = PathFinder::Active();
    const bool found = finder && &finder->world() == &world();
    callbacks.Invoke(
        std::make_shared<const Path>(found ? finder->FindPath(request.start, request.end)
                                           : Path::Failure(request.start, request.end, "No path finder is active")));
}

} // namespace Platform::PathFinding
