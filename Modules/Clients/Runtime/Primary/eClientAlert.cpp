/*
 * Turns an alert kind into its member name; a number outside the enum, such as 1, gives an empty
 * view.
 */
#include "Modules/Clients/Runtime/Primary/eClientAlert.h"

namespace Tamsel::Brovan::Clients {

std::string_view Name(eClientAlert alert) {
    switch (alert) {
    case eClientAlert::PROCEDURE: return "PROCEDURE";
    case eClientAlert::QUEUE: return "QUEUE";
    case eClientAlert::SIT: return "SIT";
    case eClientAlert::TIME: return "TIME";
    }
    return {};
}

} // namespace Tamsel::Brovan::Clients
