#pragma once

#include "Platform/Common/DateTime.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Plane.h"
#include "Platform/Engine/Ray.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstddef>
#include <iterator>
#include <span>

namespace Tamsel::Mathextra {

// The integers from the centre of a range outwards, made lazily (see MathExtra::NumbersFromCenterToEdge).
class CenterToEdgeSequence {
public:
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        using pointer = const int*;
        using reference = int;

        iterator() = default;
        int operator*() const { return current; }
        iterator& operator++() {
            Advance();
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            Advance();
            return before;
        }
        friend bool operator==(const iterator& a, const iterator& b) {
            if (a.finished || b.finished) return a.finished == b.finished;
            return a.left == b.left && a.right == b.right && a.rightNext == b.rightNext;
        }

    private:
        friend class CenterToEdgeSequence;
        iterator(int start, int end);
        void Advance();

        long long start = 0, end = 0;
        long long left = 0, right = 0;
        int current = 0;
        bool rightNext = false; // the next value may come from the right side
        bool finished = true;
    };

    CenterToEdgeSequence(int start, int end) : first(start), last(end) {}
    iterator begin() const { return iterator(first, last); }
    iterator end() const { return iterator(); }

private:
    int first;
    int last;
};

// Geometry, interpolation, time ratios, draw order and ratings. Angles are in degrees; arithmetic is in
// single precision unless said otherwise.
class MathExtra {
public:
    // The rating points at stake in one match.
    static constexpr int eloEnJuego = 20;

    MathExtra() = default;

    // The angle from the main camera's right direction to `_to` - `_from`.
    static float Angle2D(const glm::vec3& _from, const glm::vec3& _to);
    // The angle from the main camera's right direction to the direction, negative when the direction points
    // down (y below 0); 0 when there is no main camera, with an error logged.
    static float Angle2D(const glm::vec3& _direction);
    // The point's place on `cameraFrom`'s screen, at depth 0, seen by `cameraTo`.
    static glm::vec3 _CameraPos2Camera(const Platform::Engine::Camera& cameraFrom, const glm::vec3& pos,
                                       const Platform::Engine::Camera& cameraTo);

    // The straight line from start to end at `_time` (0 to 1), raised on y by an arc `_height` high at 0.5.
    static glm::vec3 Parabola(const glm::vec3& _start, const glm::vec3& _end, float _height, float _time);
    // As Parabola with an arc a quarter as high.
    static glm::vec3 SemiParabola(const glm::vec3& _start, const glm::vec3& _end, float _height, float _time);
    // The launch angle that reaches `_end` from `_start` at `_speed` under the physics gravity; 0, with
    // "No Solution" logged, when the speed cannot reach it.
    static float BallisticPath(const glm::vec3& _start, const glm::vec3& _end, float _speed);

    // (end - current) / (end - start), clamped to [0, 1].
    static float GetTimeLeftPercentage(Platform::DateTime _startDate, Platform::DateTime _endDate,
                                       Platform::DateTime _currentDate);
    // (current - start) / (end - start), clamped to [0, 1].
    static float GetTimeLapsedPercentage(Platform::DateTime _startDate, Platform::DateTime _endDate,
                                         Platform::DateTime _currentDate);

    // The point of the segment from vA to vB nearest to vPoint; vA for a degenerate segment.
    static glm::vec3 PuntoCercanoEnLinea(const glm::vec3& vA, const glm::vec3& vB, const glm::vec3& vPoint);

    // 10000 minus the integer part of (position.y - heightSprite) * 100.
    static int getSortingOrderBase(const glm::vec3& position, float heightSprite);
    // 10000 minus the integer part of positionY * 100: lower positions draw in front.
    static int getSortingOrder(float positionY);

    // Whichever of nuevo, nuevo - 360 and nuevo + 360 is nearest to actual; a tie keeps nuevo.
    static float AnguloMasCercano(float actual, float nuevo);

    // The points at stake for the local player: [0] what a win gains, [1] what a loss costs; they add up
    // to eloEnJuego.
    static std::array<int, 2> EloCalculator(int _localPlayerElo, int _opponentElo);

    // Where the ray reaches the height plane.normal.y * plane.distance; the plane is taken as horizontal.
    // A ray with direction.y = 0 gives non-finite coordinates.
    static glm::vec3 GetPointInPlane(const Platform::Engine::Ray& ray, const Platform::Engine::Plane& plane);
    // The same for the camera's ray through the screen point.
    static glm::vec3 GetPointInPlane(const Platform::Engine::Camera& camera, const glm::vec3& point,
                                     const Platform::Engine::Plane& plane);

    // The centroid of a closed polygon whose vertices run clockwise with y up; the zero vector for an empty,
    // degenerate or counter-clockwise one.
    static glm::vec2 GetCentroid(std::span<const glm::vec2> poly);
    // The even-odd test: points on a left or bottom edge count as inside, on a right or top edge as outside.
    static bool PolyContainsPoint(std::span<const glm::vec2> polyPoints, const glm::vec2& p);
    // Whether the two lines meet (in one plane and not parallel); `intersectionPoint` is the meeting point,
    // or the zero vector when they do not meet.
    static bool LineToLineIntersection(const glm::vec3& pointA, const glm::vec3& directionA, const glm::vec3& pointB,
                                       const glm::vec3& directionB, glm::vec3& intersectionPoint);

    // From the centre (start + end) / 2 outwards: the centre twice, then alternately one to the left and one
    // to the right, ending as soon as the left side passes `start` (so `end` may be left out): 0 and 4 give
    // 2, 2, 1, 3, 0, 4. Nothing is computed until it is iterated; each iteration starts from the centre.
    static CenterToEdgeSequence NumbersFromCenterToEdge(int start, int end) { return {start, end}; }
};

} // namespace Tamsel::Mathextra
