#pragma once

#include "Core/Game/Json/JsonCodec.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstddef>

namespace Tamsel::Json {

namespace detail {

// A vector of `count` floats (2 or 3) as {"x": .., "y": .. [, "z": ..]}, in that order.
void WriteVector(const float* components, std::size_t count, Writer& w);
// The object's "x", "y" (and "z") members by name onto zeros, as a new vector; other members are skipped.
void ReadVector(const Node& node, float* components, std::size_t count, Reader& r);

} // namespace detail

// A 2D or 3D vector as an object of its float members "x", "y" (and "z"), in that order. The converters only
// write; reading is the plain object reading of those members by name, onto a new (zero) vector.
template <glm::length_t N>
class VectorConverter {
public:
    using Vector = glm::vec<N, float, glm::defaultp>;
    static void Write(const Vector& value, Writer& w) { detail::WriteVector(glm::value_ptr(value), N, w); }
    static void Read(const Node& node, Vector& target, Reader& r) {
        Vector fresh(0.0f);
        detail::ReadVector(node, glm::value_ptr(fresh), N, r);
        target = fresh;
    }
};

using Vector2Converter = VectorConverter<2>;
using Vector3Converter = VectorConverter<3>;

template <>
struct Codec<glm::vec2> : Vector2Converter {};
template <>
struct Codec<glm::vec3> : Vector3Converter {};

} // namespace Tamsel::Json
