#pragma once

#include "Modules/Cases/Runtime/Primary/CaseElementStaticModel.h"
#include "Modules/Cases/Runtime/Primary/CaseStaticModel.h"

#include <memory>
#include <string>

namespace Tamsel::Brovan::Cases {

// The game data's case and clue rows.
class ICasesStaticDataService {
public:
    virtual ~ICasesStaticDataService() = default;
    virtual bool ExistsCase(const std::string& id) const = 0;
    virtual bool ExistsClue(const std::string& id) const = 0;
    // Null when there is no such row.
    virtual std::shared_ptr<const CaseStaticModel> GetCaseStaticModel(const std::string& id) const = 0;
    virtual std::shared_ptr<const CaseElementStaticModel> GetCaseElementStaticModel(const std::string& id) const = 0;
};

} // namespace Tamsel::Brovan::Cases
