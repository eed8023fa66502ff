/*
 * Looks an enum value up in its EnumFieldNames table; the returned view points into that static
 * table, and an unlisted value gives an empty one.
 */
#include "packages/support-adapter/Runtime/Primary/HelpDeskSettings.h"

namespace Tamsel::Support {

namespace {

template <class E>
std::string_view NameOf(E value) {
    for (const auto& [member, name] : EnumFieldNames(value))
        if (member == value) return name;
    return {};
}

} // namespace

std::string_view ToString(HELP_DESK_SETTINGS_YES_NO value) { return NameOf(value); }
std::string_view ToString(HELP_DESK_SETTINGS_CONTACT_US_OPTIONS value) { return NameOf(value); }

} // namespace Tamsel::Support
