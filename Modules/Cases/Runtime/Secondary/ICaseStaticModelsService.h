#pragma once

#include "Modules/Cases/Runtime/Primary/CaseStaticModel.h"

#include <memory>
#include <string>

namespace Tamsel::Brovan::Cases {

// The case rows the case system makes cases of.
class ICaseStaticModelsService {
public:
    virtual ~ICaseStaticModelsService() = default;
    // Null when there is no such row.
    virtual std::shared_ptr<const CaseStaticModel> GetCaseStaticModel(const std::string& id) const = 0;
};

} // namespace Tamsel::Brovan::Cases
