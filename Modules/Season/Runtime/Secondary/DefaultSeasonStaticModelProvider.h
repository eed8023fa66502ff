/*
 * Stands for a game without a season table: the list comes back empty and a lookup by id gives
 * null, so both answers agree.
 */
#pragma once

#include "Modules/Season/Runtime/Primary/SeasonStaticModel.h"
#include "Modules/Season/Runtime/Secondary/ISeasonStaticModelProvider.h"

namespace Tamsel::Brovan::Season {

// No season rows.
class DefaultSeasonStaticModelProvider : public ISeasonStaticModelProvider {
public:
    std::vector<std::shared_ptr<const SeasonStaticModel>> GetAllStaticModels() const override { return {}; }
    std::shared_ptr<const SeasonStaticModel> Find(const std::string&) const override { return nullptr; }
};

} // namespace Tamsel::Brovan::Season
