#pragma once

#include "Platform/Async/Task.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace Platform::Async {

// The producer's side of a Task: completes it once, from any thread (later completions are ignored and
// return false). Copies are one producer. When the last copy goes while the task is still pending, the task
// fails ("the task was abandoned before it completed"), so that nobody waits for it for ever.
template <class T = void>
class TaskCompletionSource {
public:
    using Value = typename Task<T>::Value;

    TaskCompletionSource() : producer(std::make_shared<Producer>()) {}

    Task<T> GetTask() const { return Task<T>(producer->state); }

    bool SetResult(Value value) requires(!std::is_void_v<T>) { return producer->state->SetValue(std::move(value)); }
    bool SetResult() requires std::is_void_v<T> { return producer->state->SetValue({}); }
    bool SetException(std::exception_ptr error) { return producer->state->SetError(std::move(error)); }
    bool SetError(const std::string& message) {
        return SetException(std::make_exception_ptr(std::runtime_error(message)));
    }

private:
    struct Producer {
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
        Producer() = default;
        Producer(const Producer&) = delete;
        Producer& operator=(const Producer&) = delete;
        ~Producer() {
            state->SetError(std::make_exception_ptr(std::runtime_error("the task was abandoned before it completed")));
        }
    };

    std::shared_ptr<Producer> producer;
};

} // namespace Platform::Async
