#pragma once

#include "Platform/Jobs/JobExecution.h"
#include "Platform/Jobs/JobHandle.h"
#include "packages/walk/Runtime/UnitWalkCache.h"
#include "packages/walk/Runtime/UnitWalkSegment.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Transform;
}
namespace Platform::Jobs {
class TransformAccessArray;
}

namespace Tamsel::Walk {

class UnitWalkController;

// Batched walking of at most 2500 units. Each registered unit has a slot in a fixed table that holds its
// current segment; once a frame the table is copied for a parallel job that places every unit's transform on
// its segment at the walk time, and on the main thread each unit whose segment has ended moves on to the
// next one and tells its listener. The job is run and joined inside StartJob, so no other code ever sees a
// transform being written and EndJob has nothing left to wait for.
//
// Frame order (the game root, once a frame while the game plays): EndJob, ProcessEvents, StartJob(delta).
class UnitWalkSystem {
public:
    static constexpr int MAX_SIMULATENOUS_PEOPLE = 2500;

    // Without the JSON system and the preferences: the cache cannot be saved or loaded.
    UnitWalkSystem();
    // The cache is saved with the container's JSON system and preferences, when it has them.
    explicit UnitWalkSystem(Platform::DI::DiContainer& container);
    ~UnitWalkSystem();
    UnitWalkSystem(const UnitWalkSystem&) = delete;
    UnitWalkSystem& operator=(const UnitWalkSystem&) = delete;

    // The first call allocates the tables (cleared); every call sets the walk clock.
    void Initialize(double startTime);

    // A slot for the unit whose transform this is: the next free one, in order, never given back. When all
    // 2500 have been handed out (or before Initialize) the error is logged and the answer is
    // UnitWalkController::NO_JOB_HANDLE: no slot is ever shared.
    int AddNewUnit(Platform::Engine::Transform& visual);
    bool CanCreateMoreUnits() const { return _segmentAssignedCounter < MAX_SIMULATENOUS_PEOPLE; }
    double GetCurrentTime() const { return _currentTime; }

    // A copy of the slot's entry (all zero for a slot that is not there); writes go to the main thread's
    // table and reach the job at the next StartJob.
    UnitWalkSegment GetSegment(int handle) const;
    void SetSegment(int handle, const UnitWalkSegment& segment);

    // Makes the unit active (unless it is) and takes it off the removal list.
    void AddUnitActive(UnitWalkController& unit);
    // Puts an active unit on the removal list, which the next event pass empties.
    void RemoveUnitActive(UnitWalkController& unit);
    bool IsUnitActiveOrPending(const UnitWalkController& unit) const;

    // Nothing left to wait for: StartJob joins its job (kept as the place where the job must be done).
    void EndJob();
    // Moves on every active unit, in the order they became active, whose current segment ended before the
    // walk clock; then the removal list is emptied. Units that become active during the pass wait for the
    // next one; a unit whose controller goes during the pass is skipped.
    void ProcessEvents();
    // Advances the walk clock and places every unit at it.
    void StartJob(float deltaTime);

    // Stops every active unit; both lists start empty. Slots and the clock stay.
    void Reset();
    // Frees the tables; the system is not used afterwards.
    void Finish();

    const UnitWalkModel* GetFromCache(std::string_view from, std::string_view to) const;
    void AddToCache(std::string_view from, std::string_view to, const UnitWalkModel& model);
    UnitWalkCache& Cache() { return _unitWalkCache; }

    // Parallel by default; serial for tests that compare the two.
    void SetJobExecution(Platform::Jobs::JobExecution execution) { _jobExecution = execution; }

    // The number of units in the active list (those waiting for removal included).
    int ActiveUnitCount() const;

private:
    friend class UnitWalkController;

    enum Membership : std::uint8_t { Active = 1, PendingRemoval = 2 };
    // A walking controller with its slot, so that the event pass reads the slot table without visiting
    // every controller; the controller is nullptr once it has gone.
    struct ActiveUnit {
        UnitWalkController* unit;
        int slot;
    };

    bool IsSlot(int handle) const { return handle >= 0 && handle < _segmentAssignedCounter; }
    // Whether the system is initialised and the controller is the one attached to its slot.
    bool IsAttached(const UnitWalkController& unit) const;
    // The controller that walks in the slot; the system tells it when the system goes.
    void Attach(int handle, UnitWalkController& unit);
    // The controller goes (or moves to another system): it leaves both lists at once and its slot is emptied.
    void Detach(UnitWalkController& unit);

    std::unique_ptr<UnitWalkSegment[]> _segments;
    std::unique_ptr<UnitWalkSegment[]> _segmentsNative;
    std::unique_ptr<Platform::Jobs::TransformAccessArray> _transforms;
    std::vector<ActiveUnit> _activeUnits;
    std::vector<UnitWalkController*> _unitsToRemove;
    UnitWalkCache _unitWalkCache;
    std::int32_t _segmentAssignedCounter = 0;
    Platform::Jobs::JobHandle _unitJobHandle;
    bool _initialized = false;
    bool _finished = false;
    double _currentTime = 0.0;

    // By slot: the controller walking there and its membership of the two lists.
    std::vector<UnitWalkController*> _unitBySlot;
    std::vector<std::uint8_t> _membership;
    // The slots' EndTime again, side by side: the event pass reads only these (a few bytes a unit instead of
    // a whole entry), which keeps a frame's memory traffic small.
    std::vector<double> _endTimes;
    // Controllers gone while listed leave a null behind, cleared at the end of the next pass.
    bool _hasGoneUnits = false;
    Platform::Jobs::JobExecution _jobExecution = Platform::Jobs::JobExecution::Parallel;
};

} // namespace Tamsel::Walk
