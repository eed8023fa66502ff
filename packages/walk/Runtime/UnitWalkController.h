#pragma once

#include "Platform/Common/IDisposable.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/PathFinding/Path.h"
#include "Platform/PathFinding/PathRequester.h"
#include "packages/walk/Runtime/UnitWalkModel.h"

#include <glm/vec3.hpp>

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Tamsel::Walk {

class INavigationEventsListener;
class INavigationUnit;
class UnitWalkSystem;

// The walk of one unit: turns a path into a ring of timed segments (straight lines and, when asked for,
// curves around the corners), hands the current one to the walk system's slot table, and tells the unit's
// listener as segments begin and the walk ends. Everything runs on the main thread.
//
// A path comes from the unit's path requester (MoveWithPathfinding; the answer comes on a later frame and is
// walked at once unless autoWalkOnPathCalculated is off), from the caller (MoveWithPath), or from the cache
// of named walks. A controller without a slot in the walk system (all 2500 taken) refuses every walk with
// OnNavigationError.
class UnitWalkController : public Platform::IDisposable {
public:
    static constexpr int NO_JOB_HANDLE = -1;
    // Degrees.
    static constexpr float MIN_ANGLE_FOR_CURVE = 5.0f;
    // World units.
    static constexpr float CURVE_DISTANCE = 1.4f;
    static constexpr bool ENABLE_CURVE = true;
    static constexpr bool DISABLE_CURVE = false;

    // The requester may be nullptr (the unit then walks only given points); the unit and the listener outlive
    // the controller (the view owns it).
    UnitWalkController(Platform::PathFinding::PathRequester* pathRequester, INavigationUnit& unit,
                       INavigationEventsListener& eventsListener, bool useCurves);
    ~UnitWalkController() override;
    UnitWalkController(const UnitWalkController&) = delete;
    UnitWalkController& operator=(const UnitWalkController&) = delete;

    // Whether a path that arrives from the requester is walked at once.
    bool autoWalkOnPathCalculated = true;

    // Takes a slot in the walk system on the first call (kept for the controller's life, through Dispose and
    // a later Initialize), clears the slot's use and the ring and listens to the requester's answers.
    void Initialize(UnitWalkSystem& walkSystem);
    // Cancels the pending request, stops listening to the requester, stops the walk and clears the ring.
    void Dispose() override;

    // Stops, then walks the cached walk of `from`-`to` when `from` is not empty and one is cached; otherwise
    // asks the requester for a path from `fromPoint` to `targetPoint` (the walk starts when it arrives).
    void MoveWithPathfinding(const glm::vec3& fromPoint, const glm::vec3& targetPoint, std::string_view from,
                             std::string_view to);
    // Walks the points from the first, which the unit is placed on. A walk in progress is not stopped: the new
    // segments go behind its pending ones, so a caller that replaces a walk stops the unit first.
    void MoveWithPath(std::span<const glm::vec3> pathPoints);
    // Stops at once where the unit stands; no end notice follows.
    void ForceStopWalk();
    // Holds the walk where it stands, keeping what remains of it.
    void Pause();
    // Goes on with what remains, timed from now.
    void Resume();
    // Sets the unit's speed and times what remains of the walk from now at that speed; on a paused unit
    // the new speed times the walk when it resumes.
    void ApplyNewSpeed(float newSpeed);
    // Puts the unit at the end of its last path and stops; tells the last direction, and the end when asked.
    void FinishInstantly(bool fireEvents);

    // The walk system's event pass: the current segment has ended.
    void OnSegmentCompleted();

    bool IsInitialized() const { return _isInitialized; }
    bool IsPaused() const { return _isPaused; }
    int JobHandle() const { return _jobHandle; }
    float SpeedForPath() const;
    Platform::Engine::Transform& VisualUnit() const;

    const UnitWalkModel& Model() const { return _model; }

private:
    friend class UnitWalkSystem;

    void OnPathCalculated(const std::shared_ptr<const Platform::PathFinding::Path>& path);
    // Whether the controller may walk; when not, the reason is logged and told to the listener.
    bool CanWalk();
    void ResolvePath(std::span<const glm::vec3> pathPoints);
    double AddNewSegment(double startTime, const glm::vec3& from, const glm::vec3& to, bool isCurve,
                         const glm::vec3& curvePivotPoint);
    bool RingFull() const;
    void StartWalk();
    void ReplayCached(const UnitWalkModel& cached);
    void ResetRing();
    void RebuildFromTransform();
    // The current ring entry, or all zero when it is free.
    UnitWalkSegment CurrentSegmentOrZero() const;
    Platform::PathFinding::PathRequester* Requester() const { return _pathRequester.Get(); }
    void ListenToRequester();
    void StopListeningToRequester();
    // The walk system is going: the controller keeps its state but walks no more.
    void ForgetWalkSystem();

    Platform::Engine::Ref<Platform::PathFinding::PathRequester> _pathRequester;
    INavigationUnit& _unit;
    INavigationEventsListener& _eventsListener;
    UnitWalkModel _model;
    UnitWalkSystem* _unitWalkSystem = nullptr;
    glm::vec3 _lastPointInPath{0.0f};
    glm::vec3 _lastDirectionInPath{0.0f};
    std::string _pointFromName;
    std::string _pointToName;
    std::shared_ptr<const Platform::PathFinding::Path> _calculatedPath;
    // The ring's entries from this index on are as a reset leaves them: nothing has written them since the
    // last one. A fresh model's entries are not free yet.
    int _ringWrittenEnd = UnitWalkModel::MAX_SEGMENTS;
    bool _isInitialized = false;
    bool _isPaused = false;
    int _jobHandle = NO_JOB_HANDLE;
    int _pathCallbackId = 0;
};

} // namespace Tamsel::Walk
