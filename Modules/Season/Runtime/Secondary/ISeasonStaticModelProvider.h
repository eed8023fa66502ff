#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Season {

struct SeasonStaticModel;

// The season rows the game plays, in their order.
class ISeasonStaticModelProvider {
public:
    virtual ~ISeasonStaticModelProvider() = default;
    // Every row but the server's test rows, in table order; empty without a table.
    virtual std::vector<std::shared_ptr<const SeasonStaticModel>> GetAllStaticModels() const = 0;
    // Null for an unknown id.
    virtual std::shared_ptr<const SeasonStaticModel> Find(const std::string& id) const = 0;
};

} // namespace Tamsel::Brovan::Season
