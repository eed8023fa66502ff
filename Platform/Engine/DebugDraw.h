#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace Platform::Engine {

// The engine's debug view, headless: lines drawn are recorded for tests and tools to read.
class DebugDraw {
public:
    struct Line {
        glm::vec3 from;
        glm::vec3 to;
        glm::vec4 color;
    };

    static void DrawLine(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color = glm::vec4(1.0f));
    static const std::vector<Line>& Lines();
    static void Clear();
};

} // namespace Platform::Engine
