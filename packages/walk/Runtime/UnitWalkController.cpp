/*
 * Turns paths into timed segments in a ring and gives the walk system's slot one of them at a
 * time. ResolvePath and ReplayCached write at the write index, StartWalk puts the current segment
 * in the slot and makes the unit active, and OnSegmentCompleted frees the ended entry and steps on
 * until a free one ends the walk. A StartTime of -1 marks a free entry. Initialize has to come
 * before a walk, because CanWalk refuses it otherwise.
 */
#include "packages/walk/Runtime/UnitWalkController.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Transform.h"
#include "packages/walk/Runtime/Primary/INavigationUnit.h"
#include "packages/walk/Runtime/Secundary/INavigationEventsListener.h"
#include "packages/walk/Runtime/UnitWalkSystem.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Tamsel::Walk {

using Platform::Engine::Log;

namespace {

// The unit vector along v; zero when v is not longer than 0.00001.
glm::vec3 Normalized(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

// Degrees between two directions; 0 when either is (nearly) zero.
float AngleBetween(const glm::vec3& a, const glm::vec3& b) {
    // Dividing by both lengths at once means the inputs need not be unit vectors.
    const float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can carry the cosine just past 1 or -1, where acos gives NaN.
    const float cosine = std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Platform::Engine::Mathf::Rad2Deg;
}

// Seconds to cover the distance at the speed: a single-precision division, as the segments have always
// been timed.
double Duration(float distance, float speed) { return static_cast<double>(distance / speed); }

void LogRingFull() {
    Log::Error("CharacterGameplayModel: Overwriting segments refused: the ring of " +
               std::to_string(UnitWalkModel::MAX_SEGMENTS) + " segments is full, the rest of the path is dropped");
}

// Leaves the points and direction as they were. RingFull and CurrentSegmentOrZero go by StartTime,
// while RebuildFromTransform and ReplayCached go by inUse, so both have to be set.
UnitWalkSegment FreeEntry(UnitWalkSegment entry) {
    entry.inUse = 0;
    entry.isCurve = 0;
    entry.StartTime = -1.0;
    return entry;
}

} // namespace

UnitWalkController::UnitWalkController(Platform::PathFinding::PathRequester* pathRequester, INavigationUnit& unit,
                                       INavigationEventsListener& eventsListener, bool useCurves)
    : _pathRequester(pathRequester), _unit(unit), _eventsListener(eventsListener), _model(useCurves) {}

UnitWalkController::~UnitWalkController() {
    // The registered callback captures this controller, so it has to be removed before the
    // controller goes.
    StopListeningToRequester();
    if (_unitWalkSystem) _unitWalkSystem->Detach(*this);
}

float UnitWalkController::SpeedForPath() const { return _unit.Speed(); }

Platform::Engine::Transform& UnitWalkController::VisualUnit() const { return _unit.Transform(); }

void UnitWalkController::Initialize(UnitWalkSystem& walkSystem) {
    if (_unitWalkSystem != &walkSystem) {
        // A slot belongs to one system; another system gives the controller a slot of its own.
        if (_unitWalkSystem) _unitWalkSystem->Detach(*this);
        _unitWalkSystem = &walkSystem;
        _jobHandle = NO_JOB_HANDLE;
    }
    // A controller that was given no slot earlier tries again on each call.
    if (_jobHandle == NO_JOB_HANDLE) {
        _jobHandle = walkSystem.AddNewUnit(VisualUnit());
        if (_jobHandle != NO_JOB_HANDLE) walkSystem.Attach(_jobHandle, *this);
    }
    if (_jobHandle != NO_JOB_HANDLE) {
        UnitWalkSegment slot = walkSystem.GetSegment(_jobHandle);
        slot.inUse = 0;
        walkSystem.SetSegment(_jobHandle, slot);
    }
    // On a first call _isInitialized is still false here, which makes the reset clear by the
    // written range. A fresh model needs that, as its entries are not yet marked free.
    ResetRing();
    ListenToRequester();
    _isInitialized = true;
}

void UnitWalkController::Dispose() {
    if (auto* requester = Requester()) requester->CancelCurrentPathRequest();
    StopListeningToRequester();
    ForceStopWalk();
    ResetRing();
    _calculatedPath.reset();
    // Cleared last, so on an initialised controller the resets above free only the pending
    // entries. The rest of the written range is cleared by the next Initialize.
    _isInitialized = false;
}

void UnitWalkController::ListenToRequester() {
    // Dropping the earlier callback first keeps a single registration however often Initialize
    // runs, so an answer is not walked twice.
    StopListeningToRequester();
    if (auto* requester = Requester())
        _pathCallbackId = requester->AddPathCallback(
            [this](const std::shared_ptr<const Platform::PathFinding::Path>& path) { OnPathCalculated(path); });
}

void UnitWalkController::StopListeningToRequester() {
    // An id of 0 means that nothing is registered.
    if (_pathCallbackId == 0) return;
    if (auto* requester = Requester()) requester->RemovePathCallback(_pathCallbackId);
    _pathCallbackId = 0;
}

void UnitWalkController::ForgetWalkSystem() {
    // Without a system CanWalk refuses each walk until Initialize is given one, and the destructor
    // has nothing to detach from.
    _unitWalkSystem = nullptr;
    _jobHandle = NO_JOB_HANDLE;
}

bool UnitWalkController::CanWalk() {
    const char* reason = nullptr;
    if (!_isInitialized || !_unitWalkSystem)
        reason = "the walk controller is not initialised with a walk system";
    else if (_jobHandle == NO_JOB_HANDLE)
        reason = "the unit has no walk slot: all 2500 are taken";
    if (!reason) return true;
    Log::Error("#Walk# " + VisualUnit().gameObject().name() + " cannot walk: " + reason);
    _eventsListener.OnNavigationError(reason);
    return false;
}

void UnitWalkController::MoveWithPathfinding(const glm::vec3& fromPoint, const glm::vec3& targetPoint,
                                             std::string_view from, std::string_view to) {
    // The old walk ends even when the new one is then refused or no path is found.
    ForceStopWalk();
    // The names are stored because the path arrives later; ResolvePath then files its segments
    // under them. An empty first name turns off both the lookup and the filing.
    _pointFromName = from;
    _pointToName = to;
    if (!CanWalk()) return;
    if (!from.empty())
        if (const UnitWalkModel* cached = _unitWalkSystem->GetFromCache(from, to)) {
            ReplayCached(*cached);
            return;
        }
    auto* requester = Requester();
    if (!requester) {
        Log::Error("#Walk# " + VisualUnit().gameObject().name() + " has no path requester to find a path with");
        _eventsListener.OnNavigationError("the unit has no path requester");
        return;
    }
    requester->CancelCurrentPathRequest();
    requester->StartPath(fromPoint, targetPoint);
}

void UnitWalkController::OnPathCalculated(const std::shared_ptr<const Platform::PathFinding::Path>& path) {
    if (!path || path->error) {
        const std::string error = path ? path->errorLog : std::string("no path");
        Log::Error("Failed to calculate pathfinding. \n Error: " + error);
        _eventsListener.OnNavigationError(error);
        return;
    }
    // Kept even when the path is not walked now. Holding it also keeps the points alive while
    // ResolvePath reads them through a span.
    _calculatedPath = path;
    if (!autoWalkOnPathCalculated || !CanWalk()) return;
    ResolvePath(_calculatedPath->vectorPath);
    StartWalk();
}

void UnitWalkController::MoveWithPath(std::span<const glm::vec3> pathPoints) {
    if (auto* requester = Requester()) requester->CancelCurrentPathRequest();
    if (!CanWalk()) return;
    ResolvePath(pathPoints);
    StartWalk();
}

bool UnitWalkController::RingFull() const {
    // Writing goes round the ring in order, so after a reset the write index meets an entry in use
    // only when all 2500 are taken.
    return _model.Segments[static_cast<std::size_t>(_model.CurrentWriterSegment)].StartTime != -1.0;
}

void UnitWalkController::ResolvePath(std::span<const glm::vec3> pathPoints) {
    const std::size_t count = pathPoints.size();
    // A single point makes no segment, and the last point and direction stay those of the path
    // before.
    if (count < 2) return;
    if (RingFull()) {
        LogRingFull();
        return;
    }
    const double t0 = _unitWalkSystem->GetCurrentTime();
    VisualUnit().SetPosition(pathPoints[0]);
    glm::vec3 p = pathPoints[0];
    // Seconds taken by the segments added so far, so that each one starts when the one before it
    // ends.
    double sum = 0.0;
    const glm::vec3 noPivot(0.0f);
    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (RingFull()) {
            LogRingFull();
            break;
        }
        const glm::vec3& next = pathPoints[i + 1];
        // The last leg has no corner after it, so it is always straight.
        if (_model.useCurves && i + 2 < count) {
            const glm::vec3 d1 = Normalized(next - p);
            const glm::vec3 d2 = Normalized(pathPoints[i + 2] - next);
            if (AngleBetween(d1, d2) > MIN_ANGLE_FOR_CURVE) {
                // The corner is cut 1.4 units before and after its point. With points (0,0,0),
                // (10,0,0) and (10,0,10) the turn is 90 degrees: a straight segment runs to
                // (8.6,0,0), a curve with its pivot at (10,0,0) runs to (10,0,1.4), and the next
                // pass goes straight from there to (10,0,10).
                const glm::vec3 leadOut = next - d1 * CURVE_DISTANCE;
                const glm::vec3 leadIn = next + d2 * CURVE_DISTANCE;
                sum += AddNewSegment(t0 + sum, p, leadOut, false, noPivot);
                if (!RingFull()) sum += AddNewSegment(t0 + sum, leadOut, leadIn, true, next);
                // The next leg has to start where the curve ends, not at the corner, or the unit
                // would jump.
                p = leadIn;
                continue;
            }
        }
        sum += AddNewSegment(t0 + sum, p, next, false, noPivot);
        p = next;
    }
    // Taken from the path's own points for FinishInstantly, so they give its real end even when a
    // full ring dropped the rest.
    _lastPointInPath = pathPoints[count - 1];
    _lastDirectionInPath = Normalized(pathPoints[count - 1] - pathPoints[count - 2]);
    // The copy has to be taken before the walk starts: a replay reads from index 0, and
    // OnSegmentCompleted frees the entries as the walk goes on.
    if (!_pointFromName.empty()) _unitWalkSystem->AddToCache(_pointFromName, _pointToName, _model);
}

double UnitWalkController::AddNewSegment(double startTime, const glm::vec3& from, const glm::vec3& to, bool isCurve,
                                         const glm::vec3& curvePivotPoint) {
    // Nothing is written and no time is added, so the caller's running sum still fits the segments
    // in the ring.
    if (RingFull()) return 0.0;
    UnitWalkSegment& entry = _model.Segments[static_cast<std::size_t>(_model.CurrentWriterSegment)];
    // The mark only grows until a full reset, so it still covers the high entries after the write
    // index has wrapped to 0.
    _ringWrittenEnd = std::max(_ringWrittenEnd, _model.CurrentWriterSegment + 1);
    const float distance = glm::distance(from, to);
    entry.inUse = 1;
    entry.isCurve = isCurve ? 1 : 0;
    entry.StartTime = startTime;
    entry.Start = from;
    entry.End = to;
    entry.Direction = Normalized(to - from);
    entry.curvePivotPoint = curvePivotPoint;
    // A curve is timed by the straight distance between its ends. For the 90 degree corner that is
    // about 1.98 units, or 0.99 seconds at speed 2.
    entry.MaxTimeToReachEnd = Duration(distance, _unit.Speed());
    entry.Displacement = to - from;
    entry.EndTime = startTime + entry.MaxTimeToReachEnd;
    _model.CurrentWriterSegment = UnitWalkModel::Next(_model.CurrentWriterSegment);
    return entry.MaxTimeToReachEnd;
}

UnitWalkSegment UnitWalkController::CurrentSegmentOrZero() const {
    const UnitWalkSegment& current = _model.Segments[static_cast<std::size_t>(_model.CurrentReadSegment)];
    // A freed entry still holds its old points and direction, so a zero segment stands in for it
    // and keeps them from the slot and the listener.
    return current.StartTime == -1.0 ? UnitWalkSegment{} : current;
}

void UnitWalkController::StartWalk() {
    _isPaused = false;
    _eventsListener.OnNavigationSegmentCompleted(CurrentSegmentOrZero().Direction);
    // Read again: the listener may have changed the walk.
    _unitWalkSystem->SetSegment(_jobHandle, CurrentSegmentOrZero());
    _unitWalkSystem->AddUnitActive(*this);
}

void UnitWalkController::OnSegmentCompleted() {
    UnitWalkSegment& ended = _model.Segments[static_cast<std::size_t>(_model.CurrentReadSegment)];
    // Freed before the read index moves on, so that the writer can use the entry again.
    ended = FreeEntry(ended);
    _model.CurrentReadSegment = UnitWalkModel::Next(_model.CurrentReadSegment);
    const UnitWalkSegment next = CurrentSegmentOrZero();
    // The slot takes the new segment before the listener hears of it, so that a listener that stops the unit,
    // pauses it or starts another walk leaves the slot as it wants it.
    if (next.inUse) {
        _unitWalkSystem->SetSegment(_jobHandle, next);
        _eventsListener.OnNavigationSegmentCompleted(next.Direction);
        return;
    }
    // The unit is inactive and the ring empty before the listener hears of the end, so a walk it
    // starts from that notice is not undone here.
    _unitWalkSystem->RemoveUnitActive(*this);
    ResetRing();
    _unitWalkSystem->SetSegment(_jobHandle, next);
    _eventsListener.OnNavigationCompleted();
}

void UnitWalkController::ResetRing() {
    std::vector<UnitWalkSegment>& ring = _model.Segments;
    if (!_isInitialized) {
        // Only the entries written since the last reset: a pooled view's walks seldom reach far into its ring.
        const UnitWalkSegment free = FreeEntry(UnitWalkSegment{});
        std::fill(ring.begin(), ring.begin() + _ringWrittenEnd, free);
        _ringWrittenEnd = 0;
    } else {
        // Entries are in use only from the read index up to the write index: only those need freeing.
        int index = _model.CurrentReadSegment;
        // The count ends the loop after one round when all the entries are in use and no free one
        // stops it.
        for (int n = 0; n < UnitWalkModel::MAX_SEGMENTS && ring[static_cast<std::size_t>(index)].StartTime != -1.0;
             ++n, index = UnitWalkModel::Next(index))
            ring[static_cast<std::size_t>(index)] = FreeEntry(ring[static_cast<std::size_t>(index)]);
    }
    _model.CurrentReadSegment = 0;
    _model.CurrentWriterSegment = 0;
}

void UnitWalkController::ForceStopWalk() {
    if (_unitWalkSystem) _unitWalkSystem->RemoveUnitActive(*this);
    ResetRing();
    // Entry 0 is free after the reset, so writing it takes the slot out of use.
    if (_unitWalkSystem) _unitWalkSystem->SetSegment(_jobHandle, _model.Segments[0]);
}

void UnitWalkController::Pause() {
    if (_isPaused) return;
    if (_unitWalkSystem) {
        _unitWalkSystem->RemoveUnitActive(*this);
        // Only the slot is cleared. The ring keeps the remaining segments, which Resume times
        // again.
        _unitWalkSystem->SetSegment(_jobHandle, {});
    }
    _isPaused = true;
}

void UnitWalkController::Resume() {
    if (!_isPaused || !_unitWalkSystem) return;
    // Done before the unit becomes active, so that the system does not meet it with an empty slot.
    RebuildFromTransform();
    _unitWalkSystem->AddUnitActive(*this);
    _isPaused = false;
}

void UnitWalkController::ApplyNewSpeed(float newSpeed) {
    _unit.SetSpeed(newSpeed);
    // A paused walk is left alone, because the rebuild would put a segment back in the slot and
    // end the pause.
    if (!_isPaused && _unitWalkSystem) RebuildFromTransform();
}

void UnitWalkController::RebuildFromTransform() {
    std::vector<UnitWalkSegment>& ring = _model.Segments;
    const int current = _model.CurrentReadSegment;
    double t = _unitWalkSystem->GetCurrentTime();
    UnitWalkSegment& first = ring[static_cast<std::size_t>(current)];
    if (first.inUse >= 1) {
        // Only the current segment is partly walked, so it alone is shortened to start where the
        // unit stands. With 6 units left and a speed of 3 it ends 2 seconds from now, and the next
        // segment starts then.
        const glm::vec3 position = VisualUnit().position();
        first.Start = position;
        first.Displacement = first.End - position;
    }
    int index = current;
    // The test comes after the step because index starts at current; a full ring is then gone
    // through exactly once.
    do {
        UnitWalkSegment& entry = ring[static_cast<std::size_t>(index)];
        if (entry.inUse < 1) break;
        entry.MaxTimeToReachEnd = Duration(glm::length(entry.Displacement), _unit.Speed());
        entry.StartTime = t;
        t += entry.MaxTimeToReachEnd;
        entry.EndTime = t;
        index = UnitWalkModel::Next(index);
    } while (index != current);
    _unitWalkSystem->SetSegment(_jobHandle, CurrentSegmentOrZero());
    _isPaused = false;
}

void UnitWalkController::ReplayCached(const UnitWalkModel& cached) {
    // The caller has stopped the walk, so the ring is free and can be filled from its start.
    _model.CurrentReadSegment = 0;
    _model.CurrentWriterSegment = 0;
    double t = _unitWalkSystem->GetCurrentTime();
    for (const UnitWalkSegment& source : cached.Segments) {
        if (source.inUse != 1) break;
        UnitWalkSegment& entry = _model.Segments[static_cast<std::size_t>(_model.CurrentWriterSegment)];
        _ringWrittenEnd = std::max(_ringWrittenEnd, _model.CurrentWriterSegment + 1);
        // The curve flag and pivot come along with the copy, so curves are replayed even though
        // the cached model has useCurves off.
        entry = source;
        entry.inUse = 1;
        // The stored times belong to an earlier walk, so they are worked out again from now at the
        // unit's present speed.
        entry.StartTime = t;
        entry.EndTime = t + Duration(glm::length(source.End - source.Start), _unit.Speed());
        entry.MaxTimeToReachEnd = entry.EndTime - t;
        _model.CurrentWriterSegment = UnitWalkModel::Next(_model.CurrentWriterSegment);
        t = entry.EndTime;
    }
    StartWalk();
}

void UnitWalkController::FinishInstantly(bool fireEvents) {
    VisualUnit().SetPosition(_lastPointInPath);
    // Stopped before the listener is told, so that a walk it starts in answer is not stopped by
    // this call.
    ForceStopWalk();
    _eventsListener.OnNavigationSegmentCompleted(_lastDirectionInPath);
    if (fireEvents) _eventsListener.OnNavigationCompleted();
}

} // namespace Tamsel::Walk
