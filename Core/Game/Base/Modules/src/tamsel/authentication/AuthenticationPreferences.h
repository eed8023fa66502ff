#pragma once

namespace tamsel::authentication {

// The sign-in state kept in the preferences, as the integers 1 and 0.
struct AuthenticationPreferences {
    // The player was signed in at the last attempt.
    static constexpr const char* HasBeenAuthenticated = "HasBeenAuthenticated";
    // A sign-in has been tried once on this device.
    static constexpr const char* HasTriedAuthentication = "HasTriedAuthentication";
};

} // namespace tamsel::authentication
