#pragma once

#include <string>

namespace Tamsel::Core::InApp {

// The purchase system, for now only its two class-wide device ids that registration and login send: a
// narrow stand-in until the store's purchase flow is built. Neither ever fails.
class InAppSystem {
public:
    // The device's advertising id; the device model instead when ad tracking is limited or the id is empty.
    static std::string GetIDFA();
    // The device's unique identifier as the engine reports it.
    static std::string GetIDFV();
};

} // namespace Tamsel::Core::InApp
