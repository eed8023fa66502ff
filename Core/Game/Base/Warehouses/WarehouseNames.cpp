/*
 * Shortens a runtime type's demangled name and joins ids into one string.
 */
#include "Core/Game/Base/Warehouses/WarehouseNames.h"

#include "Platform/Common/TypeName.h"

namespace Tamsel::Core::Game::Base::Warehouses {

std::string WarehouseNames::ShortName(const std::type_info& type) {
    const std::string full = Platform::DemangledName(type);
    // Namespaces end before the template arguments, if any.
    const std::size_t arguments = full.find('<');
    // Searching back from '<' skips any "::" inside template arguments: "A::B<C::D>" gives
    // "B<C::D>". Without '<', npos makes rfind search the whole name.
    const std::size_t separator = full.rfind("::", arguments);
    return separator == std::string::npos ? full : full.substr(separator + 2);
}

std::string WarehouseNames::Join(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) text += (text.empty() ? "" : ", ") + id;
    return text;
}

} // namespace Tamsel::Core::Game::Base::Warehouses
