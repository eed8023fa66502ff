#pragma once

#include <functional>
#include <memory>

namespace Tamsel::Brovan::Procedures {

struct ProcedureStaticModel;

// The procedure rows.
class IProcedureStaticModelService {
public:
    using Filter = std::function<bool(const ProcedureStaticModel&)>;

    virtual ~IProcedureStaticModelService() = default;
    // The first row, in the sheet's order, that passes the filter; null when none does.
    virtual std::shared_ptr<const ProcedureStaticModel> Find(const Filter& filter) const = 0;
};

} // namespace Tamsel::Brovan::Procedures
