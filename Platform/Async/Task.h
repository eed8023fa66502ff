#pragma once

#include "Platform/Async/DescribeError.h"
#include "Platform/Async/TaskState.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace Platform::Async {

template <class T>
class Task;

namespace detail {

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    Task<T> get_return_object() { return Task<T>(state); }
    // Runs at once, up to its first wait, like any call; the frame goes by itself when the body ends.
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->SetError(std::current_exception()); }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    void return_value(T value) { this->state->SetValue(std::move(value)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    void return_void() { state->SetValue({}); }
};

} // namespace detail

// The outcome of work that finishes later: it succeeds with a value (none for Task<>) or fails with an error.
// A producer completes it through a TaskCompletionSource, or a coroutine returning Task<T> does by co_return
// (an exception leaving the coroutine fails it). Continuations and awaiting coroutines resume on the main
// thread: at once when the task completes there, on the next frame when it completes on another thread.
// Copies share one outcome. A default-made task is empty: it never completes, and awaiting it is an error.
template <class T = void>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Value = typename detail::TaskValue<T>::type;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state(std::move(state)) {}

    static Task FromResult(Value value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->SetValue(std::move(value));
        return Task(std::move(state));
    }
    static Task Completed() requires std::is_void_v<T> { return FromResult({}); }
    static Task FromError(std::exception_ptr error) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->SetError(std::move(error));
        return Task(std::move(state));
    }
    static Task FromError(const std::string& message) {
        return FromError(std::make_exception_ptr(std::runtime_error(message)));
    }

    bool IsValid() const { return state != nullptr; }
    TaskStatus Status() const { return state ? state->Status() : TaskStatus::Pending; }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    bool IsSucceeded() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }

    // The failure, or null.
    std::exception_ptr Error() const { return state ? state->Error() : nullptr; }
    // The failure's text; empty when the task has not failed.
    std::string ErrorMessage() const { return DescribeError(Error()); }

    // The value of a task that succeeded; raises the failure of one that failed, and std::logic_error for one
    // that has not completed.
    const Value& Result() const requires(!std::is_void_v<T>) { return CheckedState().Get(); }
    // Raises as Result does; returns nothing.
    void Check() const { CheckedState().Get(); }

    // Calls `continuation` with this task on the main thread once it has completed, in the order added. An
    // error leaving a continuation is logged and does not reach the producer or the other continuations.
    void ContinueWith(std::function<void(const Task&)> continuation) const {
        if (!state || !continuation) return;
        state->AddContinuation([task = *this, continuation = std::move(continuation)] { continuation(task); });
    }

    // For coroutines that return a Task: `T value = co_await task;` resumes on the main thread.
    auto operator co_await() const {
        struct Awaiter {
            Task task;
            bool await_ready() const { return !task.state || task.IsCompleted(); }
            // Not suspended when the task completed meanwhile.
            bool await_suspend(std::coroutine_handle<> waiting) const {
                return task.state->AddContinuationIfPending([waiting] { waiting.resume(); });
            }
            T await_resume() const {
                if constexpr (std::is_void_v<T>)
                    task.Check();
                else
                    return task.Result();
            }
        };
        return Awaiter{*this};
    }

private:
    const detail::TaskState<T>& CheckedState() const {
        if (!state) throw std::logic_error("the task is empty");
        return *state;
    }

    std::shared_ptr<detail::TaskState<T>> state;
};

} // namespace Platform::Async
