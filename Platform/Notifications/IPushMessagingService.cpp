/*
 * Turns a dependency status into its enumerator's name.
 */
#include "Platform/Notifications/IPushMessagingService.h"

namespace Platform::Notifications {

std::string_view ToString(PushDependencyStatus status) {
    switch (status) {
    case PushDependencyStatus::Available: return "Available";
    case PushDependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case PushDependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case PushDependencyStatus::UnavailableMissingPermission: return "UnavailableMissingPermission";
    case PushDependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case PushDependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case PushDependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer. The
    // switch has no default, so a compiler can warn when a new status lacks its case.
    return "Unknown";
}

} // namespace Platform::Notifications
