#pragma once

#include <memory>

namespace Tamsel::City {

struct CityStaticModel;

// The city rows.
class ICityStaticModelsService {
public:
    virtual ~ICityStaticModelsService() = default;
    virtual int CitiesCount() const = 0;
    // The row of that city number, or null.
    virtual std::shared_ptr<const CityStaticModel> FindCityStaticModel(int cityNumber) const = 0;
};

} // namespace Tamsel::City
