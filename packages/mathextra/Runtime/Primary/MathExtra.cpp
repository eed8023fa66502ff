/*
 * A set of separate helpers for angles, paths, time ratios, sorting orders, ratings and plane
 * geometry, plus an iterator that walks a range from its middle outwards. The MathExtra functions
 * hand back results without keeping anything between calls, though Angle2D reads the main camera
 * and BallisticPath the engine's gravity. Inputs that have no answer mostly yield a fixed value
 * such as zero or an end point, so callers may have to tell that apart from a real result.
 */
#include "packages/mathextra/Runtime/Primary/MathExtra.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Physics.h"
#include "Platform/Engine/SceneObject.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Tamsel::Mathextra {
namespace {

using Platform::Engine::Mathf;

float SquaredLength(const glm::vec3& v) { return glm::dot(v, v); }

// The ratio of two spans of ticks, in floats, clamped to [0, 1].
float ClampedRatio(Platform::TimeSpan part, Platform::TimeSpan whole) {
    // With an empty whole, a positive part divides to infinity and answers 1, a negative one
    // answers 0; zero over zero is not a number and passes both comparisons unchanged.
    const float ratio = static_cast<float>(part.count()) / static_cast<float>(whole.count());
    if (ratio > 1.0f) return 1.0f;
    if (ratio < 0.0f) return 0.0f;
    return ratio;
}

// The integer part, toward zero; out of range as the engine's conversion answers it.
int Truncate(float value) { return value < 0.0f ? -Mathf::FloorToInt(-value) : Mathf::FloorToInt(value); }

} // namespace

// The sum is made in long long because two large ints could overflow before the halving. Advance
// runs at once so that the iterator already holds a value when first read.
CenterToEdgeSequence::iterator::iterator(int first, int last)
    : start(first), end(last), left((static_cast<long long>(first) + last) / 2), right(left), finished(false) {
    Advance();
}

void CenterToEdgeSequence::iterator::Advance() {
    for (;;) {
        if (!rightNext) {
            if (left < start) {
                finished = true;
                return;
            }
            current = static_cast<int>(left--);
            rightNext = true;
            return;
        }
        rightNext = false;
        // Once the right side is used up, the loop goes round to the left side instead of handing
        // out a value beyond the end.
        if (right <= end) {
            current = static_cast<int>(right++);
            return;
        }
    }
}

float MathExtra::Angle2D(const glm::vec3& _from, const glm::vec3& _to) { return Angle2D(_to - _from); }

// The angle is measured from the camera's right axis and takes its sign from the direction's world
// y. With a right axis of (1, 0, 0), a direction of (0, -1, 0) gives -90.
float MathExtra::Angle2D(const glm::vec3& _direction) {
    const Platform::Engine::Camera* camera = Platform::Engine::Camera::main();
    if (!camera) {
        Platform::Engine::Log::Error("#MathExtra# Angle2D needs a main camera");
        return 0.0f;
    }
    const glm::vec3 right = camera->transform().right();
    const float m = std::sqrt(SquaredLength(_direction) * SquaredLength(right));
    float angle = 0.0f;
    // A direction of zero length would divide by zero; it keeps the angle 0.
    if (m >= 1e-15f) {
        // Rounding can push the quotient slightly past 1, where acos gives no number.
        const float cosine = std::clamp(glm::dot(_direction, right) / m, -1.0f, 1.0f);
        angle = static_cast<float>(std::acos(static_cast<double>(cosine))) * Mathf::Rad2Deg;
    }
    return _direction.y < 0.0f ? -angle : angle;
}

glm::vec3 MathExtra::_CameraPos2Camera(const Platform::Engine::Camera& cameraFrom, const glm::vec3& pos,
                                       const Platform::Engine::Camera& cameraTo) {
    glm::vec3 screen = cameraFrom.WorldToScreenPoint(pos);
    // Drops the depth measured by the first camera, so the second converts the point at depth 0.
    screen.z = 0.0f;
    return cameraTo.ScreenToWorldPoint(screen);
}

glm::vec3 MathExtra::Parabola(const glm::vec3& _start, const glm::vec3& _end, float _height, float _time) {
    glm::vec3 p = _start + (_end - _start) * _time;
    // Equals 4 * height * t * (1 - t): nothing at both ends and the full height halfway. For
    // height 3 and t = 0.5 that is 6 - 3 = 3.
    p.y += 4.0f * _height * _time - 4.0f * _height * _time * _time;
    return p;
}

glm::vec3 MathExtra::SemiParabola(const glm::vec3& _start, const glm::vec3& _end, float _height, float _time) {
    glm::vec3 p = _start + (_end - _start) * _time;
    // Without the factor 4 the arc peaks at a quarter of the height: for height 3 and t = 0.5, 1.5
    // - 0.75 = 0.75.
    p.y += _height * _time - _height * _time * _time;
    return p;
}

float MathExtra::BallisticPath(const glm::vec3& _start, const glm::vec3& _end, float _speed) {
    const float dx = _end.x - _start.x, dz = _end.z - _start.z;
    const float d = std::sqrt(dx * dx + dz * dz);
    const float h = _end.y - _start.y;
    const float v = _speed;
    const float g = Platform::Engine::Physics::gravity().y;
    const float root = v * v * v * v - g * (g * d * d + 2.0f * h * v * v);
    // The square root below would not be a number, so the case is logged and answered with 0.
    if (root < 0.0f) {
        Platform::Engine::Log::Info("No Solution");
        return 0.0f;
    }
    return std::atan((v * v + std::sqrt(root)) / (d * g)) * Mathf::Rad2Deg;
}

// Four hours into a span of ten, this gives 0.6 and GetTimeLapsedPercentage 0.4. Before the start
// the clamp holds them at 1 and 0, after the end at 0 and 1.
float MathExtra::GetTimeLeftPercentage(Platform::DateTime _startDate, Platform::DateTime _endDate,
                                       Platform::DateTime _currentDate) {
    return ClampedRatio(_endDate - _currentDate, _endDate - _startDate);
}

float MathExtra::GetTimeLapsedPercentage(Platform::DateTime _startDate, Platform::DateTime _endDate,
                                         Platform::DateTime _currentDate) {
    return ClampedRatio(_currentDate - _startDate, _endDate - _startDate);
}

glm::vec3 MathExtra::PuntoCercanoEnLinea(const glm::vec3& vA, const glm::vec3& vB, const glm::vec3& vPoint) {
    const glm::vec3 segment = vB - vA;
    const float length = std::sqrt(SquaredLength(segment));
    // When the two ends all but coincide there is no direction to normalize; a zero vector makes t
    // zero, and vA is answered.
    const glm::vec3 u = length > 1e-5f ? segment / length : glm::vec3(0.0f);
    // The distance along the segment at which the point projects: from (0, 0, 0) to (10, 0, 0),
    // the point (4, 3, 0) gives t = 4 and the answer (4, 0, 0).
    const float t = glm::dot(vPoint - vA, u);
    if (!(t > 0.0f)) return vA; // also when t is not a number
    if (t >= glm::distance(vA, vB)) return vB;
    return vA + u * t;
}

int MathExtra::getSortingOrderBase(const glm::vec3& position, float heightSprite) {
    return getSortingOrder(position.y - heightSprite);
}

// A hundred orders per unit, falling as y rises: y = 1.5 gives 9850 and y = -0.5 gives 10050.
int MathExtra::getSortingOrder(float positionY) { return 10000 - Truncate(positionY * 100.0f); }

// Answers nuevo, shifted by a full turn if that brings it nearer to actual, so the result may
// leave the range 0 to 360. From 350 to 10 the plain gap is 340, but 370 is only 20 away, so 370
// is returned.
float MathExtra::AnguloMasCercano(float actual, float nuevo) {
    const float d = std::fabs(actual - nuevo);
    if (std::fabs(nuevo - 360.0f - actual) < d) return nuevo - 360.0f;
    if (std::fabs(nuevo + 360.0f - actual) < d) return nuevo + 360.0f;
    return nuevo;
}

std::array<int, 2> MathExtra::EloCalculator(int _localPlayerElo, int _opponentElo) {
    const float e = std::pow(10.0f, static_cast<float>(_opponentElo - _localPlayerElo) / 400.0f);
    const float expected = 1.0f / (e + 1.0f);
    std::array<int, 2> points{Mathf::FloorToInt((1.0f - expected) * eloEnJuego),
                              Mathf::FloorToInt(expected * eloEnJuego)};
    // Rounding both shares down can lose a point, which goes to the smaller share, or to the
    // second when the ratings are equal. For a stake of 30 and a local lead of 400, the shares 2.7
    // and 27.3 become 2 and 27, then 3 and 27.
    if (points[0] + points[1] < eloEnJuego) {
        if (_opponentElo < _localPlayerElo)
            ++points[0];
        else
            ++points[1];
    }
    return points;
}

glm::vec3 MathExtra::GetPointInPlane(const Platform::Engine::Ray& ray, const Platform::Engine::Plane& plane) {
    const glm::vec3& o = ray.origin;
    const glm::vec3& dir = ray.direction;
    // Just the y of the normal is used, so the plane has to be horizontal, and the ray must not be
    // level, since dir.y divides below. From (0, 10, 0) along (1, -1, 0) to a plane at distance 0,
    // k is 10 and the hit is (10, 0, 0).
    const float k = o.y - plane.normal.y * plane.distance;
    return {o.x - k * dir.x / dir.y, o.y - k, o.z - k * dir.z / dir.y};
}

glm::vec3 MathExtra::GetPointInPlane(const Platform::Engine::Camera& camera, const glm::vec3& point,
                                     const Platform::Engine::Plane& plane) {
    return GetPointInPlane(camera.ScreenPointToRay(point), plane);
}

glm::vec2 MathExtra::GetCentroid(std::span<const glm::vec2> poly) {
    if (poly.empty()) return glm::vec2(0.0f);
    float sum = 0.0f;
    glm::vec2 accumulated(0.0f);
    // j trails one vertex behind i and starts at the last, so the closing edge is included.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const glm::vec2& vi = poly[i];
        const glm::vec2& vj = poly[j];
        const float a = vj.y * vi.x - vj.x * vi.y;
        sum += a;
        accumulated += (vi + vj) * a;
    }
    // The signed sum: counter-clockwise polygons answer zero too.
    if (sum < 1e-7f) return glm::vec2(0.0f);
    // The sum is twice the signed area, and the centroid formula divides by six times the area,
    // hence the 3.
    return accumulated / (3.0f * sum);
}

bool MathExtra::PolyContainsPoint(std::span<const glm::vec2> polyPoints, const glm::vec2& p) {
    bool inside = false;
    if (polyPoints.empty()) return inside;
    for (std::size_t i = 0, j = polyPoints.size() - 1; i < polyPoints.size(); j = i++) {
        const glm::vec2& a = polyPoints[i];
        const glm::vec2& b = polyPoints[j];
        // Each edge includes its lower end but not its upper one, so a vertex level with p is not
        // counted twice where the outline passes through. A horizontal edge meets neither
        // condition, which keeps the division below from dividing by zero.
        if ((a.y <= p.y && p.y < b.y) || (b.y <= p.y && p.y < a.y)) {
            const float crossingX = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            // Counts the edges crossed to the right of p; an odd number means inside.
            if (p.x < crossingX) inside = !inside;
        }
    }
    return inside;
}

bool MathExtra::LineToLineIntersection(const glm::vec3& pointA, const glm::vec3& directionA, const glm::vec3& pointB,
                                       const glm::vec3& directionB, glm::vec3& intersectionPoint) {
    const glm::vec3 c = pointB - pointA;
    const glm::vec3 n = glm::cross(directionA, directionB);
    const float nn = SquaredLength(n);
    // The first test asks that the lines share a plane, the second that they are not parallel. The
    // normal is not normalized, so both limits depend on the lengths of the directions.
    if (std::fabs(glm::dot(c, n)) < 1e-4f && nn > 1e-4f) {
        // Measured in lengths of directionA and free to be negative, as these are endless lines.
        // From (0, 0, 0) along x and (2, -1, 0) along y, s is 2 and the point (2, 0, 0).
        const float s = glm::dot(glm::cross(c, directionB), n) / nn;
        intersectionPoint = pointA + directionA * s;
        return true;
    }
    // The caller's point is overwritten on failure too, so the return value must be checked.
    intersectionPoint = glm::vec3(0.0f);
    return false;
}

} // namespace Tamsel::Mathextra
