#include "Platform/Routines/RoutineScheduler.h"

#include "Platform/Async/DescribeError.h"
#include "Platform/Async/MainThreadDispatcher.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"

#include <algorithm>
#include <atomic>
#include <exception>

namespace Platform::Routines {
namespace {

// Frames that end within this much of a deadline count as reaching it, so that a sum of frame steps that
// falls a hair short of a whole wait does not cost a frame.
constexpr double kDeadlineSlack = 1e-6;

std::atomic<int> liveSchedulers{0};

} // namespace

RoutineScheduler::RoutineScheduler(Engine::World& world) : world_(&world) {
    ++liveSchedulers;
    Async::MainThreadDispatcher::BindToCurrentThread();
    afterUpdateHandler = world.AddFrameHandler([this] { AfterUpdate(); }, Engine::FramePhase::AfterUpdate);
    endOfFrameHandler = world.AddFrameHandler([this] { EndOfFrame(); }, Engine::FramePhase::EndOfFrame);
}

RoutineScheduler::~RoutineScheduler() {
    ending = true;
    world_->RemoveFrameHandler(afterUpdateHandler);
    world_->RemoveFrameHandler(endOfFrameHandler);
    ++iterating;
    for (std::size_t i = 0; i < routines.size(); ++i) {
        StatePtr state = routines[i];
        if (state->status == RoutineStatus::Running) Finish(*state, RoutineStatus::Stopped);
        state->scheduler = nullptr;
    }
    routines.clear();
    // Work posted for the last frame loop would otherwise run in the next one, against objects long gone.
    if (--liveSchedulers == 0) Async::MainThreadDispatcher::DiscardPending();
}

RoutineScheduler& RoutineScheduler::Of(Engine::World& world) { return world.Extension<RoutineScheduler>(); }

RoutineHandle RoutineScheduler::StartOn(const RoutineOwner& owner, Routine routine) {
    if (!routine.IsValid() || ending) return {};
    if (owner.IsGone()) {
        Engine::Log::Error("A routine cannot start: its owner has been destroyed");
        return {};
    }
    auto state = std::make_shared<detail::RoutineState>();
    state->scheduler = this;
    state->owner = owner;
    Routine::Handle frame = routine.Release();
    frame.promise().state = state.get();
    state->top = frame;
    state->current = frame;
    routines.push_back(state);
    Resume(state);
    if (iterating == 0) Compact();
    return RoutineHandle(state);
}

void RoutineScheduler::Stop(const RoutineHandle& routine) {
    const StatePtr& state = detail::StateOf(routine);
    if (!state || state->scheduler != this) return;
    StopState(*state);
    if (iterating == 0) Compact();
}

void RoutineScheduler::StopAllOf(const void* ownerKey) {
    ++iterating;
    // Routines started while these stop (from the destructors of their frames) are left running.
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        StatePtr state = routines[i];
        if (state->owner.key == ownerKey) StopState(*state);
    }
    --iterating;
    if (iterating == 0) Compact();
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(routines.begin(), routines.end(), [](const StatePtr& s) {
        return s->status == RoutineStatus::Running && !s->owner.IsGone();
    }));
}

std::size_t RoutineScheduler::RunningCountOf(const void* ownerKey) const {
    return static_cast<std::size_t>(std::count_if(routines.begin(), routines.end(), [&](const StatePtr& s) {
        return s->owner.key == ownerKey && s->status == RoutineStatus::Running && !s->owner.IsGone();
    }));
}

void RoutineScheduler::AfterUpdate() {
    Async::MainThreadDispatcher::RunPending();
    ++iterating;
    signalRaised = false;
    // Routines started during the pass have run their first step already and wait for a later frame.
    std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        StatePtr state = routines[i];
        if (state->status != RoutineStatus::Running || state->resuming || Reap(*state)) continue;
        if (IsDue(*state)) Resume(state);
    }
    // A routine or task that ended during the pass lets its waiters go on now, even those passed already.
    while (signalRaised) {
        signalRaised = false;
        count = routines.size();
        for (std::size_t i = 0; i < count; ++i) {
            StatePtr state = routines[i];
            if (state->status != RoutineStatus::Running || state->resuming || Reap(*state)) continue;
            if (state->wait == detail::WaitKind::Signal && state->signalled) Resume(state);
        }
    }
    --iterating;
    if (iterating == 0) Compact();
}

void RoutineScheduler::EndOfFrame() {
    ++iterating;
    // Only the waits under way when the phase begins: a routine that waits for the end of the frame again
    // from here goes on at the end of the next one.
    std::vector<std::pair<StatePtr, std::uint64_t>> due;
    for (std::size_t i = 0; i < routines.size(); ++i) {
        StatePtr state = routines[i];
        if (state->status != RoutineStatus::Running || state->resuming || Reap(*state)) continue;
        if (state->wait == detail::WaitKind::EndOfFrame) due.emplace_back(state, state->serial);
    }
    for (auto& [state, serial] : due)
        if (state->status == RoutineStatus::Running && !state->resuming && !Reap(*state) &&
            state->wait == detail::WaitKind::EndOfFrame && state->serial == serial)
            Resume(state);
    --iterating;
    if (iterating == 0) Compact();
}

bool RoutineScheduler::IsDue(detail::RoutineState& state) {
    const Engine::Time& time = world_->time();
    const bool laterFrame = time.frameCount() > state.waitFrame;
    switch (state.wait) {
    case detail::WaitKind::NextFrame: return laterFrame;
    case detail::WaitKind::GameTime: return laterFrame && time.time() + kDeadlineSlack >= state.deadline;
    case detail::WaitKind::RealTime:
        return laterFrame && time.realtimeSinceStartup() + kDeadlineSlack >= state.deadline;
    case detail::WaitKind::Until:
        if (!laterFrame) return false;
        try {
            return state.condition();
        } catch (...) {
            // Raised inside the routine when it resumes, where it can be caught.
            state.waitError = std::current_exception();
            return true;
        }
    case detail::WaitKind::Signal: return state.signalled;
    case detail::WaitKind::EndOfFrame:
    case detail::WaitKind::None: return false;
    }
    return false;
}

bool RoutineScheduler::Reap(detail::RoutineState& state) {
    if (!state.owner.IsGone()) return false;
    Finish(state, RoutineStatus::Stopped);
    return true;
}

void RoutineScheduler::Resume(StatePtr state) {
    if (state->status != RoutineStatus::Running || state->resuming) return;
    state->resuming = true;
    state->wait = detail::WaitKind::None;
    state->current.resume();
    state->resuming = false;
    if (state->top.done())
        Finish(*state, state->error ? RoutineStatus::Failed : RoutineStatus::Completed);
    else if (state->stopRequested)
        Finish(*state, RoutineStatus::Stopped);
}

void RoutineScheduler::StopState(detail::RoutineState& state) {
    if (state.status != RoutineStatus::Running) return;
    if (state.resuming)
        state.stopRequested = true; // its frame is on the stack: it ends when the step does
    else
        Finish(state, RoutineStatus::Stopped);
}

void RoutineScheduler::Finish(detail::RoutineState& state, RoutineStatus status) {
    state.status = status;
    if (status == RoutineStatus::Failed) {
        const Platform::Object* context = state.owner.IsGone() ? nullptr : state.owner.context;
        Engine::Log::Exception("Routine failed: " + Async::DescribeError(state.error), context);
    }
    std::coroutine_handle<> frame = std::exchange(state.top, {});
    state.current = {};
    state.condition = nullptr;
    // Destroying the frames runs the destructors of their locals, which may start or stop routines.
    if (frame) frame.destroy();
    auto waiters = std::move(state.waiters);
    state.waiters.clear();
    for (auto& [waiter, serial] : waiters)
        if (auto alive = waiter.lock()) alive->Signal(serial);
}

void RoutineScheduler::Compact() {
    std::erase_if(routines, [](const StatePtr& s) { return s->status != RoutineStatus::Running; });
}

} // namespace Platform::Routines
