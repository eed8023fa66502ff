#pragma once

#include <string>
#include <typeinfo>
#include <vector>

namespace Tamsel::Core::Game::Base::Warehouses {

// Texts for the stores' log lines.
struct WarehouseNames {
    // The class name without its namespaces ("CharacterWarehouse").
    static std::string ShortName(const std::type_info& type);
    // "a, b, c".
    static std::string Join(const std::vector<std::string>& ids);
};

} // namespace Tamsel::Core::Game::Base::Warehouses
