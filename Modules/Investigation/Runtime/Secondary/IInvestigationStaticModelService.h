#pragma once

#include "Modules/Investigation/Runtime/Primary/InvestigationStaticModel.h"

#include <memory>
#include <vector>

namespace Tamsel::Brovan::Investigation {

// The investigation rows of the game data.
class IInvestigationStaticModelService {
public:
    virtual ~IInvestigationStaticModelService() = default;
    // Every row, in the sheet's order.
    virtual std::vector<std::shared_ptr<const InvestigationStaticModel>> GetStaticModels() const = 0;
};

} // namespace Tamsel::Brovan::Investigation
