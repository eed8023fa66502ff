#pragma once

#include <string>

namespace Platform::SignIn {

// How a sign-in ended.
enum class SignInStatus {
    Success,
    // Silent sign-in only: the player has to sign in interactively first.
    SignInRequired,
    // The player turned the sign-in down, or there was nobody to ask.
    Canceled,
    // The service could not be reached.
    NetworkError,
    // Anything else, the service's own faults included.
    Failed,
};

// The status's name ("SignInRequired"), as failures report it.
const char* ToString(SignInStatus status);

struct SignInResult {
    SignInStatus status = SignInStatus::Failed;
    // The platform account's id; empty unless the sign-in succeeded.
    std::string userId;

    bool succeeded() const { return status == SignInStatus::Success; }
};

} // namespace Platform::SignIn
