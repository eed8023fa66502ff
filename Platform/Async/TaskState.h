#pragma once

#include "Platform/Async/MainThreadDispatcher.h"

#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Platform::Async {

enum class TaskStatus { Pending, Succeeded, Faulted };

namespace detail {

template <class T>
struct TaskValue {
    using type = T;
};
template <>
struct TaskValue<void> {
    using type = std::monostate;
};

// The shared heart of a task: its outcome and the continuations waiting for it. Completed once, from any
// thread; continuations always run on the main thread, in the order they were added.
template <class T>
class TaskState {
public:
    using Value = typename TaskValue<T>::type;

    bool SetValue(Value value) {
        std::vector<std::function<void()>> ready;
        {
            std::lock_guard lock(mutex);
            if (status != TaskStatus::Pending) return false;
            this->value.emplace(std::move(value));
            status = TaskStatus::Succeeded;
            ready.swap(continuations);
        }
        Dispatch(ready);
        return true;
    }

    bool SetError(std::exception_ptr error) {
        if (!error) error = std::make_exception_ptr(std::runtime_error("the task failed without an error"));
        std::vector<std::function<void()>> ready;
        {
            std::lock_guard lock(mutex);
            if (status != TaskStatus::Pending) return false;
            this->error = std::move(error);
            status = TaskStatus::Faulted;
            ready.swap(continuations);
        }
        Dispatch(ready);
        return true;
    }

    TaskStatus Status() const {
        std::lock_guard lock(mutex);
        return status;
    }

    std::exception_ptr Error() const {
        std::lock_guard lock(mutex);
        return error;
    }

    // The value, or the failure raised again.
    const Value& Get() const {
        std::lock_guard lock(mutex);
        if (status == TaskStatus::Faulted) std::rethrow_exception(error);
        if (status == TaskStatus::Pending) throw std::logic_error("the task has not completed yet");
        return *value;
    }

    // Runs `continuation` on the main thread once the task has completed (at once when it has and this is
    // the main thread).
    void AddContinuation(std::function<void()> continuation) {
        if (!continuation) return;
        {
            std::lock_guard lock(mutex);
            if (status == TaskStatus::Pending) {
                continuations.push_back(std::move(continuation));
                return;
            }
        }
        MainThreadDispatcher::Run(std::move(continuation));
    }

    // Adds `continuation` only while the task is pending; false when it has already completed.
    bool AddContinuationIfPending(std::function<void()> continuation) {
        std::lock_guard lock(mutex);
        if (status != TaskStatus::Pending) return false;
        continuations.push_back(std::move(continuation));
        return true;
    }

private:
    static void Dispatch(std::vector<std::function<void()>>& ready) {
        // Off the main thread each continuation is posted; on it they run here, in order.
        for (auto& continuation : ready) MainThreadDispatcher::Run(std::move(continuation));
    }

    mutable std::mutex mutex;
    TaskStatus status = TaskStatus::Pending;
    std::optional<Value> value;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;
};

} // namespace detail
} // namespace Platform::Async
