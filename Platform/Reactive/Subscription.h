#pragma once

#include "Platform/Common/IDisposable.h"

#include <functional>

namespace Platform::Reactive {

// A handle on one subscription to a reactive value. Disposing it (or destroying it) ends the subscription;
// both are safe to repeat and safe after the value itself is gone. An empty handle (default-made) holds
// nothing, which is how "no subscription" is told.
class [[nodiscard]] Subscription final : public Platform::IDisposable {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() override;

    void Dispose() override;
    // False once disposed, and for an empty handle.
    explicit operator bool() const { return static_cast<bool>(cancel); }

private:
    std::function<void()> cancel;
};

} // namespace Platform::Reactive
