/*
 * Keeps one process-wide gravity vector in a function-local static; the getter returns a copy, the
 * setter overwrites it.
 */
#include "Platform/Engine/Physics.h"

namespace Platform::Engine {
namespace {

glm::vec3& Gravity() {
    static glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    return gravity;
}

} // namespace

glm::vec3 Physics::gravity() { return Gravity(); }
void Physics::SetGravity(const glm::vec3& value) { Gravity() = value; }

} // namespace Platform::Engine
