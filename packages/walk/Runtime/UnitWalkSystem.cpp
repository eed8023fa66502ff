/*
 * Ties each walking unit to one slot number, and that number indexes the segments, transforms,
 * controllers, list membership and end times alike. In a frame, ProcessEvents compares the end
 * times with the clock and calls the controllers whose segment is over; what SetSegment has stored
 * by then is copied by StartJob, which hands the copy to the job at the advanced clock.
 * Controllers enter and leave the active list through membership bits that mirror the two lists,
 * so bits and lists must change together. Initialize has to come before units are added, and after
 * Finish it refuses to run.
 */
#include "packages/walk/Runtime/UnitWalkSystem.h"

#include "Core/Game/Json/IJsonSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Preferences.h"
#include "Platform/Jobs/JobParallelForTransform.h"
#include "Platform/Jobs/TransformAccessArray.h"
#include "packages/walk/Runtime/UnitWalkController.h"
#include "packages/walk/Runtime/UnitWalkJob.h"

#include <algorithm>
#include <span>

namespace Tamsel::Walk {

using Platform::Engine::Log;

UnitWalkSystem::UnitWalkSystem() = default;

UnitWalkSystem::UnitWalkSystem(Platform::DI::DiContainer& container)
    : _unitWalkCache(container.TryResolve<Json::IJsonSystem>(), container.TryResolve<Platform::Engine::Preferences>()) {
}

// Finish leaves _unitBySlot filled, so attached controllers are told here even when the system was
// finished first.
UnitWalkSystem::~UnitWalkSystem() {
    for (UnitWalkController* unit : _unitBySlot)
        if (unit) unit->ForgetWalkSystem();
}

void UnitWalkSystem::Initialize(double startTime) {
    if (_finished) {
        Log::Error("#Walk# the walk system has been finished and cannot be initialised again");
        return;
    }
    if (!_initialized) {
        _segments = std::make_unique<UnitWalkSegment[]>(MAX_SIMULATENOUS_PEOPLE);
        _segmentsNative = std::make_unique<UnitWalkSegment[]>(MAX_SIMULATENOUS_PEOPLE);
        _transforms = std::make_unique<Platform::Jobs::TransformAccessArray>(MAX_SIMULATENOUS_PEOPLE);
        _unitBySlot.assign(MAX_SIMULATENOUS_PEOPLE, nullptr);
        _membership.assign(MAX_SIMULATENOUS_PEOPLE, 0);
        _endTimes.assign(MAX_SIMULATENOUS_PEOPLE, 0.0);
        _initialized = true;
    }
    // A repeated call changes only the clock; slots, segments and active units stay as they are.
    _currentTime = startTime;
}

int UnitWalkSystem::AddNewUnit(Platform::Engine::Transform& visual) {
    if (!_initialized) {
        Log::Error("#Walk# a unit cannot be added before the walk system is initialised");
        return UnitWalkController::NO_JOB_HANDLE;
    }
    if (!CanCreateMoreUnits()) {
        Log::Error("MAX SIMULTANEOUS PEOPLE achieved. It's impossible to create more");
        return UnitWalkController::NO_JOB_HANDLE;
    }
    // The transform is added and the counter raised together, so the transform's position in the
    // array equals the slot number returned.
    _transforms->Add(visual);
    return _segmentAssignedCounter++;
}

UnitWalkSegment UnitWalkSystem::GetSegment(int handle) const {
    if (!_initialized || !IsSlot(handle)) return {};
    return _segments[static_cast<std::size_t>(handle)];
}

void UnitWalkSystem::SetSegment(int handle, const UnitWalkSegment& segment) {
    if (!_initialized || !IsSlot(handle)) return;
    _segments[static_cast<std::size_t>(handle)] = segment;
    // The copy in _endTimes is what ProcessEvents reads; an entry changed without it would end at
    // the old time.
    _endTimes[static_cast<std::size_t>(handle)] = segment.EndTime;
}

void UnitWalkSystem::AddUnitActive(UnitWalkController& unit) {
    if (!IsAttached(unit)) return;
    const int slot = unit.JobHandle();
    std::uint8_t& membership = _membership[static_cast<std::size_t>(slot)];
    // A unit stopped and started again before the next pass still has its Active bit, so it keeps
    // its place in the list instead of being entered twice.
    if (!(membership & Active)) {
        _activeUnits.push_back({&unit, slot});
        membership |= Active;
    }
    if (membership & PendingRemoval) {
        // The PendingRemoval bit guarantees that the find succeeds; erasing at end() would be
        // undefined.
        _unitsToRemove.erase(std::find(_unitsToRemove.begin(), _unitsToRemove.end(), &unit));
        membership &= static_cast<std::uint8_t>(~PendingRemoval);
    }
}

void UnitWalkSystem::RemoveUnitActive(UnitWalkController& unit) {
    if (!IsAttached(unit)) return;
    std::uint8_t& membership = _membership[static_cast<std::size_t>(unit.JobHandle())];
    if ((membership & Active) && !(membership & PendingRemoval)) {
        _unitsToRemove.push_back(&unit);
        membership |= PendingRemoval;
    }
}

bool UnitWalkSystem::IsAttached(const UnitWalkController& unit) const {
    const int slot = unit.JobHandle();
    // The pointer is compared as well as the slot, because controllers of two systems can both
    // hold slot 0.
    return _initialized && IsSlot(slot) && _unitBySlot[static_cast<std::size_t>(slot)] == &unit;
}

bool UnitWalkSystem::IsUnitActiveOrPending(const UnitWalkController& unit) const {
    return IsAttached(unit) && (_membership[static_cast<std::size_t>(unit.JobHandle())] & Active) != 0;
}

int UnitWalkSystem::ActiveUnitCount() const {
    return static_cast<int>(std::count_if(_activeUnits.begin(), _activeUnits.end(),
                                          [](const ActiveUnit& active) { return active.unit != nullptr; }));
}

void UnitWalkSystem::EndJob() { _unitJobHandle.Complete(); }

void UnitWalkSystem::ProcessEvents() {
    if (!_initialized) return;
    // By index up to the count at the start: a listener may start walks (the list grows) or let a controller
    // go (its entry becomes null), and neither may disturb the pass.
    const std::size_t count = _activeUnits.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied by value, since a walk started by the listener may reallocate the list during the
        // call.
        const ActiveUnit active = _activeUnits[i];
        const std::size_t slot = static_cast<std::size_t>(active.slot);
        if (!active.unit || (_membership[slot] & PendingRemoval)) continue;
        // The comparison is strict: a segment ending at 0.5 is left alone when the clock is 0.5
        // and moves on in the first pass after that.
        if (_endTimes[slot] < _currentTime) active.unit->OnSegmentCompleted();
    }
    if (_unitsToRemove.empty() && !_hasGoneUnits) return;
    // Clearing the bits first lets a single sweep over the active list drop all removed units and
    // keep the order of the rest.
    for (UnitWalkController* unit : _unitsToRemove)
        if (unit) _membership[static_cast<std::size_t>(unit->JobHandle())] = 0;
    std::erase_if(_activeUnits, [this](const ActiveUnit& active) {
        return !active.unit || !(_membership[static_cast<std::size_t>(active.slot)] & Active);
    });
    _unitsToRemove.clear();
    _hasGoneUnits = false;
}

void UnitWalkSystem::StartJob(float deltaTime) {
    if (!_initialized) return;
    // The clock moves after the event pass, so a segment that ends within this step is noticed in
    // the next frame's pass.
    _currentTime += static_cast<double>(deltaTime);
    const std::size_t count = static_cast<std::size_t>(_segmentAssignedCounter);
    // Only the slots handed out: the job has a transform for those alone.
    std::copy(_segments.get(), _segments.get() + count, _segmentsNative.get());
    const UnitWalkJob job{std::span<const UnitWalkSegment>(_segmentsNative.get(), count), _currentTime};
    _unitJobHandle = Platform::Jobs::ScheduleParallelForTransform(job, *_transforms, _jobExecution);
}

void UnitWalkSystem::Reset() {
    // Iterates over a copy, so whatever ForceStopWalk does to the lists cannot disturb the loop.
    const std::vector<ActiveUnit> active = _activeUnits;
    for (const ActiveUnit& entry : active)
        if (entry.unit) entry.unit->ForceStopWalk();
    // A leftover Active bit would make AddUnitActive skip the push, and the unit's next walk would
    // never move on.
    for (const ActiveUnit& entry : _activeUnits)
        if (entry.unit) _membership[static_cast<std::size_t>(entry.slot)] = 0;
    _activeUnits.clear();
    _unitsToRemove.clear();
    _hasGoneUnits = false;
}

void UnitWalkSystem::Finish() {
    _segments.reset();
    _segmentsNative.reset();
    _transforms.reset();
    _activeUnits.clear();
    _unitsToRemove.clear();
    std::fill(_membership.begin(), _membership.end(), 0);
    _initialized = false;
    _finished = true;
}

const UnitWalkModel* UnitWalkSystem::GetFromCache(std::string_view from, std::string_view to) const {
    return _unitWalkCache.GetFromCache(from, to);
}

void UnitWalkSystem::AddToCache(std::string_view from, std::string_view to, const UnitWalkModel& model) {
    _unitWalkCache.AddToCache(from, to, model);
}

void UnitWalkSystem::Attach(int handle, UnitWalkController& unit) {
    // IsSlot holds only for a slot that AddNewUnit has handed out, which needs Initialize, so the
    // vector already has its full size.
    if (IsSlot(handle)) _unitBySlot[static_cast<std::size_t>(handle)] = &unit;
}

void UnitWalkSystem::Detach(UnitWalkController& unit) {
    const int slot = unit.JobHandle();
    if (!IsSlot(slot) || _unitBySlot.empty() || _unitBySlot[static_cast<std::size_t>(slot)] != &unit) return;
    _unitBySlot[static_cast<std::size_t>(slot)] = nullptr;
    if (_membership[static_cast<std::size_t>(slot)] != 0) {
        // Entries are set to null rather than erased because a listener may let a controller go in
        // the middle of ProcessEvents, whose indices must not shift.
        for (ActiveUnit& entry : _activeUnits)
            if (entry.unit == &unit) entry.unit = nullptr;
        std::replace(_unitsToRemove.begin(), _unitsToRemove.end(), &unit, static_cast<UnitWalkController*>(nullptr));
        _membership[static_cast<std::size_t>(slot)] = 0;
        // Makes the next pass sweep out the nulls even when nothing waits on the removal list.
        _hasGoneUnits = true;
    }
    SetSegment(slot, {});
}

} // namespace Tamsel::Walk
