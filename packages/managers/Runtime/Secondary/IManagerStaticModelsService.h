#pragma once

#include "Core/Game/Json/OrderedMap.h"
#include "packages/managers/Runtime/Primary/ManagerStaticModel.h"

#include <memory>
#include <string>

namespace Tamsel::Managers {

// The manager rows of the game data.
class IManagerStaticModelsService {
public:
    using Rows = Json::OrderedMap<std::string, std::shared_ptr<ManagerStaticModel>>;

    virtual ~IManagerStaticModelsService() = default;
    // Null when there is no row of that id.
    virtual std::shared_ptr<ManagerStaticModel> FindManagerStaticModel(const std::string& id) const = 0;
    // Every row by id, in the game data's order, in a map of the caller's own.
    virtual Rows GetManagerStaticModels() const = 0;
};

} // namespace Tamsel::Managers
