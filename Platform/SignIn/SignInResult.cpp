/*
 * Maps a sign-in status to its name; a value outside the enumeration, such as one made by a cast,
 * reads as "Failed".
 */
#include "Platform/SignIn/SignInResult.h"

namespace Platform::SignIn {

const char* ToString(SignInStatus status) {
    switch (status) {
    case SignInStatus::Success: return "Success";
    case SignInStatus::SignInRequired: return "SignInRequired";
    case SignInStatus::Canceled: return "Canceled";
    case SignInStatus::NetworkError: return "NetworkError";
    case SignInStatus::Failed: return "Failed";
    }
    return "Failed";
}

} // namespace Platform::SignIn
