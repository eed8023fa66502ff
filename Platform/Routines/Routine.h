#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Routines/RoutineHandle.h"
#include "Platform/Routines/RoutineState.h"
#include "Platform/Routines/RoutineWait.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Platform::Routines {

namespace detail {
template <class T>
struct IsTask : std::false_type {};
template <class T>
struct IsTask<Async::Task<T>> : std::true_type {};
} // namespace detail

// A routine: a coroutine that runs on the main thread across frames, one step at a time. Each step ends at a
// `co_await` of what to wait for:
//   co_await NextFrame{};                  the next frame
//   co_await WaitForSeconds{2.0};          seconds of game time (scaled by the time scale)
//   co_await WaitForSecondsRealtime{1.0};  seconds of real time
//   co_await WaitUntil{[&] { return ready; }};  a condition checked once a frame (not waited for when true)
//   co_await WaitWhile{...};  co_await WaitForEndOfFrame{};
//   co_await OtherRoutine();               a sub-routine run to its end as a step of this one; its errors
//                                          reach this routine like a called function's
//   co_await handle;                       the end of another started routine, however it ends
//   T value = co_await task;               an Async::Task; its failure is raised here
// A routine does nothing until a RoutineScheduler starts it on an owner; the scheduler then runs its first
// step at once and resumes it after the Updates of the frame its wait ends in. An error leaving the routine
// ends that routine only, and is logged.
//
// Write routines as functions or member functions that take their arguments by value: the coroutine keeps its
// parameters and `this`, but not the captures of a lambda, so wrap a capturing lambda with Routine::From.
// A routine whose owner is destroyed is dropped at the end of that frame, when the owner is gone already: the
// destructors of its locals must not touch the owner.
// g++ 12 destroys a temporary of aggregate type made in a co_await expression twice (a compiler fault): a braced
// aggregate with owning members, or a lambda whose captures own something. Await such a wait by name:
// `WaitUntil ready([ref] { return ref.Get() != nullptr; }); co_await ready;`. The test "coawait_captures"
// refuses a by-value capture inside a co_await expression.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine never started is dropped unrun.
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(handle); }

    // A routine that runs `callable()` (which returns a Routine) and keeps the callable, captures included,
    // alive until it ends.
    template <class F>
    static Routine From(F callable) {
        return Keep(std::move(callable));
    }

    // Hands the frame over to the scheduler.
    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle handle) : handle(handle) {}

    template <class F>
    static Routine Keep(F callable) {
        co_await callable();
    }

    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }

    Handle handle;
};

struct Routine::promise_type {
    detail::RoutineState* state = nullptr; // set when started, or when awaited as a sub-routine
    std::coroutine_handle<> parent;        // the routine that awaits this one as a sub-routine
    std::exception_ptr error;              // a sub-routine's error, raised in its parent

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }

    auto final_suspend() noexcept {
        struct Final {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle finished) const noexcept {
                promise_type& promise = finished.promise();
                if (!promise.parent) return std::noop_coroutine();
                promise.state->current = promise.parent;
                return promise.parent;
            }
            void await_resume() const noexcept {}
        };
        return Final{};
    }

    void return_void() noexcept {}
    void unhandled_exception() {
        if (parent)
            error = std::current_exception();
        else
            state->error = std::current_exception();
    }

    template <class A>
    decltype(auto) await_transform(A&& awaited) {
        using D = std::remove_cvref_t<A>;
        if constexpr (std::is_same_v<D, Routine>) {
            static_assert(!std::is_lvalue_reference_v<A>, "await a sub-routine as a temporary or std::move it");
            return SubRoutine{std::move(awaited)};
        } else if constexpr (std::is_same_v<D, RoutineHandle>) {
            return EndOf{detail::StateOf(awaited)};
        } else if constexpr (detail::IsTask<D>::value) {
            return TaskEnd<D>{awaited};
        } else {
            static_assert(std::is_base_of_v<RoutineWait, D>,
                          "a routine awaits NextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitUntil, WaitWhile, "
                          "WaitForEndOfFrame, a Routine, a RoutineHandle or an Async::Task");
            return std::forward<A>(awaited);
        }
    }

private:
    struct SubRoutine {
        Routine child;
        bool await_ready() const noexcept { return !child.handle; }
        std::coroutine_handle<> await_suspend(Handle waiting) {
            promise_type& promise = child.handle.promise();
            promise.state = waiting.promise().state;
            promise.parent = waiting;
            promise.state->current = child.handle;
            return child.handle;
        }
        void await_resume() {
            if (child.handle && child.handle.promise().error) std::rethrow_exception(child.handle.promise().error);
        }
    };

    struct EndOf {
        std::shared_ptr<detail::RoutineState> other;
        bool await_ready() const noexcept { return !other || other->status != RoutineStatus::Running; }
        void await_suspend(Handle waiting) {
            detail::RoutineState* self = waiting.promise().state;
            if (self == other.get()) throw std::logic_error("a routine cannot wait for its own end");
            std::uint64_t serial = self->WaitSignal();
            other->waiters.emplace_back(self->weak_from_this(), serial);
        }
        void await_resume() const noexcept {}
    };

    template <class TaskType>
    struct TaskEnd {
        TaskType task;
        bool await_ready() const { return !task.IsValid() || task.IsCompleted(); }
        void await_suspend(Handle waiting) {
            detail::RoutineState* self = waiting.promise().state;
            std::uint64_t serial = self->WaitSignal();
            // Only marks the routine ready: the scheduler resumes it, never the completing code.
            task.ContinueWith([weak = self->weak_from_this(), serial](const TaskType&) {
                if (auto state = weak.lock()) state->Signal(serial);
            });
        }
        decltype(auto) await_resume() const {
            if constexpr (std::is_same_v<TaskType, Async::Task<void>>)
                task.Check();
            else
                return typename TaskType::Value(task.Result());
        }
    };
};

} // namespace Platform::Routines
