#pragma once

#include <memory>
#include <utility>

namespace Platform {

// What an owner that may go before its callbacks come (a scene-bound service waiting on a server reply, a
// menu's animation, a timer) gives those callbacks: Guard wraps one so that it does nothing once the owner has
// gone. A copy or a move of the owner gets a token of its own.
class LivenessToken {
public:
    LivenessToken() = default;
    LivenessToken(const LivenessToken&) : LivenessToken() {}
    LivenessToken& operator=(const LivenessToken&) { return *this; }
    ~LivenessToken() = default;

    // Expires when the owner goes.
    std::weak_ptr<const void> Handle() const { return alive; }
    // The callbacks guarded so far are dropped, as if the owner had gone (an owner disposed before it is freed).
    void Renew() { alive = std::make_shared<const char>('\0'); }

    // `callback` (any arguments), run only while the owner lives.
    template <class F>
    auto Guard(F callback) const {
        return [alive = Handle(), callback = std::move(callback)](auto&&... arguments) mutable {
            if (!alive.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    std::shared_ptr<const char> alive = std::make_shared<const char>('\0');
};

} // namespace Platform
