#include "Platform/Reactive/Subscription.h"

#include <utility>

namespace Platform::Reactive {

Subscription::Subscription(Subscription&& other) noexcept : cancel(std::exchange(other.cancel, nullptr)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Dispose();
        cancel = std::exchange(other.cancel, nullptr);
    }
    return *this;
}

Subscription::~Subscription() { Dispose(); }

void Subscription::Dispose() {
    // Cleared before the call, so that a cancel that ends up here again does nothing.
    if (auto run = std::exchange(cancel, nullptr)) run();
}

} // namespace Platform::Reactive
