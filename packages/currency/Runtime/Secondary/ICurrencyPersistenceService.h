#pragma once

#include <optional>
#include <string>

namespace Tamsel::Currency {

// Where one soft currency's save record is kept.
template <class TSaveModel>
class ICurrencyPersistenceService {
public:
    virtual ~ICurrencyPersistenceService() = default;
    // The stored record of that currency, or none.
    virtual std::optional<TSaveModel> LoadCurrency(const std::string& currencyType) = 0;
    virtual void SaveCurrency(const TSaveModel& record) = 0;
};

} // namespace Tamsel::Currency
