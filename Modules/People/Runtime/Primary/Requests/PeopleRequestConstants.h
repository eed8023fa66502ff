#pragma once

#include <string_view>

namespace Tamsel::Brovan::People {

// The events both people of a request receive when it ends.
struct PeopleRequestConstants {
    static constexpr std::string_view REQUEST_COMPLETED = "REQUEST_COMPLETED";
    static constexpr std::string_view REQUEST_CANCELED = "REQUEST_CANCELED";
};

} // namespace Tamsel::Brovan::People
