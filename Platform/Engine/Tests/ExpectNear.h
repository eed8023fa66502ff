/*
 * Compares two vectors for tests with one check per component, so a failure names the component
 * and the others are still checked.
 */
#pragma once

#include <glm/vec3.hpp>

#include <gtest/gtest.h>

namespace Platform::Engine::Testing {

// Component-wise closeness of two vectors.
inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace Platform::Engine::Testing
