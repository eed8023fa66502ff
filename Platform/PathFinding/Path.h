#pragma once

#include <glm/vec3.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Platform::PathFinding {

// The answer to a path request: the points to walk from the start to the end, or an error with its reason.
// Answers are shared (std::shared_ptr<const Path>); whoever keeps the pointer holds the answer, and nothing
// reuses it behind the holder's back.
struct Path {
    glm::vec3 startPoint{0.0f};
    glm::vec3 endPoint{0.0f};
    bool error = false;
    std::string errorLog;
    // From the start to the end: the start, the cells where the path turns, the end.
    std::vector<glm::vec3> vectorPath;

    static Path Failure(const glm::vec3& start, const glm::vec3& end, std::string reason) {
        Path path;
        path.startPoint = start;
        path.endPoint = end;
        path.error = true;
        path.errorLog = std::move(reason);
        return path;
    }
};

} // namespace Platform::PathFinding
