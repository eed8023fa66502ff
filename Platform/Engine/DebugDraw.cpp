#include "Platform/Engine/DebugDraw.h"

namespace Platform::Engine {
namespace {

std::vector<DebugDraw::Line>& Recorded() {
    static std::vector<DebugDraw::Line> lines;
    return lines;
}

} // namespace

void DebugDraw::DrawLine(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color) {
    auto& lines = Recorded();
    // The view keeps the latest lines only; a long run must not grow without bound.
    if (lines.size() >= 10000) lines.erase(lines.begin(), lines.begin() + 5000);
    lines.push_back({from, to, color});
}

const std::vector<DebugDraw::Line>& DebugDraw::Lines() { return Recorded(); }

void DebugDraw::Clear() { Recorded().clear(); }

} // namespace Platform::Engine
